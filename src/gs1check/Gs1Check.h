// Gs1Check.h: whether the GS1 data a symbol carries is valid as GS1 defines
// it (stavewise --gs1): each element string's length, character set, check
// digit, dates and codes, by libzint's GS1 verification with its warnings
// taken as faults, and which element strings go together (Associations.h).
// Like --exact, the check sits beside the encoders, which never reject data,
// and it judges what the symbol carries: the data as the encoder fits it,
// which is what its human-readable text shows.
#pragma once

#include <string>
#include <string_view>

namespace stavewise::gs1check {

struct Verdict {
    enum class State { Valid, Invalid, Unavailable };
    State state = State::Valid;
    // Invalid: the fault, "AI (17): month 13 is not a month". Unavailable:
    // why libzint could not be loaded.
    std::string reason;

    // True when the data is refused, for either reason.
    explicit operator bool() const { return state != State::Valid; }
};

// The check of one keyword; options as the keyword's encoder reads them.
using CheckFunction = Verdict (*)(std::string_view data, const int* options);

// GS1-128: bracketed element strings as the text shows them; data without a
// bracket pair is read as unbracketed element strings (checkUnbracketed).
Verdict checkUccean(std::string_view data, const int* options);
// The GTIN-14 the symbol carries; its check digit is checked when the data
// gives it (14 digits), as it is computed otherwise.
Verdict checkDataBar14(std::string_view data, const int* options);
Verdict checkItf14(std::string_view data, const int* options);
// The GTIN's check digit, where the data gives one; the data always has its
// digits fitted and its check digit computed, so nothing else can be wrong.
Verdict checkEan13(std::string_view data, const int* options);
Verdict checkEan8(std::string_view data, const int* options);
Verdict checkUpca(std::string_view data, const int* options);
Verdict checkUpce(std::string_view data, const int* options);

// Element strings in GS1's bracketed notation, "(01)09501101530003(17)251231",
// each AI of digits and each data of letters and digits (the text the GS1-128
// encoder makes).
Verdict checkElementStrings(std::string_view bracketed);

// Bracketed element strings, as checkElementStrings takes them, that libzint
// has encoded whole (AIs in parentheses) without an error or a warning: its
// verification of each element string is then the one checkElementStrings
// asks of it, so only what that leaves out is judged here: which element
// strings go together (libzint 2.11 checks none of it), and the forms in
// which libzint's reading of the whole could part from the check's reading of
// each (an AI with a leading zero, which libzint reads as a shorter one; a ')'
// or a byte that is no GS1 character in an element's data). True when all of
// it passes; otherwise checkElementStrings gives the verdict and its reason.
// A symbol that is encoded anyway costs no further libzint call.
bool passesBesideLibzint(std::string_view bracketed);

// Element strings without brackets, read as a scanner reads them: an AI whose
// prefix GS1 gives a predefined length takes that many characters; any other
// takes the rest of the data, as nothing marks where it ends. Data that does
// not begin with a known AI where one must begin cannot be split without
// guessing and is refused.
Verdict checkUnbracketed(std::string_view data);

// Texts of the verdicts.
inline constexpr std::string_view UNAVAILABLE_PREFIX = "the GS1 check needs libzint: ";

}  // namespace stavewise::gs1check
