# The package's tests, run by Debian's python3 with pytest against the package
# staged in the build tree. Without pybind11 or pytest they are reported as
# skipped, saying why.
execute_process(COMMAND ${STAVEWISE_TEST_PYTHON} -c "import pytest" RESULT_VARIABLE no_pytest OUTPUT_QUIET ERROR_QUIET)
if(no_pytest)
  set(STAVEWISE_PYTHON_MISSING "no pytest for ${STAVEWISE_TEST_PYTHON} (apt-get install python3-pytest)")
endif()

# Under a sanitizer build the module needs the sanitizer runtimes loaded
# before Debian's python3; what it is checked for there is the module's own
# memory use, so the integration tests (examples, Dask, venv) stay out.
set(preload)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  foreach(runtime libasan.so libubsan.so)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND preload ${path})
  endforeach()
  list(JOIN preload ":" preload)
  # Python's own allocations live until exit; leaks are not the module's.
  set(preload "LD_PRELOAD=${preload};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
endif()

set(tests ${CMAKE_CURRENT_SOURCE_DIR}/tests)
# name, test file, processors it keeps busy, time limit in seconds; each
# runs on its own so that ctest spreads them.
set(STAVEWISE_PYTHON_TESTS
  api test_api.py 1 300
  corpus test_corpus.py 1 300
  gs1 test_gs1.py 1 300
  refused test_refused.py 1 300
  threads test_threads.py 8 300
  examples test_examples.py 1 300
  dask test_dask.py 3 300
  types test_types.py 1 300
  venv test_venv.py 4 1200)
while(STAVEWISE_PYTHON_TESTS)
  list(POP_FRONT STAVEWISE_PYTHON_TESTS name file processors timeout)
  if(preload AND name MATCHES "^(examples|dask|types|venv)$")
    continue()
  elseif(STAVEWISE_PYTHON_MISSING)
    add_test(NAME python.${name}
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/skip.sh python.${name} "${STAVEWISE_PYTHON_MISSING}")
  else()
    add_test(NAME python.${name}
      COMMAND ${STAVEWISE_TEST_PYTHON} -m pytest -q -p no:cacheprovider --rootdir ${tests} ${tests}/${file}
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(python.${name} PROPERTIES PROCESSORS ${processors} TIMEOUT ${timeout}
      ENVIRONMENT "PYTHONPATH=${PROJECT_BINARY_DIR}/python;STAVEWISE=$<TARGET_FILE:stavewise>;STAVEWISE_SOURCE_DIR=${PROJECT_SOURCE_DIR};STAVEWISE_BUILD_DIR=${PROJECT_BINARY_DIR};PYTHONDONTWRITEBYTECODE=1;CMAKE_BUILD_PARALLEL_LEVEL=${processors};${preload}")
  endif()
  set_tests_properties(python.${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS python)
endwhile()
# The corpus test compares with what the command printed for it.
set_tests_properties(python.corpus PROPERTIES FIXTURES_REQUIRED corpus)
