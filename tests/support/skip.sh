#!/usr/bin/env bash
# Reports a test as skipped, with the reason where CTest's summary shows it.
# CTest 3.25 lists a skipped test as "(Skipped)" alone, with no output even
# under --output-on-failure; but it adds a label a test prints at run time
# (<CTestLabel>) to the summary's label section, so the reason goes there, and
# as "SKIP: REASON" into the test's own output (ctest -V, LastTest.log).
# Usage: skip.sh TEST_NAME REASON...   (exits 77, the tests' SKIP_RETURN_CODE)
name=$1
shift
echo "SKIP: $*"
echo "<CTestLabel>skipped $name: $*</CTestLabel>"
exit 77
