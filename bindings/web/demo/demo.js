// The demo page: every keyword, its options as the library lists them, the
// symbol set in its web font at a size chosen by its X-dimension, the font
// string to copy, the symbol as SVG and PNG, and label sheets from pasted
// records; the exact and GS1 checks of the command's --exact and --gs1.
import {
  encode, encodeExact, encodeMany, exactReasonOf, gs1ReasonOf, keywords, loadZint, zintLoaded, ExactError, Gs1Error,
  InvalidDataError,
} from '../stavewise.js';
import { Outlines } from './glyphs.js';

const $ = (id) => document.getElementById(id);
const MM_PER_INCH = 25.4;
const CSS_PX_PER_MM = 96 / MM_PER_INCH;
const format = (value, digits = 3) => String(Number(value.toFixed(digits)));

// How a symbology's size is chosen: X in mm, or for EAN/UPC the
// magnification of GS1's nominal X, with the standard's range. EAN/UPC's
// fonts carry its quiet zones, with the marks that keep them clear.
const RETAIL = {
  unit: '%', term: 'X', label: 'Magnification (%)', nominal: 100, min: 80, max: 200, xAt100: 0.33, quietModules: 0,
  help: '100 % is GS1\'s nominal X of 0.330 mm; GS1 allows 80 % to 200 %.',
  low: 'below 80 %, the smallest GS1 allows for retail symbols',
};
const GENERAL = {
  unit: 'mm', term: 'X', label: 'X (mm)', nominal: 0.33, min: 0.191,
  help: 'X is the narrowest bar. 0.33 mm suits most scanners; 0.19 mm (7.5 mil) is the usual least.',
  low: 'below 0.19 mm (7.5 mil), the least most scanners read',
};
const SIZES = {
  ITF14: {
    unit: 'mm', term: 'X', label: 'X (mm)', nominal: 1.016, min: 0.495, max: 1.016,
    help: 'GS1 for cartons: X 0.495 mm to 1.016 mm, 1.016 mm its target.',
    low: 'below 0.495 mm, the smallest GS1 allows for ITF-14',
  },
  UCCEAN: {
    unit: 'mm', term: 'X', label: 'X (mm)', nominal: 0.495, min: 0.495, max: 1.016,
    help: 'GS1 for logistic labels: X 0.495 mm to 1.016 mm.',
    low: 'below 0.495 mm, the smallest GS1 allows on logistic labels',
  },
  GS1Databar14: {
    unit: 'mm', term: 'X', label: 'X (mm)', nominal: 0.33, min: 0.264, max: 0.66,
    help: 'GS1 for retail: X 0.264 mm to 0.660 mm, 0.330 mm its target.',
    low: 'below 0.264 mm, the smallest GS1 allows for retail symbols',
  },
  // The font's module is POSTNET's bar pitch: USPS asks for 22 bars per inch,
  // 20 to 24 allowed.
  POSTNET: {
    unit: 'mm', term: 'bar pitch', label: 'Bar pitch (mm)', nominal: MM_PER_INCH / 22, min: MM_PER_INCH / 24, max: MM_PER_INCH / 20,
    help: 'USPS: 22 bars per inch (a pitch of 1.155 mm), 20 to 24 allowed.',
    // The font carries USPS's 1/8 in of clear space each side; 10 of its
    // modules would be 10 bar pitches.
    quietModules: 0,
    low: 'more than 24 bars per inch, more than USPS allows', high: 'fewer than 20 bars per inch, fewer than USPS allows',
  },
};
// The two-dimensional symbols: X is a module, a square; each keeps the quiet
// zone its standard asks for on all four sides (Aztec needs none, and gets a
// little white all the same), where its font string does not carry it.
// Chromium sets each line of text on a whole CSS pixel, in print too: lines
// 7.56 px apart land 7 or 8 px apart, with a hairline of white between some
// of them, which breaks a Data Matrix's finder; and with hinting it may round
// glyph advances too. So X is a multiple of half a pixel: a glyph (2 x 4
// modules) is a whole number of pixels each way, the font size a multiple
// of 4 px.
const MATRIX_STEP = MM_PER_INCH / 96 / 2;
const MATRIX = {
  unit: 'mm', term: 'module size', label: 'Module size X (mm)', nominal: 4 * MATRIX_STEP, min: 0.25, step: MATRIX_STEP,
  twoDimensional: true,
  help: `X is one square module; 0.5 mm reads well with a phone camera, below 0.25 mm many imagers fail. It is taken to the nearest multiple of ${format(MATRIX_STEP)} mm (half a CSS pixel), so that the rows print without seams.`,
  low: 'below 0.25 mm, smaller than many imagers read',
};
for (const [keyword, quietModules] of [['QRCode', 4], ['GS1QRCode', 4], ['GS1DigitalLinkQR', 4], ['MicroQR', 2], ['DataMatrix', 1],
                                       ['GS1DataMatrix', 1], ['GS1DigitalLinkDataMatrix', 1], ['Aztec', 2], ['PDF417', 2]])
  SIZES[keyword] = { ...MATRIX, quietModules };
// GS1's retail range, as DataBar-14's, for the DataBar symbols libzint encodes.
SIZES.GS1DatabarExpanded = SIZES.GS1DatabarLimited = SIZES.GS1Databar14;
// Expanded Stacked's rows are lines of its font's line box, 37 X, which
// Chromium places on whole pixels as it does the two-dimensional symbols'
// (at X 0.33 mm, 46 and 47 px apart: a white gap of two thirds of a module
// under one row): X is a multiple of 1/37 px, so that each row is whole pixels.
const STACKED_STEP = MM_PER_INCH / 96 / 37;
SIZES.GS1DatabarExpandedStacked = {
  ...SIZES.GS1DatabarExpanded, step: STACKED_STEP,
  help: `${SIZES.GS1DatabarExpanded.help} It is taken to the nearest multiple of ${format(STACKED_STEP, 4)} mm, so that the rows print without seams.`,
};
// Intelligent Mail's module is its bar pitch too (USPS-B-3200: 20 to 24 bars
// per inch), but its font carries no clear space: USPS asks for 1/8 in each
// side, 2.75 bar pitches at 22 bars per inch.
SIZES.IntelligentMail = { ...SIZES.POSTNET, quietModules: 2.75 };

