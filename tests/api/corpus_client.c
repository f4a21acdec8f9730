/* A C99 client of the installed library: encodes every record of the shared
 * corpus and writes the results in the form of tests/corpus/expected.py, so
 * that they can be compared with the command's bytes.
 *
 * Usage: corpus_client single|many CORPUS
 *   single: one stavewise_encode call per record, the exact verdict by
 *           STAVEWISE_EXACT and stavewise_exact_reason.
 *   many:   stavewise_encode_many over each run of records with the same
 *           keyword and options, into a buffer small enough that most calls
 *           must be continued, with and without STAVEWISE_EXACT. */
#include <stavewise/stavewise.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_RECORDS 4096
#define MAX_LINE 8192

typedef struct record {
    char keyword[64];
    char* data;
    size_t length;
    int options[2];
    size_t option_count;
} record;

static void fail(const char* what) {
    fprintf(stderr, "corpus_client: %s\n", what);
    exit(1);
}

static int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    fail("bad hex in the corpus");
    return 0;
}

/* The next tab-separated field, empty ones included; null after the last. */
static char* next_field(char** rest) {
    char* field = *rest;
    char* tab;
    if (field == NULL) return NULL;
    tab = strchr(field, '\t');
    if (tab != NULL) *tab++ = '\0';
    *rest = tab;
    return field;
}

static size_t read_corpus(const char* path, record* records) {
    FILE* file = fopen(path, "r");
    char line[MAX_LINE];
    size_t count = 0;
    if (file == NULL) fail("cannot open the corpus");
    while (fgets(line, sizeof line, file) != NULL) {
        char* rest = line;
        char* field;
        char* hex;
        record* r;
        size_t i;
        line[strcspn(line, "\n")] = '\0';
        if (line[0] == '\0' || line[0] == '#') continue;
        if (count == MAX_RECORDS) fail("too many records");
        r = &records[count++];
        memset(r, 0, sizeof *r);
        field = next_field(&rest);
        if (field == NULL || strlen(field) >= sizeof r->keyword) fail("bad keyword field");
        strcpy(r->keyword, field);
        hex = next_field(&rest);
        if (hex == NULL) hex = "";
        r->length = strlen(hex) / 2;
        r->data = malloc(r->length + 1);
        if (r->data == NULL) fail("out of memory");
        for (i = 0; i < r->length; ++i)
            r->data[i] = (char)(hex_value(hex[2 * i]) * 16 + hex_value(hex[2 * i + 1]));
        while ((field = next_field(&rest)) != NULL && r->option_count < 2)
            r->options[r->option_count++] = stavewise_parse_option(field, strlen(field));
    }
    fclose(file);
    return count;
}

static void print_hex(const char* bytes, size_t length) {
    size_t i;
    for (i = 0; i < length; ++i) printf("%02x", (unsigned char)bytes[i]);
}

static void print_reason(const record* r) {
    char reason[1024];
    size_t length = 0;
    if (stavewise_exact_reason(r->keyword, r->data, r->length, r->options, r->option_count, reason, sizeof reason,
                               &length) != STAVEWISE_REJECTED)
        fail("stavewise_exact_reason disagrees with STAVEWISE_EXACT");
    printf("rejected %.*s", (int)length, reason);
}

/* The needed size first, from a buffer of none, then the bytes into exactly
 * that much room. */
static void single(const record* r) {
    size_t needed = 0;
    size_t length = 0;
    char* out;
    stavewise_status status =
        stavewise_encode(r->keyword, r->data, r->length, r->options, r->option_count, 0, NULL, 0, &needed);
    if (status != STAVEWISE_OK && status != STAVEWISE_BUFFER_TOO_SMALL) fail(stavewise_status_message(status));
    out = malloc(needed + 1);
    if (out == NULL) fail("out of memory");
    status = stavewise_encode(r->keyword, r->data, r->length, r->options, r->option_count, 0, out, needed, &length);
    if (status != STAVEWISE_OK || length != needed) fail("the needed size did not do");
    print_hex(out, length);
    printf("\t");
    status = stavewise_encode(r->keyword, r->data, r->length, r->options, r->option_count, STAVEWISE_EXACT, out,
                              needed + 1, &length);
    if (status == STAVEWISE_OK)
        printf("ok");
    else if (status == STAVEWISE_REJECTED)
        print_reason(r);
    else
        fail(stavewise_status_message(status));
    printf("\n");
    free(out);
}

/* One run of records into a buffer of 64 KiB at a time, which holds the
 * largest two-dimensional record of the corpus. */
