/* Prints what `stavewise KEYWORD DATA [OPTION...]` prints, through the C interface. */
#include <stavewise/stavewise.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    int options[2] = {0, 0};
    /* Options not given stay 0; arguments past the second option are ignored. */
    for (int i = 3; i < argc && i < 5; ++i) options[i - 3] = stavewise_parse_option(argv[i], strlen(argv[i]));
    char out[4096];
    size_t len = 0;
    /* Tested first, so a missing keyword or data argument is never read. */
    stavewise_status status = argc < 3 ? STAVEWISE_INVALID_ARGUMENT
        : stavewise_encode(argv[1], argv[2], strlen(argv[2]), options, 2, 0, out, sizeof out, &len);
    /* The comma drops fprintf's count, so main returns 1. */
    if (status != STAVEWISE_OK) return fprintf(stderr, "%s\n", stavewise_status_message(status)), 1;
    printf("%.*s\n", (int)len, out);
    return 0;
}
