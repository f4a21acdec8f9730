// stavewise for JavaScript: the C interface of the stavewise library, compiled
// to WebAssembly, behind a few functions that take and return strings. Every
// result is the bytes `stavewise KEYWORD DATA OPTION...` prints, less its final
// line feed, decoded as the UTF-8 it is.
import { fontClass } from './fonts.js';
import { ZINT_KEYWORDS } from './zint-keywords.js';

export { fontClass };

const STATUS_OK = 0;
const STATUS_UNKNOWN_KEYWORD = 1;
const STATUS_BUFFER_TOO_SMALL = 2;
const STATUS_REJECTED = 3;
const STATUS_NOT_GS1 = 6;
const STATUS_INVALID_DATA = 8;
const FLAG_EXACT = 1;
const FLAG_GS1 = 2;

// stavewise_keyword_info on wasm32: pointers, ints and unsigneds of 4 bytes.
const INFO = {
  keyword: 0,
  optionCount: 4,
  optionNames: 8,
  optionHelp: 16,
  optionDefaults: 24,
  fontFamily: 32,
  fontFile: 36,
  unitsPerEm: 40,
  moduleUnits: 44,
  fontDrawsText: 48,
  gs1Checked: 52,
  refusesData: 56,
  multiLine: 60,
};

// Records go to the module in columns of at most this many, so a call over
// millions of them needs no more memory than one over a few thousand.
const CHUNK_RECORDS = 16384;
const INITIAL_BYTES = 1 << 18;

// The three refusals carry the same fields: the command's line without
// "stavewise: ", and for a column the record's index.
class ReasonError extends Error {
  constructor(reason, index) {
    super(reason);
    this.name = new.target.name;
    this.reason = reason;
    if (index !== undefined) this.index = index;
  }
}

/** The error the exact variants throw: the symbol would not carry the data as given (the line `stavewise --exact` prints). */
export class ExactError extends ReasonError {}

/**
 * The error every variant throws for a keyword libzint encodes
 * (keywords()[i].refusesData) when its symbol cannot carry the data, or an
 * option is out of range: such data is refused, never fitted.
 */
export class InvalidDataError extends ReasonError {}

/** The error the GS1 variants throw, and every variant for a keyword that refuses data: the data is not valid GS1. */
export class Gs1Error extends ReasonError {}

async function compileFile(url) {
  if (url.protocol === 'file:' && typeof process === 'object' && process.versions && process.versions.node) {
    const fs = await import(/* webpackIgnore: true */ /* @vite-ignore */ 'node:fs/promises');
    return WebAssembly.compile(await fs.readFile(url));
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`stavewise: cannot load ${url}: HTTP ${response.status}`);
  return WebAssembly.compile(await response.arrayBuffer());
}

const module = await compileFile(new URL('./stavewise.wasm', import.meta.url));
// The module imports nothing: it never exits, writes or reads a clock, and its
// memory grows by itself. A module that asked for more would be a build fault,
// reported here rather than at the first call.
const asked = WebAssembly.Module.imports(module).map((i) => `${i.module}.${i.name}`);
if (asked.length > 0) throw new Error(`stavewise: the module imports ${asked.join(', ')}, which this glue does not provide`);
const { exports: wasm } = await WebAssembly.instantiate(module, {});
wasm._initialize();

const utf8 = new TextEncoder();
const text = new TextDecoder();
const strictText = new TextDecoder('utf-8', { fatal: true });

