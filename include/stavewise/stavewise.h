/* stavewise.h: the stable C interface of the stavewise barcode font encoder.
 *
 * Given a keyword and the data, stavewise returns the text that, set in the
 * keyword's barcode font, draws the whole symbol, and/or the human-readable
 * text under it: exactly the bytes `stavewise KEYWORD DATA OPTIONS...` prints,
 * without its final line feed.
 *
 * Conventions:
 * - Every call is thread-safe: there is no global state, no lock and no
 *   callback, but for libzint, which the first call with STAVEWISE_GS1 loads
 *   once for the process. Nothing is allocated that the caller must free.
 * - Output goes to caller-owned buffers with explicit sizes. A call whose
 *   buffer is too small returns STAVEWISE_BUFFER_TOO_SMALL, stores the size it
 *   needs and writes nothing to the buffer. Output is bytes, not C strings:
 *   data may hold NUL bytes, and so may the human-readable text.
 * - Keywords are NUL-terminated and matched exactly, as on the command line:
 *   K, K "_HRT" (the human-readable text) or K "_ALL" (the font string, a line
 *   feed, then the human-readable text).
 * - Options are integers, read as the command line reads its option arguments
 *   (an option is on only when it is exactly 1; UCCEAN's strict flag is on for
 *   any non-zero value). Options a keyword reads but the caller does not give
 *   take their defaults (stavewise_keyword_info.option_defaults); options past
 *   those the keyword reads are ignored, as surplus arguments are.
 *
 * The version of this interface is STAVEWISE_VERSION_MAJOR: within a major
 * version, functions and struct fields are only ever added.
 */
#ifndef STAVEWISE_STAVEWISE_H
#define STAVEWISE_STAVEWISE_H

#include <stddef.h>
#include <stdint.h>

#include "stavewise/version.h"

#if defined(STAVEWISE_BUILDING_LIBRARY) && defined(__GNUC__)
#define STAVEWISE_API __attribute__((visibility("default")))
#else
#define STAVEWISE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Every call returns one of these. */
typedef enum stavewise_status {
    STAVEWISE_OK = 0,
    /* The keyword, with or without its suffix, is not one of the keywords. */
    STAVEWISE_UNKNOWN_KEYWORD = 1,
    /* An output buffer is smaller than the size stored for it. */
    STAVEWISE_BUFFER_TOO_SMALL = 2,
    /* Under STAVEWISE_EXACT: the symbol would not carry the data exactly as
     * given; stavewise_exact_reason() says why. */
    STAVEWISE_REJECTED = 3,
    /* A pointer that must not be null is null, or offsets decrease. */
    STAVEWISE_INVALID_ARGUMENT = 4,
    /* Memory for the encoding could not be had. */
    STAVEWISE_OUT_OF_MEMORY = 5,
    /* Under STAVEWISE_GS1, and always for a keyword that refuses data and
     * carries GS1 data (the DataBar Expanded and Limited ones, GS1DataMatrix,
     * the Digital Link ones): the data is not valid GS1 (an element string's
     * fault, element strings that do not go together, data that is no
     * element strings, a malformed GS1 Digital Link URI);
     * stavewise_check_reason() says why. */
    STAVEWISE_NOT_GS1 = 6,
    /* Under STAVEWISE_GS1, and always for a keyword that refuses data:
     * libzint, which holds GS1's rules and encodes those keywords, could not
     * be loaded; stavewise_check_reason() says why. */
    STAVEWISE_GS1_UNAVAILABLE = 7,
    /* A keyword that refuses data (stavewise_keyword_info.refuses_data): the
     * symbol cannot carry the data for a reason of its own (too long for the
     * largest symbol, a tracking code's length, characters the symbology has
     * not), or an option is out of range; stavewise_check_reason() says why.
     * Data that is not valid GS1 is STAVEWISE_NOT_GS1, and libzint being
     * unavailable for such a keyword STAVEWISE_GS1_UNAVAILABLE. */
    STAVEWISE_INVALID_DATA = 8
} stavewise_status;

/* A static English sentence for the status; never null. */
STAVEWISE_API const char* stavewise_status_message(stavewise_status status);