static void encode_run(const record* first, size_t count, unsigned flags, char** results, size_t* lengths,
                       unsigned char* statuses) {
    char* column;
    int64_t* offsets = malloc((count + 1) * sizeof *offsets);
    int64_t* out_offsets = malloc((count + 1) * sizeof *out_offsets);
    size_t total = 0;
    size_t i;
    size_t start = 0;
    if (offsets == NULL || out_offsets == NULL) fail("out of memory");
    for (i = 0; i < count; ++i) total += first[i].length;
    column = malloc(total + 1);
    if (column == NULL) fail("out of memory");
    offsets[0] = 0;
    for (i = 0; i < count; ++i) {
        memcpy(column + offsets[i], first[i].data, first[i].length);
        offsets[i + 1] = offsets[i] + (int64_t)first[i].length;
    }
    while (start < count) {
        char out[65536];
        size_t done = 0;
        stavewise_status status =
            stavewise_encode_many(first->keyword, first->options, first->option_count, flags, column,
                                  offsets + start, count - start, out, sizeof out, out_offsets, statuses + start,
                                  &done);
        if (status != STAVEWISE_OK && status != STAVEWISE_BUFFER_TOO_SMALL) fail(stavewise_status_message(status));
        if (done == 0) fail("a record does not fit in 64 KiB");
        for (i = 0; i < done; ++i) {
            lengths[start + i] = (size_t)(out_offsets[i + 1] - out_offsets[i]);
            results[start + i] = malloc(lengths[start + i] + 1);
            if (results[start + i] == NULL) fail("out of memory");
            memcpy(results[start + i], out + out_offsets[i], lengths[start + i]);
        }
        start += done;
    }
    free(column);
    free(offsets);
    free(out_offsets);
}

static void many(const record* records, size_t count) {
    size_t start = 0;
    while (start < count) {
        size_t end = start + 1;
        size_t i;
        char** plain;
        char** exact;
        size_t* plain_lengths;
        size_t* exact_lengths;
        unsigned char* plain_statuses;
        unsigned char* exact_statuses;
        while (end < count && strcmp(records[end].keyword, records[start].keyword) == 0 &&
               records[end].option_count == records[start].option_count &&
               memcmp(records[end].options, records[start].options, sizeof records[start].options) == 0)
            ++end;
        plain = calloc(end - start, sizeof *plain);
        exact = calloc(end - start, sizeof *exact);
        plain_lengths = calloc(end - start, sizeof *plain_lengths);
        exact_lengths = calloc(end - start, sizeof *exact_lengths);
        plain_statuses = calloc(end - start, 1);
        exact_statuses = calloc(end - start, 1);
        if (!plain || !exact || !plain_lengths || !exact_lengths || !plain_statuses || !exact_statuses)
            fail("out of memory");
        encode_run(records + start, end - start, 0, plain, plain_lengths, plain_statuses);
        encode_run(records + start, end - start, STAVEWISE_EXACT, exact, exact_lengths, exact_statuses);
        for (i = 0; i < end - start; ++i) {
            if (plain_statuses[i] != STAVEWISE_OK) fail("a record rejected without STAVEWISE_EXACT");
            print_hex(plain[i], plain_lengths[i]);
            printf("\t");
            if (exact_statuses[i] == STAVEWISE_OK) {
                if (exact_lengths[i] != plain_lengths[i] || memcmp(exact[i], plain[i], plain_lengths[i]) != 0)
                    fail("STAVEWISE_EXACT changed the bytes of an accepted record");
                printf("ok");
            } else if (exact_statuses[i] == STAVEWISE_REJECTED && exact_lengths[i] == 0) {
                print_reason(&records[start + i]);
            } else {
                fail("a bad record status");
            }
            printf("\n");
            free(plain[i]);
            free(exact[i]);
        }
        free(plain);
        free(exact);
        free(plain_lengths);
        free(exact_lengths);
        free(plain_statuses);
        free(exact_statuses);
        start = end;
    }
}

int main(int argc, char** argv) {
    static record records[MAX_RECORDS];
    size_t count;
    size_t i;
    if (argc != 3) fail("usage: corpus_client single|many CORPUS");
    count = read_corpus(argv[2], records);
    if (strcmp(argv[1], "single") == 0)
        for (i = 0; i < count; ++i) single(&records[i]);
    else if (strcmp(argv[1], "many") == 0)
        many(records, count);
    else
        fail("usage: corpus_client single|many CORPUS");
    for (i = 0; i < count; ++i) free(records[i].data);
    return 0;
}