// Everything that reads or writes one module's memory, bound to that module:
// the 1D module above, and the zint module once it is loaded. Both carry the
// same C interface.
function bind(wasm) {
  let bytes = new Uint8Array(wasm.memory.buffer);
  let words = new Int32Array(wasm.memory.buffer);
  // Views go stale when the memory grows.
  function heap() {
    if (bytes.buffer !== wasm.memory.buffer) {
      bytes = new Uint8Array(wasm.memory.buffer);
      words = new Int32Array(wasm.memory.buffer);
    }
    return bytes;
  }

  function allocate(size) {
    const pointer = wasm.malloc(size);
    if (pointer === 0) throw new Error('stavewise: out of memory');
    return pointer;
  }

  // One growable region for each use, kept between calls.
  class Region {
    constructor(size) {
      this.size = size;
      this.pointer = allocate(size);
    }
    reserve(size) {
      if (size <= this.size) return this.pointer;
      let grown = this.size;
      while (grown < size) grown *= 2;
      wasm.free(this.pointer);
      this.pointer = allocate(grown);
      this.size = grown;
      return this.pointer;
    }
  }

  const scalars = allocate(16); // options[2], then a size_t result
  const OPTIONS = scalars;
  const RESULT = scalars + 8;
  const input = new Region(INITIAL_BYTES);
  const output = new Region(INITIAL_BYTES);
  const dataOffsets = allocate(8 * (CHUNK_RECORDS + 1));
  const outOffsets = allocate(8 * (CHUNK_RECORDS + 1));
  const statuses = allocate(CHUNK_RECORDS);

  function cString(pointer) {
    const memory = heap();
    let end = pointer;
    while (memory[end] !== 0) end++;
    return text.decode(memory.subarray(pointer, end));
  }

  function statusError(status, subject) {
    const about = subject === undefined ? '' : `${JSON.stringify(subject)}: `;
    return new Error(`stavewise: ${about}${cString(wasm.stavewise_status_message(status))}`);
  }

  function readInfo(pointer) {
    heap();
    const word = (offset) => words[(pointer + offset) >> 2];
    const options = [];
    for (let i = 0; i < word(INFO.optionCount); i++) {
      options.push(
        Object.freeze({
          name: cString(word(INFO.optionNames + 4 * i)),
          help: cString(word(INFO.optionHelp + 4 * i)),
          default: word(INFO.optionDefaults + 4 * i),
        }),
      );
    }
    const fontFile = cString(word(INFO.fontFile));
    return Object.freeze({
      keyword: cString(word(INFO.keyword)),
      options: Object.freeze(options),
      fontFamily: cString(word(INFO.fontFamily)),
      fontFile,
      fontClass: fontClass(fontFile),
      unitsPerEm: word(INFO.unitsPerEm) >>> 0,
      moduleUnits: word(INFO.moduleUnits) >>> 0,
      fontDrawsText: word(INFO.fontDrawsText) !== 0,
      gs1Checked: word(INFO.gs1Checked) !== 0,
      refusesData: word(INFO.refusesData) !== 0,
      multiLine: word(INFO.multiLine) !== 0,
    });
  }

  // Each keyword's description, by the address of its stavewise_keyword_info,
  // which stavewise_keyword_find returns too.
  const infoAt = new Map(
    Array.from({ length: wasm.stavewise_keyword_count() }, (_, i) => {
      const pointer = wasm.stavewise_keyword_at(i);
      return [pointer, readInfo(pointer)];
    }),
  );
  const keywords = Object.freeze([...infoAt.values()]);

  // Keywords as the module reads them, NUL-terminated in its memory. Only names
  // the module knows are kept, so the map stays small whatever callers pass.
  const known = new Map();
  // The keyword as this module knows it, or null.
  function findKeyword(keyword) {
    if (typeof keyword !== 'string') throw new TypeError('stavewise: the keyword must be a string');
    const found = known.get(keyword);
    if (found) return found;
    const encoded = utf8.encode(keyword);
    if (encoded.includes(0)) return null;
    const pointer = input.reserve(encoded.length + 1);
    heap().set(encoded, pointer);
    bytes[pointer + encoded.length] = 0;
    const info = wasm.stavewise_keyword_find(pointer, 0);
    if (info === 0) return null;
    const name = allocate(encoded.length + 1);
    heap().copyWithin(name, pointer, pointer + encoded.length + 1);
    const selected = { name, info: infoAt.get(info) };
    known.set(keyword, selected);
    return selected;
  }
  function selectKeyword(keyword) {
    const selected = findKeyword(keyword);
    if (selected === null) throw unknownKeyword(keyword);
    return selected;
  }
  const unknownKeyword = (keyword) => statusError(STATUS_UNKNOWN_KEYWORD, keyword);

  // Writes the string as UTF-8 into memory, a current heap(), at pointer and
  // returns its length in bytes. ASCII, the usual case, is copied unit by unit
  // without the cost of an encoder call.
  function putText(memory, data, pointer) {
    const n = data.length;
    for (let i = 0; i < n; i++) {
      const c = data.charCodeAt(i);
      if (c >= 0x80) return i + utf8.encodeInto(data.slice(i), memory.subarray(pointer + i)).written;
      memory[pointer + i] = c;
    }
    return n;
  }

  // Writes data at pointer (room for 3 bytes per UTF-16 unit is reserved by the
  // caller) and returns its length in bytes.
  function putData(data, pointer, index) {
    if (typeof data === 'string') return putText(heap(), data, pointer);
    if (data instanceof Uint8Array) {
      heap().set(data, pointer);
      return data.length;
    }
    const where = index === undefined ? 'data' : `values[${index}]`;
    throw new TypeError(`stavewise: ${where} must be a string or a Uint8Array`);
  }

  function dataRoom(data) {
    return typeof data === 'string' ? 3 * data.length : data instanceof Uint8Array ? data.length : 0;
  }

  const INT_MAX = 2147483647;
  const INT_MIN = -2147483648;

  // Options as the command line reads its arguments: text by the same atoi
  // reading, numbers as they are (saturated to the int range).
  function optionValue(option, i) {
    if (typeof option === 'number' && Number.isInteger(option)) return Math.min(INT_MAX, Math.max(INT_MIN, option));
    if (typeof option === 'boolean') return option ? 1 : 0;
    if (typeof option === 'string') {
      const pointer = input.reserve(3 * option.length);
      const length = utf8.encodeInto(option, heap().subarray(pointer, pointer + input.size)).written;
      return wasm.stavewise_parse_option(pointer, length);
    }
    throw new TypeError(`stavewise: option ${i + 1} must be an integer, a string or a boolean`);
  }

  // Stores the options the keyword reads and returns their count; the others
  // are checked, then ignored, as surplus arguments are.
  function putOptions(info, options) {
    const values = options.map(optionValue);
    const count = Math.min(values.length, info.options.length);
    heap();
    for (let i = 0; i < count; i++) words[(OPTIONS >> 2) + i] = values[i];
    return count;
  }

  function resultSize() {
    heap();
    return words[RESULT >> 2] >>> 0;
  }

  // Runs call() into the output region, growing the region as often as the
  // module asks for more room; returns the status it ends with.
  function intoOutput(call) {
    for (;;) {
      const status = call();
      if (status !== STATUS_BUFFER_TOO_SMALL) return status;
      output.reserve(resultSize());
    }
  }

  function outputText() {
    return text.decode(heap().subarray(output.pointer, output.pointer + resultSize()));
  }

  // One record in the input region, for the keyword selected with count options
  // stored: what a call on it needs.
  function withData(selected, count, data) {
    input.reserve(dataRoom(data));
    return { name: selected.name, count, length: putData(data, input.pointer) };
  }

  function prepare(keyword, data, options) {
    const selected = selectKeyword(keyword);
    return withData(selected, putOptions(selected.info, options), data);
  }

  function exactReason({ name, count, length }) {
    const status = intoOutput(() =>
      wasm.stavewise_exact_reason(name, input.pointer, length, OPTIONS, count, output.pointer, output.size, RESULT));
    if (status === STATUS_OK) return null;
    if (status === STATUS_REJECTED) return outputText();
    throw statusError(status);
  }

  function encodeOne(keyword, data, options, flags) {
    const record = prepare(keyword, data, options);
    const status = intoOutput(() => wasm.stavewise_encode(
      record.name, input.pointer, record.length, OPTIONS, record.count, flags, output.pointer, output.size, RESULT));
    if (status === STATUS_OK) return outputText();
    if (status === STATUS_REJECTED) throw new ExactError(exactReason(record));
    if (status === STATUS_NOT_GS1 || status === STATUS_INVALID_DATA) throw refusal(record, status);
    throw statusError(status);
  }

  // Output records 0..count as strings, into results from index at. Their
  // UTF-16 offsets in the decoded output are the byte offsets when every byte is
  // ASCII; otherwise each byte that starts a character counts, twice for a
  // four-byte one.
  function splitOutput(memory, start, end, count, results, at) {
    heap();
    const offsets = words;
    const base = outOffsets >> 2;
    let decoded;
    try {
      decoded = strictText.decode(memory.subarray(start, end));
    } catch {
      decoded = null;
    }
    if (decoded !== null && decoded.length === end - start) {
      for (let i = 0; i < count; i++) results[at + i] = decoded.slice(offsets[base + 2 * i], offsets[base + 2 * i + 2]);
      return;
    }
    if (decoded === null) {
      for (let i = 0; i < count; i++)
        results[at + i] = text.decode(memory.subarray(start + offsets[base + 2 * i], start + offsets[base + 2 * i + 2]));
      return;
    }
    let unit = 0;
    let from = 0;
    let byte = start;
    for (let i = 0; i < count; i++) {
      const stop = start + offsets[base + 2 * i + 2];
      for (; byte < stop; byte++) {
        const b = memory[byte];
        if ((b & 0xc0) !== 0x80) unit += b >= 0xf0 ? 2 : 1;
      }
      results[at + i] = decoded.slice(from, unit);
      from = unit;
    }
  }

  // The records next..end as one column in the input region, with their
  // offsets. Strings go to putText with the heap looked up once per column.
  function fillColumn(values, next, end) {
    const memory = heap();
    const offsets = words;
    const base = (dataOffsets >> 2) - 2 * next;
    const at = input.pointer;
    let used = 0;
    for (let i = next; i < end; i++) {
      offsets[base + 2 * i] = used;
      offsets[base + 2 * i + 1] = 0;
      const value = values[i];
      used += typeof value === 'string' ? putText(memory, value, at + used) : putData(value, at + used, i);
    }
    offsets[base + 2 * end] = used;
    offsets[base + 2 * end + 1] = 0;
  }

  // Runs stavewise_encode_many over records 0..total, a column at a time:
  // fill(next) lays records next.. out in the input region with their offsets
  // and returns where the column ends; take(first, done) collects the output of
  // records first..first + done, which starts the output region.
  function runColumns(selected, count, flags, total, fill, take) {
    for (let next = 0; next < total; ) {
      const end = fill(next);
      for (let first = next; first < end; ) {
        const status = wasm.stavewise_encode_many(
          selected.name, OPTIONS, count, flags, input.pointer, dataOffsets + 8 * (first - next), end - first,
          output.pointer, output.size, outOffsets, statuses, RESULT);
        const done = resultSize();
        if (status !== STATUS_OK && status !== STATUS_BUFFER_TOO_SMALL) throw statusError(status);
        take(first, done);
        first += done;
        // Not even one record fitted: room for the next one, at least twice the old.
        if (status === STATUS_BUFFER_TOO_SMALL && done === 0) output.reserve(2 * output.size);
      }
      next = end;
    }
  }

  function encodeValues(keyword, values, options, flags) {
    if (!Array.isArray(values)) {
      // A string is iterable too, but by characters: surely not what was meant.
      if (values === null || typeof values !== 'object' || typeof values[Symbol.iterator] !== 'function')
        throw new TypeError('stavewise: values must be an array or an iterable of strings and Uint8Arrays');
      values = Array.from(values);
    }
    const selected = selectKeyword(keyword);
    const count = putOptions(selected.info, options);
    const results = new Array(values.length);
    const fill = (next) => {
      // As many records as fit the input region, at least one.
      let room = 0;
      let end = next;
      while (end < values.length && end - next < CHUNK_RECORDS) {
        const need = dataRoom(values[end]);
        if (end > next && room + need > input.size) break;
        room += need;
        end++;
      }
      input.reserve(room);
      fillColumn(values, next, end);
      return end;
    };
    const take = (first, done) => {
      throwRefused(first, done, (i) => withData(selected, count, values[i]));
      splitOutput(heap(), output.pointer, output.pointer + words[(outOffsets >> 2) + 2 * done], done, results, first);
    };
    runColumns(selected, count, flags, values.length, fill, take);
    return results;
  }

  // A column's offsets as numbers, checked: count + 1 of them, non-decreasing,
  // within the data.
  function columnOffsets(column) {
    const { data, offsets } = column ?? {};
    if (!(data instanceof Uint8Array)) throw new TypeError('stavewise: column.data must be a Uint8Array');
    if (offsets === null || typeof offsets !== 'object' || typeof offsets.length !== 'number' || offsets.length < 1)
      throw new TypeError('stavewise: column.offsets must be an array of at least one offset');
    const at = new Float64Array(offsets.length);
    for (let i = 0; i < offsets.length; i++) {
      const offset = Number(offsets[i]);
      if (!Number.isInteger(offset) || offset < (i === 0 ? 0 : at[i - 1]) || offset > data.length)
        throw new RangeError(`stavewise: column.offsets[${i}] is not an offset into the data at or after the one before`);
      at[i] = offset;
    }
    return at;
  }

  // The exported encodeColumn, in this module.
  function encodeColumn(keyword, column, ...options) {
    const at = columnOffsets(column);
    const selected = selectKeyword(keyword);
    const count = putOptions(selected.info, options);
    const total = at.length - 1;
    const offsets = new Int32Array(total + 1);
    let data = new Uint8Array(Math.max(16, 2 * (at[total] - at[0])));
    let used = 0;
    const fill = (next) => {
      let end = next + 1;
      while (end < total && end - next < CHUNK_RECORDS && at[end + 1] - at[next] <= input.size) end++;
      input.reserve(at[end] - at[next]);
      heap().set(column.data.subarray(at[next], at[end]), input.pointer);
      const base = dataOffsets >> 2;
      for (let i = next; i <= end; i++) {
        words[base + 2 * (i - next)] = at[i] - at[next];
        words[base + 2 * (i - next) + 1] = 0;
      }
      return end;
    };
    const take = (first, done) => {
      throwRefused(first, done, (i) => withData(selected, count, column.data.slice(at[i], at[i + 1])));
      const base = outOffsets >> 2;
      const size = words[base + 2 * done];
      if (used + size > data.length) {
        const grown = new Uint8Array(Math.max(2 * data.length, used + size));
        grown.set(data.subarray(0, used));
        data = grown;
      }
      data.set(heap().subarray(output.pointer, output.pointer + size), used);
      for (let i = 1; i <= done; i++) offsets[first + i] = used + words[base + 2 * i];
      used += size;
    };
    runColumns(selected, count, 0, total, fill, take);
    return { data: data.slice(0, used), offsets };
  }

  // The error of the first of a chunk's records [first, first + done) that
  // the C interface refused, if any; record(i) prepares record i again.
  function throwRefused(first, done, record) {
    const memory = heap();
    for (let i = 0; i < done; i++) {
      const status = memory[statuses + i];
      if (status === STATUS_OK) continue;
      const refused = record(first + i);
      if (status === STATUS_REJECTED) throw new ExactError(exactReason(refused), first + i);
      throw refusal(refused, status, first + i);
    }
  }

  // Why a record is refused (status is what the C interface returned for it):
  // the error that carries the command's reason.
  function refusal(record, status, index) {
    const reason = checkReason(record, 0);
    if (status === STATUS_NOT_GS1) return new Gs1Error(reason, index);
    return new InvalidDataError(reason, index);
  }

  // stavewise_check_reason on a prepared record: its status, and the reason
  // (null when the checks accept it).
  function check({ name, count, length }, flags) {
    const status = intoOutput(() => wasm.stavewise_check_reason(
      name, input.pointer, length, OPTIONS, count, flags, output.pointer, output.size, RESULT));
    if (status === STATUS_OK) return { status, reason: null };
    if (status === STATUS_REJECTED || status === STATUS_NOT_GS1 || status === STATUS_INVALID_DATA)
      return { status, reason: outputText() };
    throw statusError(status);
  }

  const checkReason = (record, flags) => check(record, flags).reason;
  const checkStatus = (keyword, data, options, flags) => check(prepare(keyword, data, options), flags);

  const version = () => cString(wasm.stavewise_version());
  return { memory: wasm.memory, version, findKeyword, selectKeyword, unknownKeyword, encodeOne, exactReason, prepare, encodeValues, encodeColumn, checkStatus,
           keywords };
}