// What the page offers for each keyword: a name, sample data, the options
// that print the usual symbol, and the group in the list.
const SYMBOLOGIES = {
  EAN13: { name: 'EAN-13', group: 'Retail', sample: '590123412345', options: [1] },
  UPCA: { name: 'UPC-A', group: 'Retail', sample: '03600029145', options: [1] },
  EAN8: { name: 'EAN-8', group: 'Retail', sample: '9638507', options: [1] },
  UPCE: { name: 'UPC-E', group: 'Retail', sample: '0123457', options: [1] },
  EXT2: { name: 'EAN/UPC two-digit add-on', group: 'Retail', sample: '12' },
  EXT5: { name: 'EAN/UPC five-digit add-on', group: 'Retail', sample: '52495' },
  UCCEAN: { name: 'GS1-128', group: 'GS1', sample: '(01)09501101530003(17)270101(10)AB123', options: [1] },
  GS1Databar14: { name: 'GS1 DataBar-14', group: 'GS1', sample: '0950110153000' },
  ITF14: { name: 'ITF-14', group: 'GS1', sample: '1540014128876', options: [1, 0] },
  Code128Auto: { name: 'Code 128', group: 'Code 128', sample: 'Hello 12345678' },
  Code128A: { name: 'Code 128, code set A', group: 'Code 128', sample: 'HELLO 123' },
  Code128B: { name: 'Code 128, code set B', group: 'Code 128', sample: 'Hello, web!' },
  Code128C: { name: 'Code 128, code set C', group: 'Code 128', sample: '12345678' },
  Code39: { name: 'Code 39', group: 'Code 39 and 93', sample: 'CODE 39', options: [0] },
  Code39ASCII: { name: 'Code 39 Full ASCII', group: 'Code 39 and 93', sample: 'Code 39 ascii', options: [0] },
  // Without its check characters Code 93 is not read by the usual decoders.
  Code93: { name: 'Code 93', group: 'Code 39 and 93', sample: 'CODE-93', options: [1] },
  I2of5: { name: 'Interleaved 2 of 5', group: 'Others', sample: '1234567890', options: [0] },
  Industrial2of5: { name: 'Industrial 2 of 5', group: 'Others', sample: '123456', options: [0] },
  Codabar: { name: 'Codabar', group: 'Others', sample: 'A40156B' },
  ModifiedPlessy: { name: 'MSI (Modified Plessey)', group: 'Others', sample: '1234567', options: [1] },
  POSTNET: { name: 'POSTNET', group: 'Others', sample: '555551237' },
  // Encoded by libzint, in the zint module the page loads when one is chosen.
  GS1DatabarExpanded: { name: 'GS1 DataBar Expanded', group: 'GS1', sample: '(01)09501101530003(3103)000123(15)270101' },
  GS1DatabarExpandedStacked: {
    name: 'GS1 DataBar Expanded Stacked', group: 'GS1', sample: '(01)09501101530003(3103)000123(15)270101', options: [4],
  },
  GS1DatabarLimited: { name: 'GS1 DataBar Limited', group: 'GS1', sample: '1501234567890' },
  IntelligentMail: { name: 'USPS Intelligent Mail', group: 'Others', sample: '01234567094987654321-01234567891' },
  // Two-dimensional, in the zint module too.
  QRCode: { name: 'QR Code', group: 'Two-dimensional', sample: 'https://example.com/stavewise' },
  MicroQR: { name: 'Micro QR Code', group: 'Two-dimensional', sample: '0123456789' },
  DataMatrix: { name: 'Data Matrix', group: 'Two-dimensional', sample: 'Stavewise 2D' },
  GS1DataMatrix: { name: 'GS1 DataMatrix', group: 'Two-dimensional', sample: '(01)09506000134352(17)271231(10)ABC' },
  GS1QRCode: { name: 'GS1 QR Code', group: 'Two-dimensional', sample: '(01)09506000134352(17)271231(10)ABC' },
  GS1DigitalLinkQR: {
    name: 'GS1 Digital Link QR Code', group: 'Two-dimensional', sample: 'https://id.gs1.org/01/09506000134352/10/ABC?17=271231',
  },
  GS1DigitalLinkDataMatrix: {
    name: 'GS1 Digital Link Data Matrix', group: 'Two-dimensional', sample: 'https://id.gs1.org/01/09506000134352/10/ABC?17=271231',
  },
  Aztec: { name: 'Aztec Code', group: 'Two-dimensional', sample: 'Stavewise Aztec 42' },
  PDF417: { name: 'PDF417', group: 'Two-dimensional', sample: 'Stavewise PDF417 42' },
};
const GROUPS = ['Retail', 'GS1', 'Code 128', 'Code 39 and 93', 'Two-dimensional', 'Others'];

// Label sheets: page and label sizes, margins and pitch in mm.
const PRESETS = [
  { id: 'a4-21', name: 'A4: 3 × 7 labels of 63.5 × 38.1 mm', page: '210x297', across: 3, down: 7,
    width: 63.5, height: 38.1, top: 15.15, left: 7.21, pitchX: 66.04, pitchY: 38.1 },
  { id: 'letter-30', name: 'US Letter: 3 × 10 labels of 66.7 × 25.4 mm (2⅝ × 1 in)', page: '215.9x279.4', across: 3, down: 10,
    width: 66.675, height: 25.4, top: 12.7, left: 4.7625, pitchX: 69.85, pitchY: 25.4 },
  { id: 'a4-8', name: 'A4: 2 × 4 labels of 99.1 × 67.7 mm', page: '210x297', across: 2, down: 4,
    width: 99.1, height: 67.7, top: 13.1, left: 4.65, pitchX: 101.6, pitchY: 67.7 },
  { id: 'custom', name: 'Custom' },
];
// A label's clear border, kept free of the symbol: label cutting drifts.
const LABEL_PADDING = 1.5;
// The human-readable line: about 9 X tall, within what stays readable and
// looks right under the bars, and never wider than the bars. GS1's element
// strings under a two-dimensional symbol keep their size however wide they
// are, at most 3 mm (digits 2.2 mm tall), which three of them under a QR Code
// at the default module size leave room for on a 38.1 mm label.
const CAPTION_X = 9;
const CAPTION_MM = [2, 3.5];
const ELEMENT_STRINGS_MM = [2, 3];
const CAPTION_FONT = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
// Every symbol has at least 10 modules of white each side: the fonts carry
// it where their start and stop glyphs stand alone, the others get padding.
// Above the bars, a little white keeps them off the edge of a picture.
const QUIET_MODULES = 10;
const TOP_MODULES = 2;
// The add-ons' fonts carry no quiet zone: standing alone, each gets one.
SIZES.EXT2 = SIZES.EXT5 = { ...RETAIL, quietModules: QUIET_MODULES };

