// StavewiseAddIn.cpp: the Calc functions STAVEWISE, STAVEWISE.EXACT (--exact --gs1),
// STAVEWISE.REASON and STAVEWISE.FONT, over the C interface. Their names, help
// and argument help are configuration (CalcAddIns.xcu); Calc finds this
// component by its service name and calls it through UNO reflection.
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/factory.hxx>
#include <cppuhelper/implbase2.hxx>
#include <cppuhelper/implementationentry.hxx>
#include <cppuhelper/supportsservice.hxx>
#include <org/stavewise/calc/XStavewise.hpp>
#include <rtl/ustring.hxx>

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "ServiceName.h"
#include "stavewise/stavewise.h"

namespace {

namespace uno = css::uno;
using css::lang::IllegalArgumentException;
using rtl::OString;
using rtl::OUString;

using stavewise::calc::IMPLEMENTATION_NAME;
using stavewise::calc::SERVICE_NAME;

// Every integer up to 2^53 is a double exactly; above it a number cell may
// already hold other digits than the ones typed.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

OUString fromUtf8(const char* bytes, size_t length) {
    return OUString(bytes, static_cast<sal_Int32>(length), RTL_TEXTENCODING_UTF8);
}

[[noreturn]] void reject(const std::string& reason) {
    throw IllegalArgumentException(fromUtf8(reason.data(), reason.size()), uno::Reference<uno::XInterface>(), 0);
}

std::string utf8(const OUString& text) {
    OString bytes = OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(bytes.getStr(), static_cast<size_t>(bytes.getLength()));
}

// Calc hands every number as a double, booleans included; Basic callers may
// pass the smaller integer types.
bool numberOf(const uno::Any& value, double& number) {
    switch (value.getValueTypeClass()) {
    case uno::TypeClass_DOUBLE:
    case uno::TypeClass_FLOAT:
    case uno::TypeClass_BYTE:
    case uno::TypeClass_SHORT:
    case uno::TypeClass_UNSIGNED_SHORT:
    case uno::TypeClass_LONG:
    case uno::TypeClass_UNSIGNED_LONG:
        return value >>= number;
    case uno::TypeClass_BOOLEAN: {
        bool on = false;
        value >>= on;
        number = on ? 1.0 : 0.0;
        return true;
    }
    default:
        return false;
    }
}

void requireWhole(double number, const char* what) {
    if (!std::isfinite(number) || number != std::trunc(number))
        reject(std::string(what) + " is not a whole number; give a whole number or text");
}

// The data argument as the bytes the command line would receive. A number is
// its integer digits, never "4.00638133393E+012" or "12.0". Calc passes an
// empty cell as the number 0, so 0 is empty data: digits typed as text keep
// "0" and any leading zeros.
std::string dataBytes(const uno::Any& data) {
    double number = 0;
    if (numberOf(data, number)) {
        requireWhole(number, "The data");
        if (std::fabs(number) > LARGEST_EXACT_INTEGER)
            reject("The data has more digits than a number cell holds exactly; type it as text");
        if (number == 0) return std::string();
        std::array<char, 24> digits{};
        auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<long long>(number)).ptr;
        return std::string(digits.data(), end);
    }
    OUString text;
    if (data >>= text) return utf8(text);
    if (!data.hasValue()) reject("The data is missing");
    reject("The data must be one cell, a text or a number");
}

// An option given as a number or a boolean is that integer, saturated to the
// int range as the command line's reading saturates; text is read as the
// command line reads an option argument.
bool optionValue(const uno::Any& option, int& value) {
    if (!option.hasValue()) return false;
    double number = 0;
    if (numberOf(option, number)) {
        requireWhole(number, "An option");
        value = number <= INT_MIN ? INT_MIN : number >= INT_MAX ? INT_MAX : static_cast<int>(number);
        return true;
    }
    OUString text;
    if (!(option >>= text)) reject("An option must be one cell, a text, a number or a boolean");
    std::string bytes = utf8(text);
    value = stavewise_parse_option(bytes.data(), bytes.size());
    return true;
}

// One call's arguments, as the C interface takes them.
struct Request {
    std::string keyword;
    const stavewise_keyword_info* info = nullptr;
    std::string data;
    std::array<int, 3> options{};
    size_t optionCount = 0;
};

const stavewise_keyword_info* findKeyword(const std::string& keyword) {
    // A NUL inside the text would end the keyword early and match another.
    const stavewise_keyword_info* info =
        keyword.find('\0') == std::string::npos ? stavewise_keyword_find(keyword.c_str(), nullptr) : nullptr;
    if (info == nullptr) reject("Unknown keyword \"" + keyword + "\"; see STAVEWISE.FONT or stavewise --list");
    return info;
}