const base = bind(wasm);

// The keywords only the zint module has (the two-dimensional ones, which the
// 1D module leaves out to stay under 64 KiB), as scripts/stage.mjs read them
// from that module's table: listed, and known to need loadZint(), before it is
// loaded. Once it is, its own table is the list.
const freezeInfo = (info) => Object.freeze({ ...info, options: Object.freeze(info.options.map((o) => Object.freeze({ ...o }))) });
const zintOnly = new Map(ZINT_KEYWORDS.map((info) => [info.keyword, freezeInfo(info)]));
let KEYWORDS = Object.freeze([...base.keywords, ...zintOnly.values()]);

// A keyword only the zint module has, by any name that selects it (the C
// interface's suffixes _HRT and _ALL), or undefined.
const zintOnlyInfo = (keyword) => zintOnly.get(keyword.replace(/_(HRT|ALL)$/, ''));

// The keywords libzint encodes (refusesData) live in a second module,
// stavewise-zint.wasm: the library with libzint's backend built in, several
// times the size of the one above, which also holds GS1's rules for the GS1
// check. It is fetched and compiled once, by loadZint(), which the GS1
// functions call themselves; pages that use neither never load it.
let zintLoading = null;
let zint = null;

async function loadZintModule() {
  const compiled = await compileFile(new URL('./stavewise-zint.wasm', import.meta.url));
  // The C library links its stdio, which asks for WASI calls that are never
  // made: writes to a file descriptor, its seeking, status and closing. They
  // fail (EBADF) should anything make them.
  const EBADF = 8;
  const wasi = { fd_close: () => EBADF, fd_fdstat_get: () => EBADF, fd_seek: () => EBADF, fd_write: () => EBADF };
  for (const i of WebAssembly.Module.imports(compiled))
    if (i.module !== 'wasi_snapshot_preview1' || !(i.name in wasi))
      throw new Error(`stavewise: the zint module imports ${i.module}.${i.name}, which this glue does not provide`);
  const { exports } = await WebAssembly.instantiate(compiled, { wasi_snapshot_preview1: wasi });
  exports._initialize();
  const loaded = bind(exports);
  // The list the package gave before loading must be this module's: a
  // package staged from another build would name keywords it lacks.
  const table = new Map(loaded.keywords.map((info) => [info.keyword, JSON.stringify(info)]));
  const stale = KEYWORDS.filter((info) => table.get(info.keyword) !== JSON.stringify(info)).map((info) => info.keyword);
  if (stale.length > 0)
    throw new Error(`stavewise: stavewise-zint.wasm describes ${stale.join(', ')} otherwise than zint-keywords.js: stage the package again`);
  zint = loaded;
  KEYWORDS = loaded.keywords;
}

