/*
 * Encodes one fixed value into a stack buffer and prints the result; any status but OK exits with
 * 1, printing nothing.
 */
#include <stavewise/stavewise.h>
#include <stdio.h>
#include <string.h>

int main(void) {
    const char* data = "400638133393";
    int options[] = {0};
    char out[1024];
    size_t len;
    if (stavewise_encode("EAN13_ALL", data, strlen(data), options, 1, 0, out, sizeof out, &len) != STAVEWISE_OK)
        return 1;
    printf("%.*s\n", (int)len, out);  /* as `stavewise EAN13_ALL 400638133393 0` */
    return 0;
}
