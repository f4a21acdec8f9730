// stavewise._native: the C interface as Python sees it. The package around it
// (src/stavewise) adds the argument forms of pandas and NumPy and the errors;
// what counts as a record's bytes and how options are read is decided here
// once, for encode and encode_many alike.
#include <stavewise/stavewise.h>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace py = pybind11;

namespace {

std::string typeName(PyObject* object) { return Py_TYPE(object)->tp_name; }

// Where a record's bytes are: a str's cached UTF-8 form, a bytes object's
// buffer, or the decimal digits of an int written into scratch. Null means a
// missing value (None, NaN or one of the caller's null markers).
struct RecordBytes {
    const char* data = nullptr;
    std::size_t size = 0;
    bool null = false;
};

// What str(value) gives an int, without building the str for the usual sizes.
std::string_view intDigits(PyObject* value, std::string& scratch) {
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(value, &overflow);
    if (overflow == 0) {
        if (number == -1 && PyErr_Occurred()) throw py::error_already_set();
        scratch.resize(24);
        const auto written = std::to_chars(scratch.data(), scratch.data() + scratch.size(), number);
        scratch.resize(static_cast<std::size_t>(written.ptr - scratch.data()));
        return scratch;
    }
    // Not str(): an int subclass's __str__ could run code that changes the
    // list being read.
    const py::str text = py::reinterpret_steal<py::str>(PyNumber_ToBase(value, 10));
    if (!text) throw py::error_already_set();
    scratch = std::string(text);
    return scratch;
}

// An integer of a type defined in C other than int, bool and float, such as
// numpy.int64. Classes defined in Python are left out: their __index__ could
// change the list being read.
bool isIntegerScalar(PyObject* value) {
    const PyTypeObject* type = Py_TYPE(value);
    return !PyBool_Check(value) && !PyFloat_Check(value) && (type->tp_flags & Py_TPFLAGS_HEAPTYPE) == 0 &&
           type->tp_as_number != nullptr && type->tp_as_number->nb_index != nullptr && !PySequence_Check(value);
}

// The one reading of a data value. where names it in messages ("data",
// "record 7"); nulls says whether None, NaN and the markers are allowed.
RecordBytes recordBytes(PyObject* value, std::string& scratch, const char* where, bool nulls,
                        const std::vector<PyObject*>& markers) {
    RecordBytes bytes;
    if (PyUnicode_Check(value)) {
        Py_ssize_t size = 0;
        bytes.data = PyUnicode_AsUTF8AndSize(value, &size);
        if (bytes.data == nullptr) throw py::error_already_set();
        bytes.size = static_cast<std::size_t>(size);
    } else if (PyBytes_Check(value)) {
        bytes.data = PyBytes_AS_STRING(value);
        bytes.size = static_cast<std::size_t>(PyBytes_GET_SIZE(value));
    } else if (PyByteArray_Check(value)) {
        bytes.data = PyByteArray_AS_STRING(value);
        bytes.size = static_cast<std::size_t>(PyByteArray_GET_SIZE(value));
    } else if (PyLong_Check(value) && !PyBool_Check(value)) {
        const std::string_view digits = intDigits(value, scratch);
        bytes.data = digits.data();
        bytes.size = digits.size();
    } else if (isIntegerScalar(value)) {
        // NumPy's integers, and what pandas' nullable integer columns hold.
        const py::object number = py::reinterpret_steal<py::object>(PyNumber_Index(value));
        if (!number) throw py::error_already_set();
        const std::string_view digits = intDigits(number.ptr(), scratch);
        bytes.data = digits.data();
        bytes.size = digits.size();
    } else if (nulls && (value == Py_None || (PyFloat_Check(value) && std::isnan(PyFloat_AS_DOUBLE(value))) ||
                         std::find(markers.begin(), markers.end(), value) != markers.end())) {
        bytes.null = true;
    } else {
        throw py::type_error(std::string(where) + " must be str, bytes or int" + (nulls ? " (or None)" : "") +
                             ", not " + typeName(value));
    }
    return bytes;
}

// Options as the command line reads its arguments: text through atoi, and an
// int as atoi would read its decimal form, saturated to the int range.
std::vector<int> readOptions(const py::tuple& options) {
    std::vector<int> values;
    values.reserve(options.size());
    for (std::size_t i = 0; i < options.size(); ++i) {
        PyObject* option = options[i].ptr();
        if (PyUnicode_Check(option)) {
            Py_ssize_t size = 0;
            const char* text = PyUnicode_AsUTF8AndSize(option, &size);
            if (text == nullptr) throw py::error_already_set();
            values.push_back(stavewise_parse_option(text, static_cast<std::size_t>(size)));
        } else if (PyLong_Check(option) || isIntegerScalar(option)) {
            // Saturated from the value itself: its decimal form, which the
            // command would read, is refused by str() past 4,300 digits.
            const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(option));
            if (!integer) throw py::error_already_set();
            int overflow = 0;
            const long long value = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
            if (value == -1 && PyErr_Occurred()) throw py::error_already_set();
            if (overflow != 0) values.push_back(overflow > 0 ? INT_MAX : INT_MIN);
            else values.push_back(static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)));
        } else {
            throw py::type_error("option " + std::to_string(i + 1) + " must be int or str, not " + typeName(option));
        }
    }
    return values;
}

