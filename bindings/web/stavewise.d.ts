// Types of the stavewise package: the barcode font encoder compiled to WebAssembly.

/** Data: a string is sent as its UTF-8 bytes, a Uint8Array as it is. */
export type Data = string | Uint8Array;

/**
 * An option as the command line reads its argument: a string by the same
 * atoi reading ("1", " 1" and "1x" are 1, "on" is 0), an integer as it is
 * (saturated to the 32-bit int range), a boolean as 1 or 0.
 */
export type Option = number | string | boolean;

export interface KeywordOption {
  /** "CheckDigit", "Extended Style", ... as the usage text labels it. */
  readonly name: string;
  /** "0 for Off or 1 for On" */
  readonly help: string;
  /** What the option is when not given. */
  readonly default: number;
}

export interface KeywordInfo {
  /** "EAN13", without suffix; "EAN13_HRT" and "EAN13_ALL" select the other outputs. */
  readonly keyword: string;
  /** The options read after the data, in order. */
  readonly options: readonly KeywordOption[];
  /** The family that draws the font string: "Stavewise EAN". */
  readonly fontFamily: string;
  /** "StavewiseEAN.ttf"; the package has it and its WOFF2 under fonts/. */
  readonly fontFile: string;
  /** The class of stavewise.css that sets the font string: "stavewise-ean". */
  readonly fontClass: string;
  /** The font's em, in font units. */
  readonly unitsPerEm: number;
  /** One module (the narrowest bar), in font units. */
  readonly moduleUnits: number;
  /** The font draws the human-readable digits itself (retail EAN/UPC, the add-ons): no text line goes under it. */
  readonly fontDrawsText: boolean;
  /**
   * The GS1 check (gs1ReasonOf, encodeGs1) reads the keyword's data: UCCEAN, GS1Databar14 and ITF14 always,
   * EAN13, EAN8, UPCA and UPCE where the data gives a check digit. For the others it always gives null.
   */
  readonly gs1Checked: boolean;
  /**
   * libzint encodes the keyword, in the zint module: await loadZint() before encoding it. These are
   * IntelligentMail, GS1DatabarExpanded, GS1DatabarExpandedStacked and GS1DatabarLimited, and the
   * two-dimensional ones (QRCode, MicroQR, DataMatrix, GS1DataMatrix, GS1QRCode, GS1DigitalLinkQR,
   * GS1DigitalLinkDataMatrix, Aztec, PDF417; font "Stavewise Matrix"). Data its symbol cannot carry is
   * refused (InvalidDataError, or Gs1Error for data that is not valid GS1) whatever the variant, never
   * fitted.
   */
  readonly refusesData: boolean;
  /**
   * The font string is several lines joined by line feeds: one per row for GS1DatabarExpandedStacked, one
   * per 4 module rows for the two-dimensional keywords. Set it single-spaced in the font's line box, as
   * the class of stavewise.css does (line-height: 0.5em for Stavewise Matrix), so that the lines touch.
   */
  readonly multiLine: boolean;
}

/** Thrown by the exact variants: the symbol would not carry the data exactly as given. */
export class ExactError extends Error {
  readonly name: 'ExactError';
  /** The line `stavewise --exact` prints, without "stavewise: ", e.g. "EAN13: 14 digits given, 12 or 13 needed". */
  readonly reason: string;
  /** For encodeManyExact: the index of the first value rejected. */
  readonly index?: number;
}

/**
 * What `stavewise KEYWORD DATA OPTION...` prints, without the final line feed:
 * the font string, or with the suffix "_HRT" the human-readable text, or with
 * "_ALL" both on two lines. Options not given take their defaults.
 * @throws Error for an unknown keyword, or one libzint encodes (the two-dimensional ones among them) before
 *   loadZint() has resolved ("... await loadZint() first"); TypeError
 *   for data or options of other types; InvalidDataError or Gs1Error where a keyword that refuses data
 *   (refusesData) refuses it.
 */