Request request(const OUString& keyword, const uno::Any& data, const std::array<const uno::Any*, 3>& options) {
    Request r;
    r.keyword = utf8(keyword);
    r.info = findKeyword(r.keyword);
    r.data = dataBytes(data);
    // An option left out before one that is given takes its default, as
    // options not given at the end do.
    for (size_t i = 0; i < options.size(); ++i) {
        int fallback = i < static_cast<size_t>(r.info->option_count) ? r.info->option_defaults[i] : 0;
        r.options[i] = fallback;
        if (optionValue(*options[i], r.options[i])) r.optionCount = i + 1;
    }
    return r;
}

// A check refused the data: STAVEWISE.REASON says why.
bool refused(stavewise_status status) {
    return status == STAVEWISE_REJECTED || status == STAVEWISE_NOT_GS1 || status == STAVEWISE_GS1_UNAVAILABLE;
}

stavewise_status check(stavewise_status status) {
    if (status != STAVEWISE_OK && status != STAVEWISE_BUFFER_TOO_SMALL && !refused(status))
        reject(stavewise_status_message(status));
    return status;
}

// STAVEWISE.EXACT's checks: data carried exactly, and valid GS1 for the
// keywords that carry GS1 data, as `stavewise --exact --gs1`.
constexpr unsigned CHECKS = STAVEWISE_EXACT | STAVEWISE_GS1;

// Runs one of the C interface's buffer calls: into the stack when the result
// fits, which it nearly always does, or else into a buffer of the size the
// call asked for.
template <typename Call>
OUString bufferedText(Call call, stavewise_status& status) {
    std::array<char, 2048> small;
    size_t length = 0;
    status = check(call(small.data(), small.size(), &length));
    if (status != STAVEWISE_BUFFER_TOO_SMALL)
        return fromUtf8(small.data(), length);
    std::string large(length + 1, '\0');
    status = check(call(large.data(), large.size(), &length));
    return fromUtf8(large.data(), length);
}

OUString reason(const Request& r, stavewise_status& status) {
    return bufferedText(
        [&r](char* out, size_t size, size_t* length) {
            return stavewise_check_reason(r.keyword.c_str(), r.data.data(), r.data.size(), r.options.data(),
                                          r.optionCount, CHECKS, out, size, length);
        },
        status);
}

OUString encode(const Request& r, unsigned flags) {
    stavewise_status status = STAVEWISE_OK;
    OUString text = bufferedText(
        [&r, flags](char* out, size_t size, size_t* length) {
            return stavewise_encode(r.keyword.c_str(), r.data.data(), r.data.size(), r.options.data(),
                                    r.optionCount, flags, out, size, length);
        },
        status);
    if (refused(status)) {
        OUString why = reason(r, status);
        throw IllegalArgumentException(why, uno::Reference<uno::XInterface>(), 1);
    }
    return text;
}

uno::Sequence<OUString> SAL_CALL serviceNames() {
    OUString name(SERVICE_NAME);
    return uno::Sequence<OUString>(&name, 1);
}

class Stavewise : public cppu::WeakImplHelper2<org::stavewise::calc::XStavewise, css::lang::XServiceInfo> {
public:
    OUString SAL_CALL stavewise(const OUString& keyword, const uno::Any& data, const uno::Any& option1,
                                const uno::Any& option2, const uno::Any& option3) override {
        return encode(request(keyword, data, {&option1, &option2, &option3}), 0);
    }

    OUString SAL_CALL stavewiseExact(const OUString& keyword, const uno::Any& data, const uno::Any& option1,
                                     const uno::Any& option2, const uno::Any& option3) override {
        return encode(request(keyword, data, {&option1, &option2, &option3}), CHECKS);
    }

    OUString SAL_CALL stavewiseReason(const OUString& keyword, const uno::Any& data, const uno::Any& option1,
                                      const uno::Any& option2, const uno::Any& option3) override {
        stavewise_status status = STAVEWISE_OK;
        return reason(request(keyword, data, {&option1, &option2, &option3}), status);
    }

    OUString SAL_CALL stavewiseFont(const OUString& keyword) override {
        const char* family = findKeyword(utf8(keyword))->font_family;
        return fromUtf8(family, std::strlen(family));
    }

    OUString SAL_CALL getImplementationName() override { return OUString(IMPLEMENTATION_NAME); }
    sal_Bool SAL_CALL supportsService(const OUString& name) override { return cppu::supportsService(this, name); }
    uno::Sequence<OUString> SAL_CALL getSupportedServiceNames() override { return serviceNames(); }
};

uno::Reference<uno::XInterface> SAL_CALL create(const uno::Reference<uno::XComponentContext>&) {
    return static_cast<cppu::OWeakObject*>(new Stavewise);
}

OUString SAL_CALL implementationName() { return OUString(IMPLEMENTATION_NAME); }

const cppu::ImplementationEntry ENTRIES[] = {
    {create, implementationName, serviceNames, cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0}};

}  // namespace

extern "C" SAL_DLLPUBLIC_EXPORT void* component_getFactory(const char* implementation, void* serviceManager,
                                                           void* registryKey) {
    return cppu::component_getFactoryHelper(implementation, serviceManager, registryKey, ENTRIES);
}