std::string keywordText(PyObject* keyword) {
    if (!PyUnicode_Check(keyword)) throw py::type_error("keyword must be str, not " + typeName(keyword));
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(keyword, &size);
    if (text == nullptr) throw py::error_already_set();
    const std::string name(text, static_cast<std::size_t>(size));
    // A NUL inside would cut the name short where the C interface reads it.
    if (name.find('\0') != std::string::npos || stavewise_keyword_find(name.c_str(), nullptr) == nullptr)
        throw py::value_error("unknown keyword " + py::repr(keyword).cast<std::string>() +
                              ": see stavewise.keywords(); _HRT and _ALL may follow");
    return name;
}

[[noreturn]] void fail(stavewise_status status) {
    if (status == STAVEWISE_OUT_OF_MEMORY) throw std::bad_alloc();
    throw std::runtime_error(stavewise_status_message(status));
}

// The output is UTF-8 by construction; strict decoding keeps it honest. Most
// font strings are ASCII, or Latin-1 in two-byte form (Code 128's start,
// stop and code set characters); those are built directly, which costs less
// than the decoder's checks on millions of short strings.
PyObject* decoded(const char* bytes, std::size_t size) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t characters = 0;
    bool latin1 = true;
    for (std::size_t i = 0; i < size && latin1; ++i, ++characters) {
        if (begin[i] < 0x80) continue;
        latin1 = (begin[i] == 0xC2 || begin[i] == 0xC3) && i + 1 < size && (begin[i + 1] & 0xC0) == 0x80;
        ++i;
    }
    if (!latin1) return PyUnicode_DecodeUTF8(bytes, static_cast<Py_ssize_t>(size), "strict");
    const bool ascii = characters == size;
    PyObject* text = PyUnicode_New(static_cast<Py_ssize_t>(characters), ascii ? 0x7F : 0xFF);
    if (text == nullptr) return nullptr;
    auto* out = static_cast<unsigned char*>(PyUnicode_DATA(text));
    if (ascii) {
        std::copy(begin, begin + size, out);
        return text;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (begin[i] < 0x80) {
            *out++ = begin[i];
        } else {
            *out++ = static_cast<unsigned char>(((begin[i] & 0x03) << 6) | (begin[i + 1] & 0x3F));
            ++i;
        }
    }
    return text;
}

unsigned checkFlags(bool exact, bool gs1) { return (exact ? STAVEWISE_EXACT : 0u) | (gs1 ? STAVEWISE_GS1 : 0u); }

bool refusal(stavewise_status status) {
    return status == STAVEWISE_REJECTED || status == STAVEWISE_NOT_GS1 || status == STAVEWISE_GS1_UNAVAILABLE ||
           status == STAVEWISE_INVALID_DATA;
}