// What the GS1 check reads, as the page says it beside the check box.
const GS1_HELP = {
  GS1: 'It reads the data as GS1 defines it: each AI\'s length, characters and check digit, dates, country and '
    + 'currency codes, and which AIs go together.',
  Retail: 'It reads the check digit, where the data gives one.',
};

const byKeyword = new Map(keywords().map((info) => [info.keyword, info]));
const offered = (keyword) => SYMBOLOGIES[keyword] ?? { name: keyword, group: 'Others', sample: '' };
const sizeRule = (keyword) => SIZES[keyword] ?? (byKeyword.get(keyword).fontDrawsText ? RETAIL : GENERAL);

// The TrueType files the keywords' fonts are, read once: their outlines make
// the SVG and PNG and give each symbol's width. The one-file page carries them
// here; elsewhere they are fetched from beside the style sheet.
const EMBEDDED_FONTS = {};
const outlines = new Map();
async function loadOutlines() {
  const files = [...new Set(keywords().map((info) => info.fontFile))];
  await Promise.all(files.map(async (file) => {
    let bytes;
    if (EMBEDDED_FONTS[file]) bytes = Uint8Array.from(atob(EMBEDDED_FONTS[file]), (c) => c.charCodeAt(0));
    else {
      const response = await fetch(new URL(`../fonts/${file}`, import.meta.url));
      if (!response.ok) throw new Error(`cannot load ${file}: HTTP ${response.status}`);
      bytes = new Uint8Array(await response.arrayBuffer());
    }
    outlines.set(file, new Outlines(bytes));
  }));
}

// ---------------------------------------------------------------- sizes

// The X-dimension a size stands for, in mm.
function xOf(rule, value) {
  return rule.unit === '%' ? (value / 100) * rule.xAt100 : value;
}

// A symbol's geometry, in font units and mm: its layout, the white added each
// side for the quiet zone, the human-readable lines and their size, and the
// whole box.
function geometry(info, font, text, xMm) {
  const face = outlines.get(info.fontFile);
  const layout = face.layout(font);
  const unitsPerMm = info.moduleUnits / xMm;
  const rule = sizeRule(info.keyword);
  const quiet = (rule.quietModules ?? QUIET_MODULES) * info.moduleUnits;
  let padLeft = Math.max(0, quiet - layout.inkLeft);
  let padRight = Math.max(0, quiet - (layout.advance - layout.inkRight));
  const inkWidth = layout.inkRight - layout.inkLeft;
  // A stacked symbol's rows are lines a line box apart (glyphs.js).
  const lineHeight = layout.lines * (face.ascent - face.descent);
  // A two-dimensional symbol's quiet zone is above and below it too, and its
  // text lines go under that.
  const padTop = rule.twoDimensional ? Math.max(0, quiet - layout.inkTop) : TOP_MODULES * info.moduleUnits;
  const padBottom = rule.twoDimensional ? Math.max(0, quiet - (lineHeight - layout.inkBottom)) : 0;
  const lines = captionLines(info, rule, text);
  let caption = 0;
  let captionWidth = 0;
  if (lines.length > 0) {
    const [least, most] = rule.twoDimensional ? ELEMENT_STRINGS_MM : CAPTION_MM;
    const wanted = Math.min(most, Math.max(least, CAPTION_X * xMm)) * unitsPerMm;
    const perUnit = Math.max(...lines.map(textWidth));
    // A line under bars stays within them; the element strings keep their
    // size, as GS1 asks them legible, and widen the figure where they must.
    caption = rule.twoDimensional ? wanted : Math.min(wanted, (0.98 * inkWidth) / perUnit);
    captionWidth = caption * perUnit;
  }
  // Half an em of white beside the widest line, the symbol centred above it
  // (by whole font units, which keep the SVG's path short).
  const textRoom = captionWidth + (rule.twoDimensional ? caption : 0);
  const wider = Math.ceil((textRoom - (padLeft + layout.advance + padRight)) / 2);
  if (wider > 0) padLeft += wider, padRight += wider;
  const width = padLeft + layout.advance + padRight;
  const height = padTop + lineHeight + padBottom + 1.25 * caption * lines.length;
  return {
    face, layout, padLeft, padRight, padTop, padBottom, caption, captionWidth, lines, width, height, lineHeight, unitsPerMm,
    fontSizeMm: (xMm * info.unitsPerEm) / info.moduleUnits,
    widthMm: width / unitsPerMm, heightMm: height / unitsPerMm, textWidthMm: textRoom / unitsPerMm,
  };
}

