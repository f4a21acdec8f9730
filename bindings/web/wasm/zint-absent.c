/* The symbologies libzint's dispatch table (library.c) names that the zint
 * module does not carry: their encoders are left out to keep the module
 * small, and each refuses as libzint refuses a symbology it does not know.
 * stavewise sets none of them; a keyword that comes to need one adds its
 * backend file to bindings/web/wasm/CMakeLists.txt and drops it here. */
#include <string.h>

#include "common.h"

static int absent(struct zint_symbol *symbol) {
    strcpy(symbol->errtxt, "000: Symbology not built into this module");
    return ZINT_ERROR_INVALID_OPTION;
}

#define ABSENT(name) \
    INTERNAL int name(struct zint_symbol *symbol, unsigned char source[], int length) { \
        (void) source; \
        (void) length; \
        return absent(symbol); \
    }
#define ABSENT_SEGS(name) \
    INTERNAL int name(struct zint_symbol *symbol, struct zint_seg segs[], const int seg_count) { \
        (void) segs; \
        (void) seg_count; \
        return absent(symbol); \
    }

ABSENT(auspost)
ABSENT(bc412)
ABSENT(c25iata)
ABSENT(c25ind)
ABSENT(c25inter)
ABSENT(c25logic)
ABSENT(c25standard)
ABSENT(channel)
ABSENT(codabar)
ABSENT(codablockf)
ABSENT(code11)
ABSENT(code16k)
ABSENT(code32)
ABSENT(code39)
ABSENT(code49)
ABSENT(code93)
ABSENT(composite)
ABSENT(dpident)
ABSENT(dpleit)
ABSENT(eanx)
ABSENT(excode39)
ABSENT(itf14)
ABSENT(mailmark)
ABSENT(msi_plessey)
ABSENT(pharma)
ABSENT(pharma_two)
ABSENT(plessey)
ABSENT(pzn)
ABSENT(telepen)
ABSENT(telepen_num)
ABSENT(vin)
ABSENT_SEGS(codeone)
ABSENT_SEGS(dotcode)
ABSENT_SEGS(gridmatrix)
ABSENT_SEGS(hanxin)
ABSENT_SEGS(maxicode)
ABSENT_SEGS(ultra)

/* ZBarcode_Delete frees a symbol's vector rendering; without the vector
 * output (vector.c) no symbol ever has one. */
INTERNAL void vector_free(struct zint_symbol *symbol) {
    (void) symbol;
}