// The output, or None when a check asked for refuses the data.
py::object encode(const py::object& keyword, const py::object& data, const py::tuple& options, bool exact,
                  bool gs1) {
    const std::string name = keywordText(keyword.ptr());
    std::string scratch;
    const RecordBytes bytes = recordBytes(data.ptr(), scratch, "data", /*nulls=*/false, {});
    const std::vector<int> values = readOptions(options);
    const unsigned flags = checkFlags(exact, gs1);
    std::string out(64, '\0');
    std::size_t length = 0;
    for (;;) {
        const stavewise_status status = stavewise_encode(name.c_str(), bytes.data, bytes.size, values.data(),
                                                         values.size(), flags, out.data(), out.size(), &length);
        if (refusal(status)) return py::none();
        if (status == STAVEWISE_OK) break;
        if (status != STAVEWISE_BUFFER_TOO_SMALL) fail(status);
        out.resize(length);
    }
    return py::reinterpret_steal<py::object>(decoded(out.data(), length));
}

// (status, reason) of the checks asked for: the status is STAVEWISE_OK (0)
// with an empty reason, or the refusal's.
py::tuple checkReason(const py::object& keyword, const py::object& data, const py::tuple& options, bool exact,
                      bool gs1) {
    const std::string name = keywordText(keyword.ptr());
    std::string scratch;
    const RecordBytes bytes = recordBytes(data.ptr(), scratch, "data", /*nulls=*/false, {});
    const std::vector<int> values = readOptions(options);
    std::string out(256, '\0');
    std::size_t length = 0;
    stavewise_status status = STAVEWISE_OK;
    for (;;) {
        status = stavewise_check_reason(name.c_str(), bytes.data, bytes.size, values.data(), values.size(),
                                        checkFlags(exact, gs1), out.data(), out.size(), &length);
        if (status == STAVEWISE_OK || refusal(status)) break;
        if (status != STAVEWISE_BUFFER_TOO_SMALL) fail(status);
        out.resize(length);
    }
    return py::make_tuple(static_cast<int>(status), py::str(out.data(), length));
}

// A column in the C interface's layout, gathered while the GIL is held.
struct Column {
    std::string data;
    std::vector<int64_t> offsets{0};
    std::vector<unsigned char> null;
};

void gather(PyObject* const* items, Py_ssize_t count, const std::vector<PyObject*>& markers, Column& column) {
    column.data.clear();
    column.offsets.assign(1, 0);
    column.offsets.reserve(static_cast<std::size_t>(count) + 1);
    column.null.assign(static_cast<std::size_t>(count), 0);
    std::string scratch;
    std::string where;
    for (Py_ssize_t i = 0; i < count; ++i) {
        // An object array NumPy has not filled holds null pointers.
        PyObject* item = items[i] == nullptr ? Py_None : items[i];
        RecordBytes bytes;
        if (PyUnicode_Check(item) || PyBytes_Check(item)) {
            // The common case, without building the position's name.
            bytes = recordBytes(item, scratch, "", /*nulls=*/true, markers);
        } else {
            where = "record " + std::to_string(i);
            bytes = recordBytes(item, scratch, where.c_str(), /*nulls=*/true, markers);
        }
        column.null[static_cast<std::size_t>(i)] = bytes.null ? 1 : 0;
        column.data.append(bytes.data == nullptr ? "" : bytes.data, bytes.size);
        column.offsets.push_back(static_cast<int64_t>(column.data.size()));
    }
}

// The C interface fills the output buffer in order and says how far it got;
// each time it stops short the buffer doubles and it goes on from there.
struct Encoded {
    // Not zero-filled: the C interface writes every byte that is read back.
    std::unique_ptr<char[]> out;
    std::size_t size = 0;
    std::vector<int64_t> offsets;
    std::vector<unsigned char> status;