// The human-readable lines under a symbol. The retail EAN/UPC fonts and the
// add-ons draw their digits themselves. A two-dimensional symbol's text (a
// URI, any text) is read from the symbol, but GS1 asks for the human-readable
// interpretation of its own (GS1 DataMatrix, GS1 QR Code, Digital Link) near
// the symbol: the element strings, one a line. The library reads each "(" of
// that text as the start of an element string (and refuses data where one
// is not), so the lines break there and never inside one.
function captionLines(info, rule, text) {
  if (info.fontDrawsText || text === '') return [];
  if (!rule.twoDimensional) return [text];
  return info.gs1Checked ? text.split(/(?=\()/) : [];
}

let measure;
// The width of a text at font size 1 in the human-readable font.
function textWidth(text) {
  measure ??= document.createElement('canvas').getContext('2d');
  measure.font = `100px ${CAPTION_FONT}`;
  return Math.max(measure.measureText(text).width / 100, 1e-6);
}

// ---------------------------------------------------------------- the symbol

// "0 for Off or 1 for On" offers a choice of the two; other help, a number.
function optionControl(option, index, value) {
  const id = `option-${index + 1}`;
  const field = document.createElement('div');
  field.className = 'field';
  const label = document.createElement('label');
  label.htmlFor = id;
  label.textContent = option.name;
  const choices = option.help.match(/^0 for (.+) or 1 for (.+)$/);
  let control;
  if (choices) {
    control = document.createElement('select');
    [choices[1], choices[2]].forEach((text, v) => control.add(new Option(text, String(v))));
  } else {
    control = document.createElement('input');
    control.type = 'number';
    control.step = '1';
    control.setAttribute('aria-description', option.help);
  }
  control.id = id;
  control.value = String(value);
  control.dataset.option = String(index);
  field.append(label, control);
  return field;
}

function showOptions(info) {
  const fieldset = $('options');
  fieldset.querySelectorAll('.field').forEach((field) => field.remove());
  $('no-options').hidden = info.options.length > 0;
  const defaults = offered(info.keyword).options ?? [];
  info.options.forEach((option, i) => fieldset.append(optionControl(option, i, defaults[i] ?? option.default)));
}

const chosenOptions = () => [...$('options').querySelectorAll('[data-option]')].map((control) => control.value);

let previous = { sample: null, sizeRule: null };

// A new symbology: its options; its sample where the field still holds the
// last one (or nothing); its nominal size where the size is still the last
// default or is in another unit.
function chooseSymbology() {
  const info = byKeyword.get($('keyword').value);
  showOptions(info);
  const data = $('data');
  if (data.value === '' || data.value === previous.sample) data.value = offered(info.keyword).sample;
  const rule = sizeRule(info.keyword);
  const size = $('size');
  const old = previous.sizeRule;
  if (!old || old.unit !== rule.unit || size.value === format(old.nominal)) size.value = format(rule.nominal);
  $('size-label').textContent = rule.label;
  $('size-help').textContent = rule.help;
  previous = { sample: offered(info.keyword).sample, sizeRule: rule };
  $('gs1-field').hidden = !gs1Offered(info);
  $('gs1-help').textContent = GS1_HELP[offered(info.keyword).group] ?? '';
  if (!gs1Set) $('gs1').checked = gs1ByDefault(info);
}

// The GS1 check starts on for the GS1 symbologies, whose data is GS1's by
// definition, and off for retail EAN/UPC, where it reads only a check digit
// the data may give, as the data-changed notice already reports; once the
// box is set by hand it stays as set.
let gs1Set = false;
const gs1ByDefault = (info) => offered(info.keyword).group === 'GS1';
// The symbologies libzint encodes run the check always, as the command does:
// no box for them.
const gs1Offered = (info) => info.gs1Checked && !info.refusesData;
const gs1On = (info) => gs1Offered(info) && $('gs1').checked;

// The GS1 check is a second WebAssembly module, fetched on the first check.
// Until it has answered once the page says it is loading; where it cannot be
// loaded, nothing is shown unchecked (the command exits without printing).
let gs1Loaded = false;
async function gs1Reasons(info, values, options) {
  const reasons = await Promise.all(values.map((value) => gs1ReasonOf(info.keyword, value, ...options)));
  gs1Loaded = true;
  return reasons;
}
const gs1Failure = (error) => `The GS1 check could not be loaded (${error.message}): nothing is shown unchecked.`;

// The symbologies libzint encodes (refusesData) are in the same module,
// fetched when one is first chosen; it refuses the data their symbol cannot
// carry, and the page shows such data as refused, never as a symbol.
async function zintReady(info, say) {
  if (!info.refusesData || zintLoaded()) return true;
  say(`Loading libzint for ${offered(info.keyword).name}…`);
  try {
    await loadZint();
    return true;
  } catch (error) {
    say(`libzint could not be loaded (${error.message}): ${offered(info.keyword).name} needs it.`);
    return false;
  }
}
const refusedError = (error) => error instanceof InvalidDataError || error instanceof Gs1Error;
// The reason the keyword refuses the data, or null.
function refusalOf(info, value, options) {
  if (!info.refusesData) return null;
  try {
    encode(info.keyword, value, ...options);
    return null;
  } catch (error) {
    if (!refusedError(error)) throw error;
    return error.reason;
  }
}

// While a check is on its way the page is busy (html[data-busy]), and what an
// older call finds on its return is dropped: only the latest call shows.
let busy = 0;
function tracked(run) {
  let ticket = 0;
  return async () => {
    const mine = ++ticket;
    if (busy++ === 0) document.documentElement.dataset.busy = 'true';
    try {
      await run(() => mine === ticket);
    } finally {
      if (--busy === 0) delete document.documentElement.dataset.busy;
    }
  };
}

// The size typed, checked: the X it gives, or why there is none; and a warning
// outside the standard's range.
function chosenSize(rule) {
  const value = Number($('size').value);
  if ($('size').value.trim() === '' || !Number.isFinite(value) || value <= 0)
    return { error: `Enter the size: ${rule.label.toLowerCase()}, a number above 0.` };
  const x = rule.step ? Math.max(1, Math.round(xOf(rule, value) / rule.step)) * rule.step : xOf(rule, value);
  if (x < 0.05 || x > 5) return { error: 'Enter a size that gives an X between 0.05 mm and 5 mm.' };
  const unit = rule.unit === '%' ? ' %' : ' mm';
  let warning = '';
  if (value < rule.min - 1e-9) warning = `${format(value)}${unit} is ${rule.low}: the symbol may not scan.`;
  else if (rule.max !== undefined && value > rule.max + 1e-9)
    warning = `${format(value)}${unit} is ${rule.high ?? `above ${format(rule.max)}${unit}, the largest the standard allows`}.`;
  return { x, warning };
}

// The symbol on show, for the buttons; null while there is none.
let current = null;

function showNothing(message) {
  current = null;
  $('result').hidden = true;
  $('message').textContent = message;
}

// Sets a symbol figure: the font string in the keyword's web font, the
// quiet-zone padding, the human-readable line, all in em of the symbol's font
// size (set by the caller), so the figure scales as a whole.
function fillFigure(figure, info, font, text, geo) {
  const em = (units) => `${units / geo.face.unitsPerEm}em`;
  const symbol = figure.querySelector('[role="img"]');
  symbol.className = `bars ${info.fontClass}`;
  symbol.textContent = font;
  symbol.style.padding = `${em(geo.padTop)} ${em(geo.padRight)} ${em(geo.padBottom)} ${em(geo.padLeft)}`;
  symbol.style.width = em(geo.width);
  // A stacked symbol's rows touch: each line exactly the font's line box
  // (its ascent, 37 X for DataBar Expanded and 4 X for the two-dimensional
  // symbols' glyphs, with no descent or line gap), set here rather than left
  // to the browser's reading of "normal".
  symbol.style.lineHeight = info.multiLine ? em(geo.face.ascent - geo.face.descent) : '';
  symbol.setAttribute('aria-label', `${offered(info.keyword).name} barcode: ${text}`);
  const caption = figure.querySelector('figcaption');
  // Hidden, it holds the whole text all the same, for what reads the page.
  caption.textContent = geo.lines.length > 0 ? geo.lines.join('\n') : text;
  caption.hidden = geo.lines.length === 0;
  caption.style.fontFamily = CAPTION_FONT;
  caption.style.fontSize = em(geo.caption);
}

function shellWord(word) {
  return /^[A-Za-z0-9_.,:/@%+=-]+$/.test(word) ? word : `'${word.replace(/'/g, "'\\''")}'`;
}

// The symbol for the fields' data, after the checks that are on: --exact's,
// then --gs1's, as the command runs them.
const render = tracked(async (latest) => {
  const info = byKeyword.get($('keyword').value);
  const data = $('data').value;
  const options = chosenOptions();
  const exact = $('exact').checked;
  const gs1 = gs1On(info);
  const rule = sizeRule(info.keyword);
  const size = chosenSize(rule);
  $('size-warning').textContent = size.warning ?? '';
  $('size-warning').hidden = !size.warning;
  if (size.error) return showNothing(size.error);
  if (data === '') return showNothing('Type the data to encode.');
  if (!(await zintReady(info, (message) => latest() && showNothing(message))) || !latest()) return;
  let font;
  try {
    font = (exact ? encodeExact : encode)(info.keyword, data, ...options);
  } catch (error) {
    if (refusedError(error)) return showNothing(`Refused: ${error.reason}.`);
    if (!(error instanceof ExactError)) throw error;
    return showNothing(`Not encoded: ${error.reason}.`);
  }
  if (gs1) {
    if (!gs1Loaded) showNothing('Loading the GS1 check…');
    let reason;
    try {
      [reason] = await gs1Reasons(info, [data], options);
    } catch (error) {
      if (latest()) showNothing(gs1Failure(error));
      return;
    }
    if (!latest()) return;
    if (reason !== null) return showNothing(`Not encoded: ${reason}.`);
  }
  const text = encode(`${info.keyword}_HRT`, data, ...options);
  const geo = geometry(info, font, text, size.x);
  fillFigure($('symbol-figure'), info, font, text, geo);
  current = { info, data, options, font, text, geo, x: size.x };

  // With exact mode off, the symbol may carry other data than typed: say so,
  // and what it carries, with the reason --exact would give.
  const reason = exact ? null : exactReasonOf(info.keyword, data, ...options);
  $('changed').hidden = reason === null;
  $('changed-text').textContent = reason === null ? '' : `The symbol carries ${JSON.stringify(text)}, not what was typed: ${reason}.`;
  $('symbol').setAttribute('aria-label', `${$('symbol').getAttribute('aria-label')}${reason === null ? '' : ' (data changed)'}`);

  $('font-string').value = font;
  $('font-string').rows = font.split('\n').length;
  $('font-name').textContent = `${info.fontFamily} at ${format(geo.fontSizeMm * (72 / MM_PER_INCH), 2)} pt`;
  const flags = [...(exact ? ['--exact'] : []), ...(gs1 ? ['--gs1'] : [])];
  $('command').textContent = ['stavewise', ...flags, info.keyword, data, ...options].map(shellWord).join(' ');
  $('copy-status').textContent = '';
  $('message').textContent = '';
  $('result').hidden = false;
  fitPreview();
});

// On screen the symbol is shrunk to fit a narrow window, and says so; printed
// and downloaded, it has its true size.
function fitPreview() {
  if (!current) return;
  const { geo, x, info } = current;
  const rule = sizeRule(info.keyword);
  const figure = $('symbol-figure');
  const preview = $('preview');
  const room = preview.clientWidth - parseFloat(getComputedStyle(preview).paddingLeft) * 2;
  const scale = Math.min(1, room / (geo.widthMm * CSS_PX_PER_MM));
  figure.style.setProperty('--true-size', `${geo.fontSizeMm}mm`);
  figure.style.setProperty('--shown-size', `${geo.fontSizeMm * scale}mm`);
  const shown = scale < 1 ? ` Shown at ${Math.floor(scale * 100)} % to fit the screen.` : '';
  $('symbol-size').textContent =
    `${format(geo.widthMm, 1)} × ${format(geo.heightMm, 1)} mm at ${rule.term} ${format(x)} mm, quiet zones included.${shown}`;
}

// ---------------------------------------------------------------- downloads

function escapeXml(text) {
  return text.replace(/[<>&"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;' })[c]);
}

// Where each human-readable line is drawn, in font units: as the figure sets
// them, a block centred under the symbol's quiet zone, each line from its
// left end, a line box of 1.25 em apart, its baseline 1 em down that box.
function captionPlaces(geo) {
  const left = (geo.width - geo.captionWidth) / 2;
  const top = geo.padTop + geo.lineHeight + geo.padBottom;
  return geo.lines.map((line, i) => ({ line, x: left, y: top + geo.caption * (1 + 1.25 * i), width: geo.caption * textWidth(line) }));
}

// The symbol as outlines in a white box of its true size: it draws the same
// in every program, with or without the fonts.
function symbolSvg({ info, text, geo }) {
  const { width, height, unitsPerMm } = geo;
  const path = geo.face.pathData(geo.layout, geo.padLeft, geo.padTop);
  const parts = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${format(width / unitsPerMm, 4)}mm" height="${format(height / unitsPerMm, 4)}mm" viewBox="0 0 ${format(width)} ${format(height)}">`,
    `<title>${escapeXml(`${offered(info.keyword).name}: ${text}`)}</title>`,
    `<rect width="${format(width)}" height="${format(height)}" fill="#fff"/>`,
    `<path fill="#000" d="${path}"/>`,
  ];
  for (const { line, x, y, width: length } of captionPlaces(geo))
    parts.push(`<text x="${format(x)}" y="${format(y)}" font-family="${escapeXml(CAPTION_FONT)}" font-size="${format(geo.caption)}" textLength="${format(length)}" lengthAdjust="spacingAndGlyphs" fill="#000">${escapeXml(line)}</text>`);
  parts.push('</svg>');
  return parts.join('\n') + '\n';
}

// The same picture on a canvas, with a whole number of pixels to the module
// (about 600 dpi), so that every bar has sharp edges; the PNG says its
// resolution, so it prints at its true size.
async function symbolPng({ geo, x }) {
  const pixelsPerModule = Math.max(2, Math.round((x / MM_PER_INCH) * 600));
  const scale = pixelsPerModule / (geo.unitsPerMm * x);
  const canvas = document.createElement('canvas');
  canvas.width = Math.ceil(geo.width * scale);
  canvas.height = Math.ceil(geo.height * scale);
  const context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.setTransform(scale, 0, 0, scale, 0, 0);
  context.fillStyle = '#000';
  context.fill(new Path2D(geo.face.pathData(geo.layout, geo.padLeft, geo.padTop)));
  context.font = `${geo.caption}px ${CAPTION_FONT}`;
  for (const { line, x, y, width } of captionPlaces(geo)) context.fillText(line, x, y, width);
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  const pixelsPerMetre = Math.round((pixelsPerModule / x) * 1000);
  return withResolution(new Uint8Array(await blob.arrayBuffer()), pixelsPerMetre);
}

let crcTable;
function crc32(bytes) {
  crcTable ??= Uint32Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });
  let crc = 0xffffffff;
  for (const b of bytes) crc = crcTable[(crc ^ b) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// A pHYs chunk after the IHDR chunk (which ends at byte 33), in pixels per metre.
function withResolution(png, pixelsPerMetre) {
  const chunk = new Uint8Array(21);
  const view = new DataView(chunk.buffer);
  view.setUint32(0, 9);
  chunk.set([0x70, 0x48, 0x59, 0x73], 4); // "pHYs"
  view.setUint32(8, pixelsPerMetre);
  view.setUint32(12, pixelsPerMetre);
  chunk[16] = 1; // the unit is the metre
  view.setUint32(17, crc32(chunk.subarray(4, 17)));
  const out = new Uint8Array(png.length + chunk.length);
  out.set(png.subarray(0, 33));
  out.set(chunk, 33);
  out.set(png.subarray(33), 33 + chunk.length);
  return out;
}

function fileName(extension) {
  const { info, text } = current;
  const stem = text.replace(/[^A-Za-z0-9]+/g, '-').replace(/^-|-$/g, '').slice(0, 40) || 'symbol';
  return `${info.keyword}-${stem}.${extension}`;
}

function save(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

async function copyFontString() {
  if (!current) return;
  const { font } = current;
  try {
    await navigator.clipboard.writeText(font);
  } catch {
    // Without the clipboard API (an insecure origin, a file: page), the
    // selection is copied the old way.
    $('font-string').select();
    if (!document.execCommand('copy')) {
      $('copy-status').textContent = 'Select the font string and copy it.';
      return;
    }
  }
  $('copy-status').textContent = 'Copied.';
}

// ---------------------------------------------------------------- label sheets

// RFC 4180 fields: quotes around a field may hold commas, line breaks and
// doubled quotes.
function csvRows(textIn) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < textIn.length; i++) {
    const c = textIn[i];
    if (quoted) {
      if (c === '"' && textIn[i + 1] === '"') field += textIn[++i];
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') row.push(field), (field = '');
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && textIn[i + 1] === '\n') i++;
      row.push(field), rows.push(row), (row = []), (field = '');
    } else field += c;
  }
  if (field !== '' || row.length > 0) row.push(field), rows.push(row);
  return rows;
}