/**
 * Fetches and compiles the zint module if it is not loaded yet; resolves when
 * it is. From then on the keywords libzint encodes work in every function.
 */
export function loadZint() {
  zintLoading ??= loadZintModule().catch((error) => {
    zintLoading = null;
    throw error;
  });
  return zintLoading;
}

/** The same as loadZint: the GS1 check lives in the zint module. */
export const loadGs1 = loadZint;

/** Whether the zint module is loaded: the keywords libzint encodes can then be encoded without awaiting. */
export function zintLoaded() {
  return zint !== null;
}

// The keyword's description wherever it is known, from either module's table
// or the zint module's list; an unknown keyword throws.
function knownInfo(keyword) {
  const info = base.findKeyword(keyword)?.info ?? zintOnlyInfo(keyword);
  if (info === undefined) throw base.unknownKeyword(keyword);
  return info;
}

// The module that encodes the keyword: the zint module for those libzint
// encodes, once loaded.
function moduleFor(keyword) {
  const info = knownInfo(keyword);
  if (!info.refusesData) return base;
  if (zint !== null) return zint;
  throw new Error(`stavewise: ${info.keyword} is encoded by libzint, in stavewise-zint.wasm: await loadZint() first`);
}

function encodeOne(keyword, data, options, flags) {
  return moduleFor(keyword).encodeOne(keyword, data, options, flags);
}