    void grow(std::size_t used, std::size_t wanted) {
        std::unique_ptr<char[]> larger(new char[wanted]);
        std::copy(out.get(), out.get() + used, larger.get());
        out = std::move(larger);
        size = wanted;
    }
};

stavewise_status encodeColumn(const std::string& keyword, const std::vector<int>& options, unsigned flags,
                              const Column& column, Encoded& encoded) {
    const std::size_t count = column.null.size();
    encoded.offsets.assign(count + 1, 0);
    encoded.status.assign(count, STAVEWISE_OK);
    // Most font strings are a little longer than their data; this fits them
    // in one pass more often than not.
    const std::size_t guess = std::max<std::size_t>(4096, column.data.size() * 2 + count * 16);
    if (encoded.size < guess) encoded.grow(0, guess);
    std::size_t start = 0;
    std::size_t used = 0;
    while (start < count) {
        std::size_t done = 0;
        const stavewise_status status = stavewise_encode_many(
            keyword.c_str(), options.data(), options.size(), flags, column.data.data(), column.offsets.data() + start,
            count - start, encoded.out.get() + used, encoded.size - used, encoded.offsets.data() + start,
            encoded.status.data() + start, &done);
        if (status != STAVEWISE_OK && status != STAVEWISE_BUFFER_TOO_SMALL) return status;
        // A continued call counts its offsets from where it began writing.
        for (std::size_t i = start + 1; i <= start + done; ++i) encoded.offsets[i] += static_cast<int64_t>(used);
        encoded.offsets[start] = static_cast<int64_t>(used);
        start += done;
        used = static_cast<std::size_t>(encoded.offsets[start]);
        if (status == STAVEWISE_BUFFER_TOO_SMALL) encoded.grow(used, encoded.size * 2);
    }
    return STAVEWISE_OK;
}

// A column's buffers run to tens of megabytes, and fresh ones cost a page
// fault every 4 KiB on every call; each thread keeps its own between calls,
// unless they grew past what is worth holding. A call made while the
// thread's are in use (a finalizer run by the garbage collector while results
// are built) gets fresh ones.
struct Scratch {
    Column column;
    Encoded encoded;
    bool busy = false;
};
constexpr std::size_t KEPT_BYTES = std::size_t{64} << 20;