/* Flags. */
/* Reject data that the symbol would not carry exactly (dropped bytes, a cut,
 * padding, a wrong check digit), as `stavewise --exact` does, instead of
 * encoding what is left of it. */
#define STAVEWISE_EXACT 1u
/* Reject data that is not valid GS1, as `stavewise --gs1` does: for UCCEAN,
 * GS1Databar14 and ITF14 always, for EAN13, EAN8, UPCA and UPCE when the data
 * gives a check digit (stavewise_keyword_info.gs1_checked); other keywords are
 * encoded as without it. The rules are those of the libzint loaded
 * (libzint.so.2.11), on the first call that needs it. With STAVEWISE_EXACT
 * too, the exact check comes first. */
#define STAVEWISE_GS1 2u

/* The bytes `stavewise KEYWORD DATA OPTIONS...` prints, without its final line
 * feed. On STAVEWISE_OK and STAVEWISE_BUFFER_TOO_SMALL, *out_len receives the
 * length; when out_size is larger than that, a NUL byte follows the output.
 * out may be null when out_size is 0, to learn the length. */
STAVEWISE_API stavewise_status stavewise_encode(const char* keyword, const char* data, size_t data_len,
                                                const int* options, size_t option_count, unsigned flags,
                                                char* out, size_t out_size, size_t* out_len);

/* The font string and the human-readable text of one record, in one call; the
 * keyword's suffix, if any, is ignored. Each buffer behaves as stavewise_encode's
 * out; neither is written unless both fit. */
STAVEWISE_API stavewise_status stavewise_encode_parts(const char* keyword, const char* data, size_t data_len,
                                                      const int* options, size_t option_count, unsigned flags,
                                                      char* font, size_t font_size, size_t* font_len,
                                                      char* text, size_t text_size, size_t* text_len);

/* Why STAVEWISE_EXACT rejects the data: the line `stavewise --exact` prints,
 * without "stavewise: " in front and without a line feed, for example
 * "EAN13: 14 digits given, 12 or 13 needed". Returns STAVEWISE_REJECTED with
 * the reason in out, or STAVEWISE_OK with *out_len 0 when the data is carried
 * exactly. Buffers as in stavewise_encode. */
STAVEWISE_API stavewise_status stavewise_exact_reason(const char* keyword, const char* data, size_t data_len,
                                                      const int* options, size_t option_count, char* out,
                                                      size_t out_size, size_t* out_len);

/* Why the checks in flags (STAVEWISE_EXACT, STAVEWISE_GS1 or both) refuse the
 * data, or, for a keyword that refuses data (refuses_data), why it does: the
 * line `stavewise --exact --gs1` prints, without "stavewise: " and the line
 * feed, for example "UCCEAN: AI (17): month 13 is not a month". Returns the
 * status stavewise_encode would (STAVEWISE_REJECTED, STAVEWISE_NOT_GS1,
 * STAVEWISE_GS1_UNAVAILABLE or STAVEWISE_INVALID_DATA) with the reason in
 * out, or STAVEWISE_OK with *out_len 0 when nothing refuses. Buffers as in
 * stavewise_encode. */
STAVEWISE_API stavewise_status stavewise_check_reason(const char* keyword, const char* data, size_t data_len,
                                                      const int* options, size_t option_count, unsigned flags,
                                                      char* out, size_t out_size, size_t* out_len);

/* Many records of one keyword, as columns in the Arrow layout (binary or
 * large_binary): record i is data[data_offsets[i] .. data_offsets[i + 1]), so
 * data_offsets holds count + 1 non-decreasing offsets. Output record i is
 * out[out_offsets[i] .. out_offsets[i + 1]), with out_offsets[0] = 0 and no
 * separators: each holds what stavewise_encode would give. record_status, when
 * not null, receives STAVEWISE_OK or the status a check refused it with
 * (STAVEWISE_REJECTED, STAVEWISE_NOT_GS1, STAVEWISE_GS1_UNAVAILABLE,
 * STAVEWISE_INVALID_DATA) for each record; a rejected record's output is empty and the records after it are still
 * encoded.
 *
 * The records are encoded in order while they fit in out. *done receives how
 * many were: all of them (count) with STAVEWISE_OK, or, with
 * STAVEWISE_BUFFER_TOO_SMALL, those before the first that did not fit, whose
 * out_offsets and record_status are set; continue with the rest (data_offsets
 * + *done, count - *done) into more room. Nothing is allocated per record.
 * Offsets are checked as the records are reached: after
 * STAVEWISE_INVALID_ARGUMENT (with *done 0), out, out_offsets and record_status
 * may hold the records before a bad offset. */