// The records with their line numbers (1 is the first line of the text);
// blank ones make no label.
function records() {
  const textIn = $('records').value;
  let rows = $('csv').checked
    ? csvRows(textIn).map((row) => row[Math.max(1, Number($('column').value) || 1) - 1] ?? '')
    : textIn.split(/\r?\n/);
  let line = 1;
  if ($('header').checked) rows = rows.slice(1), (line = 2);
  return rows.map((value, i) => ({ value, line: line + i })).filter(({ value }) => value.trim() !== '');
}

const SHEET_FIELDS = {
  across: 'across', down: 'down', width: 'label-width', height: 'label-height',
  top: 'margin-top', left: 'margin-left', pitchX: 'pitch-x', pitchY: 'pitch-y',
};

function choosePreset() {
  const preset = PRESETS.find((p) => p.id === $('preset').value);
  if (!preset.page) return;
  $('page-size').value = preset.page;
  for (const [key, id] of Object.entries(SHEET_FIELDS)) $(id).value = String(preset[key]);
}

// The sheet as typed, checked: every label on the paper, none over the next.
function sheetLayout() {
  const [pageWidth, pageHeight] = $('page-size').value.split('x').map(Number);
  const sheet = { pageWidth, pageHeight };
  for (const [key, id] of Object.entries(SHEET_FIELDS)) {
    const text = $(id).value.trim();
    const value = Number(text);
    const name = $(id).labels[0].textContent.toLowerCase();
    if (text === '' || !Number.isFinite(value) || value < 0) return { error: `Enter the ${name}: a number, 0 or more.` };
    if (['across', 'down'].includes(key) && (!Number.isInteger(value) || value < 1))
      return { error: `Enter the ${name}: a whole number, 1 or more.` };
    if (['width', 'height'].includes(key) && value <= 0) return { error: `Enter the ${name}: a number above 0.` };
    sheet[key] = value;
  }
  const slack = 0.01;
  if (sheet.across > 1 && sheet.pitchX < sheet.width - slack)
    return { error: `The across pitch (${sheet.pitchX} mm) is less than the label width (${sheet.width} mm): labels would overlap.` };
  if (sheet.down > 1 && sheet.pitchY < sheet.height - slack)
    return { error: `The down pitch (${sheet.pitchY} mm) is less than the label height (${sheet.height} mm): labels would overlap.` };
  const right = sheet.left + (sheet.across - 1) * sheet.pitchX + sheet.width;
  const bottom = sheet.top + (sheet.down - 1) * sheet.pitchY + sheet.height;
  if (right > pageWidth + slack)
    return { error: `The labels reach ${format(right, 2)} mm across, past the paper's ${pageWidth} mm.` };
  if (bottom > pageHeight + slack)
    return { error: `The labels reach ${format(bottom, 2)} mm down, past the paper's ${pageHeight} mm.` };
  const perSheet = sheet.across * sheet.down;
  const start = Number($('start').value);
  if (!Number.isInteger(start) || start < 1 || start > perSheet)
    return { error: `Enter the label to start at: 1 to ${perSheet}.` };
  sheet.start = start;
  return sheet;
}