class ScratchLease {
public:
    ScratchLease() : kept_(threadScratch()), scratch_(kept_.busy ? own_ : kept_) { scratch_.busy = true; }
    ~ScratchLease() {
        scratch_.busy = false;
        if (&scratch_ == &kept_ && kept_.column.data.capacity() + kept_.encoded.size > KEPT_BYTES) kept_ = Scratch{};
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;
    Scratch& operator*() const { return scratch_; }

private:
    static Scratch& threadScratch() {
        thread_local Scratch scratch;
        return scratch;
    }
    Scratch own_;
    Scratch& kept_;
    Scratch& scratch_;
};

// The items of a list, a tuple or a one-dimensional NumPy array of objects
// (what a pandas column gives without a copy), as a C array.
struct Items {
    PyObject* const* items = nullptr;
    Py_ssize_t count = 0;
};

Items itemsOf(const py::object& values) {
    if (PyList_Check(values.ptr()) || PyTuple_Check(values.ptr()))
        return {PySequence_Fast_ITEMS(values.ptr()), PySequence_Fast_GET_SIZE(values.ptr())};
    if (py::isinstance<py::array>(values)) {
        const auto array = py::reinterpret_borrow<py::array>(values);
        if (array.dtype().kind() == 'O' && array.ndim() == 1 &&
            (array.shape(0) < 2 || array.strides(0) == static_cast<py::ssize_t>(sizeof(PyObject*))))
            return {static_cast<PyObject* const*>(array.data()), array.shape(0)};
    }
    throw py::type_error("values must be a list, a tuple or a one-dimensional object array here, not " +
                         typeName(values.ptr()));
}

// (list, or object array when asArray, of str or None; position of the first
// rejected record or -1).
py::tuple encodeMany(const py::object& keyword, const py::object& values, const py::tuple& options, bool exact,
                     bool gs1, const py::tuple& nullMarkers, bool asArray) {
    const std::string name = keywordText(keyword.ptr());
    const Items given = itemsOf(values);
    const std::vector<int> optionValues = readOptions(options);
    std::vector<PyObject*> markers;
    for (const py::handle marker : nullMarkers) markers.push_back(marker.ptr());

    const ScratchLease lease;
    const Column& column = (*lease).column;
    Encoded& encoded = (*lease).encoded;
    gather(given.items, given.count, markers, (*lease).column);
    stavewise_status status = STAVEWISE_OK;
    {
        py::gil_scoped_release released;
        status = encodeColumn(name, optionValues, checkFlags(exact, gs1), column, encoded);
    }
    if (status != STAVEWISE_OK) fail(status);

    // Both start with every slot null, and take the references put in them.
    const std::size_t count = column.null.size();
    py::object results = asArray ? py::object(py::array(py::dtype("O"), py::array::ShapeContainer{static_cast<py::ssize_t>(count)}))
                                 : py::object(py::list(count));
    PyObject** slots = asArray ? static_cast<PyObject**>(py::reinterpret_borrow<py::array>(results).mutable_data())
                               : PySequence_Fast_ITEMS(results.ptr());
    Py_ssize_t firstRejected = -1;
    for (std::size_t i = 0; i < count; ++i) {
        PyObject* item = nullptr;
        if (column.null[i] != 0) {
            Py_INCREF(Py_None);
            item = Py_None;
        } else if (refusal(static_cast<stavewise_status>(encoded.status[i]))) {
            if (firstRejected < 0) firstRejected = static_cast<Py_ssize_t>(i);
            Py_INCREF(Py_None);
            item = Py_None;
        } else {
            const auto begin = static_cast<std::size_t>(encoded.offsets[i]);
            item = decoded(encoded.out.get() + begin, static_cast<std::size_t>(encoded.offsets[i + 1]) - begin);
            if (item == nullptr) throw py::error_already_set();
        }
        slots[i] = item;
    }
    return py::make_tuple(std::move(results), firstRejected);
}

py::object optionalText(const char* text) { return text == nullptr ? py::none() : py::object(py::str(text)); }

// Each keyword's row, as plain tuples; the package makes them dataclasses.
py::list keywords() {
    py::list rows;
    for (std::size_t i = 0; i < stavewise_keyword_count(); ++i) {
        const stavewise_keyword_info* info = stavewise_keyword_at(i);
        py::list options;
        for (int k = 0; k < info->option_count; ++k)
            options.append(py::make_tuple(optionalText(info->option_names[k]), optionalText(info->option_help[k]),
                                          info->option_defaults[k]));
        rows.append(py::make_tuple(info->keyword, py::tuple(options), info->font_family, info->font_file,
                                   info->font_units_per_em, info->font_module_units, info->font_draws_text != 0));
    }
    return rows;
}

// The keyword a name is, without its suffix.
py::str baseKeyword(const py::object& keyword) {
    const std::string name = keywordText(keyword.ptr());
    return stavewise_keyword_find(name.c_str(), nullptr)->keyword;
}

}  // namespace

PYBIND11_MODULE(_native, module) {
    module.doc() = "The stavewise C interface; use the stavewise package rather than this module.";
    module.def("encode", &encode, py::arg("keyword"), py::arg("data"), py::arg("options"), py::arg("exact"),
               py::arg("gs1"));
    module.def("check_reason", &checkReason, py::arg("keyword"), py::arg("data"), py::arg("options"),
               py::arg("exact"), py::arg("gs1"));
    module.def("encode_many", &encodeMany, py::arg("keyword"), py::arg("values"), py::arg("options"),
               py::arg("exact"), py::arg("gs1"), py::arg("null_markers"), py::arg("as_array"));
    module.def("keywords", &keywords);
    module.def("base_keyword", &baseKeyword, py::arg("keyword"));
    module.def("version", [] { return std::string(stavewise_version()); });
}