STAVEWISE_API stavewise_status stavewise_encode_many(const char* keyword, const int* options, size_t option_count,
                                                     unsigned flags, const char* data, const int64_t* data_offsets,
                                                     size_t count, char* out, size_t out_size, int64_t* out_offsets,
                                                     unsigned char* record_status, size_t* done);

/* The atoi reading the command line gives an option argument: leading white
 * space, an optional sign, then digits up to the first other character; 0
 * without digits; saturated to the int range. text need not be NUL-terminated. */
STAVEWISE_API int stavewise_parse_option(const char* text, size_t text_len);

/* Output modes, from a keyword's suffix. */
typedef enum stavewise_mode {
    STAVEWISE_MODE_PLAIN = 0, /* K: the font string */
    STAVEWISE_MODE_TEXT = 1,  /* K_HRT: the human-readable text */
    STAVEWISE_MODE_BOTH = 2   /* K_ALL: both, on two lines */
} stavewise_mode;

/* One keyword: what it reads and which font draws its font string. Every
 * string is static and NUL-terminated. Fields may be added at the end within a
 * major version; the library owns every instance. */
typedef struct stavewise_keyword_info {
    const char* keyword;             /* "EAN13", without suffix */
    int option_count;                /* options read after the data: 0, 1 or 2 */
    const char* option_names[2];     /* "Extended Style"; null past option_count */
    const char* option_help[2];      /* "0 for Off or 1 for On"; null past option_count */
    int option_defaults[2];          /* used for options not given */
    const char* font_family;         /* "Stavewise EAN" */
    const char* font_file;           /* "StavewiseEAN.ttf" */
    unsigned font_units_per_em;      /* the font's em, in font units */
    unsigned font_module_units;      /* one module (narrowest bar), in font units */
    int font_draws_text;             /* 1: the font draws the human-readable digits itself
                                        (retail EAN/UPC, the add-ons), so no _HRT line goes
                                        under the symbol; 0: set that line in any font */
    int gs1_checked;                 /* 1: STAVEWISE_GS1 checks the keyword's data (UCCEAN,
                                        GS1Databar14, ITF14, EAN13, EAN8, UPCA, UPCE; and the
                                        GS1 keywords libzint encodes, which check it always);
                                        0: the flag changes nothing for it */
    int refuses_data;                /* 1: data the symbol cannot carry as given is refused
                                        with STAVEWISE_INVALID_DATA (STAVEWISE_NOT_GS1 for
                                        data that is not valid GS1) whatever the flags, never
                                        fitted; libzint encodes these keywords
                                        (IntelligentMail, the DataBar Expanded and Limited
                                        ones, the two-dimensional ones) */
    int multi_line;                  /* 1: the font string is one line per row, joined by
                                        line feeds (GS1DatabarExpandedStacked and the
                                        two-dimensional keywords) */
} stavewise_keyword_info;

/* The number of keywords: the 21 that stavewise encodes itself, then the
 * linear and the two-dimensional ones that libzint encodes. */
STAVEWISE_API size_t stavewise_keyword_count(void);

/* The keyword at index, in the order `stavewise --list` prints them; null past
 * the end. */
STAVEWISE_API const stavewise_keyword_info* stavewise_keyword_at(size_t index);

/* The keyword that name is, with or without suffix; null when none is. mode,
 * when not null, receives the suffix's output mode. */
STAVEWISE_API const stavewise_keyword_info* stavewise_keyword_find(const char* name, stavewise_mode* mode);

/* The library's version, "MAJOR.MINOR.PATCH", and as the number
 * MAJOR * 10000 + MINOR * 100 + PATCH: the library's own, which may be newer
 * than the STAVEWISE_VERSION_* of the header a program was built with. */
STAVEWISE_API const char* stavewise_version(void);
STAVEWISE_API int stavewise_version_number(void);

#ifdef __cplusplus
}
#endif

#endif /* STAVEWISE_STAVEWISE_H */