function listItem(record, text) {
  const item = document.createElement('li');
  item.value = record.line;
  item.textContent = text;
  return item;
}

// What the last lay-out printed: null when nothing may be printed.
let laidOut = null;

function clearSheet(message) {
  laidOut = null;
  $('sheet').replaceChildren();
  $('labels-message').textContent = message;
  $('labels-summary').textContent = '';
  $('refused-block').hidden = true;
  $('changed-block').hidden = true;
  $('print-labels').disabled = true;
}

const layOutLabels = tracked(async (latest) => {
  const info = byKeyword.get($('keyword').value);
  const options = chosenOptions();
  const exact = $('exact').checked;
  const gs1 = gs1On(info);
  const size = chosenSize(sizeRule(info.keyword));
  if (size.error) return clearSheet(size.error);
  const sheet = sheetLayout();
  if (sheet.error) return clearSheet(sheet.error);
  const all = records();
  if (all.length === 0) return clearSheet('No records to lay out.');

  // Every record's verdicts, as the command's batch mode gives them: in exact
  // mode a record --exact refuses is listed with its reason and left off,
  // then one the GS1 check refuses; of the others, each label whose symbol
  // carries other data says so.
  if (!(await zintReady(info, (message) => latest() && clearSheet(message))) || !latest()) return;
  const changes = all.map((record) => exactReasonOf(info.keyword, record.value, ...options));
  let faults = all.map((record) => refusalOf(info, record.value, options));
  if (gs1) {
    if (!gs1Loaded) clearSheet('Loading the GS1 check…');
    try {
      faults = await gs1Reasons(info, all.map((r) => r.value), options);
    } catch (error) {
      if (latest()) clearSheet(gs1Failure(error));
      return;
    }
    if (!latest()) return;
  }
  const verdicts = all.map((record, i) => ({
    ...record, reason: changes[i], refusal: (exact ? changes[i] : null) ?? faults[i],
  }));
  const printed = verdicts.filter((r) => r.refusal === null);
  const refused = verdicts.filter((r) => r.refusal !== null);
  const fonts = encodeMany(info.keyword, printed.map((r) => r.value), ...options);
  const texts = encodeMany(`${info.keyword}_HRT`, printed.map((r) => r.value), ...options);
  const geos = fonts.map((font, i) => geometry(info, font, texts[i], size.x));

  clearSheet('');
  $('refused-list').replaceChildren(...refused.map((r) => listItem(r, `${JSON.stringify(r.value)}: ${r.refusal}.`)));
  $('refused-block').hidden = refused.length === 0;
  const changed = printed.map((r, i) => ({ ...r, text: texts[i] })).filter((r) => r.reason !== null);
  $('changed-list').replaceChildren(
    ...changed.map((r) => listItem(r, `${JSON.stringify(r.value)} is printed as ${JSON.stringify(r.text)}: ${r.reason}.`)));
  $('changed-block').hidden = changed.length === 0;
  if (printed.length === 0) {
    $('labels-message').textContent = 'Every record was refused: nothing to print.';
    return;
  }

  // A symbol too large for its label would be cut off, and cut bars do not scan.
  const innerWidth = sheet.width - 2 * LABEL_PADDING;
  const innerHeight = sheet.height - 2 * LABEL_PADDING;
  const widest = geos.reduce((most, g) => Math.max(most, g.widthMm), 0);
  const tallest = geos.reduce((most, g) => Math.max(most, g.heightMm), 0);
  if (widest > innerWidth || tallest > innerHeight) {
    // Where GS1's element strings are what is too wide, smaller symbols would
    // not help (a line under bars is never wider than they are).
    const text = sizeRule(info.keyword).twoDimensional && geos.some((g) => g.textWidthMm > innerWidth);
    $('labels-message').textContent =
      `At ${sizeRule(info.keyword).term} ${format(size.x)} mm the symbols ${text ? 'with their text lines ' : ''}need up to ` +
      `${format(widest, 1)} × ${format(tallest, 1)} mm, more than the ${format(innerWidth, 1)} × ${format(innerHeight, 1)} mm ` +
      `a label has inside its ${LABEL_PADDING} mm border: ${text ? 'the text does not fit; choose larger labels or fewer or shorter element strings.' : 'choose a smaller size, larger labels or shorter data.'}`;
    $('print-labels').disabled = true;
    return;
  }

  const perSheet = sheet.across * sheet.down;
  const pages = [];
  printed.forEach((record, i) => {
    const slot = sheet.start - 1 + i;
    const pageIndex = Math.floor(slot / perSheet);
    if (!pages[pageIndex]) {
      const page = document.createElement('div');
      page.className = 'page';
      page.style.width = `${sheet.pageWidth}mm`;
      page.style.height = `${sheet.pageHeight}mm`;
      pages[pageIndex] = page;
    }
    const within = slot % perSheet;
    const label = document.createElement('div');
    label.className = 'label';
    label.style.left = `${sheet.left + (within % sheet.across) * sheet.pitchX}mm`;
    label.style.top = `${sheet.top + Math.floor(within / sheet.across) * sheet.pitchY}mm`;
    label.style.width = `${sheet.width}mm`;
    label.style.height = `${sheet.height}mm`;
    label.dataset.line = String(record.line);
    const figure = document.createElement('figure');
    figure.className = 'symbol-figure';
    figure.style.setProperty('--true-size', `${geos[i].fontSizeMm}mm`);
    const symbol = document.createElement('div');
    symbol.setAttribute('role', 'img');
    figure.append(symbol, document.createElement('figcaption'));
    fillFigure(figure, info, fonts[i], texts[i], geos[i]);
    label.append(figure);
    if (record.reason !== null) {
      label.classList.add('changed');
      const flag = document.createElement('span');
      flag.className = 'label-flag';
      flag.textContent = 'data changed';
      flag.title = record.reason;
      label.append(flag);
    }
    pages[pageIndex].append(label);
  });
  const sheetElement = $('sheet');
  sheetElement.replaceChildren(...pages.filter(Boolean));
  sheetElement.style.setProperty('--page-width', `${sheet.pageWidth}mm`);
  fitSheet();
  const sheets = pages.length;
  $('labels-summary').textContent =
    `${printed.length} label${printed.length === 1 ? '' : 's'} on ${sheets} sheet${sheets === 1 ? '' : 's'}` +
    (sheet.start > 1 ? `, the first sheet from label ${sheet.start}` : '') +
    (refused.length > 0 ? `; ${refused.length} refused` : '') +
    (changed.length > 0 ? `; ${changed.length} with changed data` : '') + '.';
  laidOut = sheet;
  $('print-labels').disabled = false;
});