/**
 * What `stavewise KEYWORD DATA OPTION...` prints, without the final line feed.
 * Options the keyword reads but are not given take their defaults.
 */
export function encode(keyword, data, ...options) {
  return encodeOne(keyword, data, options, 0);
}

/** As encode, but throws an ExactError where `stavewise --exact` rejects the data. */
export function encodeExact(keyword, data, ...options) {
  return encodeOne(keyword, data, options, FLAG_EXACT);
}

/** The reason `stavewise --exact` would give for rejecting the data, or null when it carries it exactly. */
export function exactReasonOf(keyword, data, ...options) {
  const m = moduleFor(keyword);
  return m.exactReason(m.prepare(keyword, data, options));
}

/**
 * The reason `stavewise --gs1` would give for refusing the data as not GS1, or
 * null where it is valid GS1; null too for keywords that carry no GS1 data
 * (the command refuses --gs1 with those). Loads the zint module on first use.
 */
export async function gs1ReasonOf(keyword, data, ...options) {
  knownInfo(keyword);
  await loadZint();
  const { status, reason } = zint.checkStatus(keyword, data, options, FLAG_GS1);
  return status === STATUS_NOT_GS1 ? reason : null;
}

/** As encode, but rejects with a Gs1Error where `stavewise --gs1` refuses the data. */
export async function encodeGs1(keyword, data, ...options) {
  const reason = await gs1ReasonOf(keyword, data, ...options);
  if (reason !== null) throw new Gs1Error(reason);
  return encode(keyword, data, ...options);
}

/**
 * Many records in the Arrow layout: record i is column.data from
 * column.offsets[i] to column.offsets[i + 1]. Returns the outputs the same way,
 * as bytes, with no string made per record.
 */
export function encodeColumn(keyword, column, ...options) {
  return moduleFor(keyword).encodeColumn(keyword, column, ...options);
}

/** encode for each of the values, with the same options. */
export function encodeMany(keyword, values, ...options) {
  return moduleFor(keyword).encodeValues(keyword, values, options, 0);
}

/** encodeExact for each of the values; the ExactError names the index of the first value rejected. */
export function encodeManyExact(keyword, values, ...options) {
  return moduleFor(keyword).encodeValues(keyword, values, options, FLAG_EXACT);
}

/** The keywords in the order the command compares them, with their options and fonts. */
export function keywords() {
  return KEYWORDS;
}

/** The library's version, "MAJOR.MINOR.PATCH". */
export function version() {
  return base.version();
}

/**
 * Bytes of WebAssembly memory in use, the zint module's included once loaded:
 * it grows only while larger inputs than before arrive.
 */
export function memoryBytes() {
  return wasm.memory.buffer.byteLength + (zint === null ? 0 : zint.memory.buffer.byteLength);
}