export function encode(keyword: string, data: Data, ...options: Option[]): string;

/** As encode, but throws an ExactError where `stavewise --exact` rejects the data. */
export function encodeExact(keyword: string, data: Data, ...options: Option[]): string;

/** The reason `stavewise --exact` would reject the data for, or null when the symbol carries it exactly. */
export function exactReasonOf(keyword: string, data: Data, ...options: Option[]): string | null;

/**
 * Thrown by every variant for a keyword libzint encodes (refusesData) when its symbol cannot carry the
 * data, or an option is out of range.
 */
export class InvalidDataError extends Error {
  readonly name: 'InvalidDataError';
  /** The line `stavewise` prints, without "stavewise: ", e.g. "GS1DatabarLimited: 12 digits given, 13 or 14 needed". */
  readonly reason: string;
  /** For encodeMany, encodeManyExact and encodeColumn: the index of the value refused. */
  readonly index?: number;
}

/** Thrown by encodeGs1, and by every variant for a keyword that refuses data: the data is not valid GS1. */
export class Gs1Error extends Error {
  readonly name: 'Gs1Error';
  /** The line `stavewise --gs1` prints, without "stavewise: ", e.g. "UCCEAN: AI (17): month 13 is not a month". */
  readonly reason: string;
  readonly index?: number;
}

/**
 * Fetches and compiles the zint module (stavewise-zint.wasm, beside stavewise.wasm: libzint's encoders and
 * GS1 rules) if it is not loaded yet. Once it has resolved, every function encodes the keywords libzint
 * encodes (refusesData) as the others; before, they throw. The GS1 functions call it themselves.
 */
export function loadZint(): Promise<void>;

/** The same as loadZint, under the name it had when the module held only the GS1 check. */
export function loadGs1(): Promise<void>;

/** Whether loadZint() has resolved. */
export function zintLoaded(): boolean;

/**
 * The reason `stavewise --gs1` would refuse the data for, or null where it is valid GS1, and for keywords that
 * carry no GS1 data. Loads the zint module on first use.
 */
export function gs1ReasonOf(keyword: string, data: Data, ...options: Option[]): Promise<string | null>;

/** As encode, but rejects with a Gs1Error where `stavewise --gs1` refuses the data. */
export function encodeGs1(keyword: string, data: Data, ...options: Option[]): Promise<string>;

/** encode for each value, with the same keyword and options, in one pass through the module. */
export function encodeMany(keyword: string, values: Iterable<Data>, ...options: Option[]): string[];

/** encodeExact for each value; the ExactError carries the index of the first value rejected. */
export function encodeManyExact(keyword: string, values: Iterable<Data>, ...options: Option[]): string[];

/** Records in the Arrow layout: record i is data[offsets[i] .. offsets[i + 1]). */
export interface Column {
  readonly data: Uint8Array;
  /** count + 1 non-decreasing offsets into data (Arrow's binary or large_binary). */
  readonly offsets: ArrayLike<number> | BigInt64Array | BigUint64Array;
}

/**
 * encode for each record of a column, the outputs returned the same way as
 * bytes (the UTF-8 of each result), with no string made per record.
 * @throws RangeError for offsets that are not count + 1 non-decreasing offsets into the data.
 */
export function encodeColumn(keyword: string, column: Column, ...options: Option[]): { data: Uint8Array; offsets: Int32Array };

/**
 * The keywords (33) in the order the command compares them, the two-dimensional ones included before the
 * zint module is loaded (from a list made from its table when the package was staged).
 */
export function keywords(): readonly KeywordInfo[];

/** The CSS class of stavewise.css for a font file: "StavewiseCode128.ttf" gives "stavewise-code128". */
export function fontClass(fontFile: string): string;

/** The library's version, "MAJOR.MINOR.PATCH". */
export function version(): string;

/** Bytes of WebAssembly memory: it grows only while inputs larger than any before arrive. */
export function memoryBytes(): number;