// The sheet preview shrunk to the window's width (print has no zoom).
function fitSheet() {
  const page = $('sheet').querySelector('.page');
  if (!page) return;
  const padding = parseFloat(getComputedStyle($('sheet')).paddingLeft) * 2;
  const room = $('sheet').clientWidth - padding;
  const width = parseFloat(page.style.width) * CSS_PX_PER_MM;
  $('sheet').style.setProperty('--preview-zoom', String(Math.min(1, room / width)));
}

// ---------------------------------------------------------------- printing

// Printing one view hides the other; label sheets print on paper of their
// size with no margin of the browser's own.
function printView(view) {
  const style = $('page-style');
  style.textContent = view === 'print-labels'
    ? `@page { size: ${laidOut.pageWidth}mm ${laidOut.pageHeight}mm; margin: 0; }`
    : '@page { margin: 15mm; }';
  document.body.classList.remove('print-symbol', 'print-labels');
  document.body.classList.add(view);
  window.addEventListener('afterprint', () => document.body.classList.remove(view), { once: true });
  window.print();
}

// ---------------------------------------------------------------- start

function fillSymbologies() {
  const select = $('keyword');
  for (const group of GROUPS) {
    const optgroup = document.createElement('optgroup');
    optgroup.label = group;
    for (const info of keywords())
      if (offered(info.keyword).group === group)
        optgroup.append(new Option(`${offered(info.keyword).name} (${info.keyword})`, info.keyword));
    if (optgroup.children.length > 0) select.append(optgroup);
  }
}

async function start() {
  await loadOutlines();
  fillSymbologies();
  for (const preset of PRESETS) $('preset').add(new Option(preset.name, preset.id));
  $('keyword').value = 'EAN13';
  chooseSymbology();
  choosePreset();

  const both = () => (render(), layOutLabels());
  $('keyword').addEventListener('change', () => (chooseSymbology(), both()));
  // The data is the one field the label sheet does not read; the symbology
  // has its change handler.
  $('symbol-form').addEventListener('input', (event) => {
    if (event.target.id === 'data') render();
    else if (event.target.id !== 'keyword') both();
  });
  $('symbol-form').addEventListener('submit', (event) => event.preventDefault());
  $('gs1').addEventListener('change', () => (gs1Set = true));
  $('copy').addEventListener('click', copyFontString);
  $('download-svg').addEventListener('click', () =>
    current && save(new Blob([symbolSvg(current)], { type: 'image/svg+xml' }), fileName('svg')));
  $('download-png').addEventListener('click', async () =>
    current && save(new Blob([await symbolPng(current)], { type: 'image/png' }), fileName('png')));
  $('print-symbol').addEventListener('click', () => current && printView('print-symbol'));

  $('preset').addEventListener('change', () => (choosePreset(), layOutLabels()));
  $('sheet-fields').addEventListener('input', (event) => {
    if (event.target.matches('[data-sheet]')) $('preset').value = 'custom';
  });
  $('page-size').addEventListener('change', () => ($('preset').value = 'custom'));
  $('labels-form').addEventListener('submit', (event) => (event.preventDefault(), layOutLabels()));
  $('labels-form').addEventListener('change', layOutLabels);
  $('print-labels').addEventListener('click', async () => {
    await layOutLabels();
    if (laidOut) printView('print-labels');
  });
  window.addEventListener('resize', () => (fitPreview(), fitSheet()));

  await Promise.all([render(), layOutLabels()]);
  await document.fonts.ready;
  document.documentElement.dataset.ready = 'true';
}

start();
