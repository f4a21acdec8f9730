// Lays the npm package out in a folder: the files package.json lists from this
// folder, the WebAssembly module, the project's fonts (fonts/woff2 and
// fonts/ttf, copied rather than kept twice in the repository) and the style
// sheet made from them: one @font-face rule and one class per font file; and
// the licences of the code and of the fonts (with the OCR-B digits' notice).
//
// Usage: node scripts/stage.mjs OUT [MODULE]
//   OUT     the package folder to fill; may be this folder itself (npm's prepack)
//   MODULE  the built stavewise.wasm; default $STAVEWISE_WASM, then the one
//           the README's test build makes; stavewise-zint.wasm beside it is
//           staged too where it was built, with zint-keywords.js, the
//           keywords only it has, read from its table
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { fontClass } from '../fonts.js';

const here = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const repository = resolve(here, '..', '..');
const out = resolve(process.argv[2] ?? here);
const module = resolve(
  process.argv[3] ?? process.env.STAVEWISE_WASM ?? join(repository, 'build', 'default', 'wasm', 'stavewise.wasm'));
const GENERATED = new Set(['stavewise.wasm', 'stavewise-zint.wasm', 'zint-keywords.js', 'stavewise.css', 'fonts', 'LICENSE', 'OFL.txt',
                           'OCR-B-NOTICE.txt']);

// The offset of a font's table `tag`, or -1.
function tableOffset(font, tag) {
  const data = new DataView(font.buffer, font.byteOffset, font.byteLength);
  for (let t = 0; t < data.getUint16(4); t++) {
    const record = 12 + 16 * t;
    if (String.fromCharCode(...font.subarray(record, record + 4)) === tag) return data.getUint32(record + 8);
  }
  return -1;
}

// A font's face as its OS/2 table gives it: the weight class, and italic
// from fsSelection's first bit. Each family has four faces, drawn alike, so
// that a page that sets a symbol bold or italic gets one of them rather than
// letting the browser thicken or slant the bars.
function faceOf(font) {
  const os2 = tableOffset(font, 'OS/2');
  if (os2 < 0) throw new Error('no OS/2 table in the font');
  const data = new DataView(font.buffer, font.byteOffset, font.byteLength);
  return { weight: data.getUint16(os2 + 4), italic: (data.getUint16(os2 + 62) & 1) === 1 };
}

// A font's family as its name table gives it (the typographic family, ID 16,
// where there is one, else ID 1), from the Windows Unicode records.
function familyOf(font) {
  const data = new DataView(font.buffer, font.byteOffset, font.byteLength);
  const name = tableOffset(font, 'name');
  if (name < 0) throw new Error('no name table in the font');
  const count = data.getUint16(name + 2);
  const strings = name + data.getUint16(name + 4);
  const found = new Map();
  for (let i = 0; i < count; i++) {
    const r = name + 6 + 12 * i;
    const [platform, id, length, offset] = [data.getUint16(r), data.getUint16(r + 6), data.getUint16(r + 8), data.getUint16(r + 10)];
    if (platform !== 3 || (id !== 1 && id !== 16)) continue;
    let value = '';
    for (let k = 0; k < length; k += 2) value += String.fromCharCode(data.getUint16(strings + offset + k));
    found.set(id, value);
  }
  const family = found.get(16) ?? found.get(1);
  if (!family) throw new Error('no family name in the font');
  return family;
}

// How a font's lines print, from its head and hhea tables. A font whose ink
// reaches the top of its line box (every one but Intelligent Mail, which
// carries USPS's clear zone above its bars) gets 2px of padding above the
// block: Chromium rounds the line's ascent (up to half a pixel) and puts the
// baseline on a whole pixel (half a pixel more), and a line first on a
// printed page left a sliver of its top at the foot of the page before. A
// font whose lines stack into one symbol (no descent, no line gap: Stavewise
// Matrix, DataBar Expanded Stacked) is not split across pages either; the
// padding stays above the block's first line, none comes between its lines.
function printRules(font) {
  const data = new DataView(font.buffer, font.byteOffset, font.byteLength);
  const head = tableOffset(font, 'head');
  const hhea = tableOffset(font, 'hhea');
  if (head < 0 || hhea < 0) throw new Error('no head or hhea table in the font');
  const inkTop = data.getInt16(head + 42);
  const [ascender, descender, lineGap] = [4, 6, 8].map((at) => data.getInt16(hhea + at));
  return [
    ...(inkTop >= ascender ? ['  padding-top: 2px;'] : []),
    ...(descender === 0 && lineGap === 0 ? ['  break-inside: avoid;'] : []),
  ];
}

// Each font's sources: its WOFF2 where there is one, then its TrueType file.
function fontSources(fontsOut, stem) {
  const sources = [];
  if (existsSync(join(fontsOut, `${stem}.woff2`))) sources.push(`url("fonts/${stem}.woff2") format("woff2")`);
  sources.push(`url("fonts/${stem}.ttf") format("truetype")`);
  return sources;
}

// The same, in one file: the WOFF2 fonts as data URLs.
function inlineSources(fontsOut, stem) {
  const woff2 = join(fontsOut, `${stem}.woff2`);
  const [file, type] = existsSync(woff2) ? [woff2, 'woff2'] : [join(fontsOut, `${stem}.ttf`), 'truetype'];
  const mime = type === 'woff2' ? 'font/woff2' : 'font/ttf';
  return [`url("data:${mime};base64,${readFileSync(file).toString('base64')}") format("${type}")`];
}

// The rules for the TrueType files ttfs of fontsOut: an @font-face rule for
// each file, with its weight and style, and a class for each family, from its
// Regular face.
function styleSheet(fontsOut, ttfs, sourcesOf = fontSources) {
  const rules = [
    '/* stavewise: the barcode fonts, one class per font. A font string must be',
    '   set exactly as it is: no wrapping or collapsing of its spaces (Code 128 and',
    '   the two-of-five pairs draw bars with the space character), no letter or',
    '   word spacing, no kerning and no ligatures. */',
  ];
  for (const ttf of [...ttfs].sort()) {
    const stem = basename(ttf, '.ttf');
    const font = readFileSync(join(fontsOut, ttf));
    const family = familyOf(font);
    const { weight, italic } = faceOf(font);
    const sources = sourcesOf(fontsOut, stem);
    rules.push(
      '',
      `@font-face {`,
      `  font-family: ${JSON.stringify(family)};`,
      `  src: ${sources.join(',\n       ')};`,
      `  font-weight: ${weight};`,
      `  font-style: ${italic ? 'italic' : 'normal'};`,
      `  font-display: block;`,
      `}`,
    );
    if (weight !== 400 || italic) continue;
    rules.push(
      `.${fontClass(ttf)} {`,
      `  font-family: ${JSON.stringify(family)};`,
      `  white-space: pre;`,
      `  letter-spacing: 0;`,
      `  word-spacing: 0;`,
      `  font-kerning: none;`,
      `  font-variant-ligatures: none;`,
      `  font-feature-settings: "kern" 0, "liga" 0, "clig" 0, "calt" 0;`,
      `  text-transform: none;`,
      `  line-height: normal;`,
      ...printRules(font),
      `}`,
    );
  }
  return rules.join('\n') + '\n';
}

// demo/standalone.html: the demo page as one file, for opening from a local
// folder, where browsers load no module script and fetch no file: URL. Its
// modules are joined into one inline module, less their imports (which are of
// each other) and export keywords; the module and the fonts in ttfs (the
// keywords' fonts, the only ones the page sets) are data URLs, and those
// fonts' TrueType files are in the script as base64. The zint module is a data
// URL too where it was built, so the page checks GS1 data and draws the
// symbologies libzint encodes from a folder as served: 544 KB of base64 on
// the page's 893 KB, compiled only on first use, as the served page fetches it.
function standalonePage(out, ttfs) {
  const read = (file) => readFileSync(join(out, file), 'utf8');
  const dataUrl = (file) => `data:application/wasm;base64,${readFileSync(join(out, file)).toString('base64')}`;
  const wasm = dataUrl('stavewise.wasm');
  const zint = existsSync(join(out, 'stavewise-zint.wasm')) ? dataUrl('stavewise-zint.wasm') : null;
  // The demo draws its SVG and PNG from the fonts' outlines, which it reads
  // from their TrueType files.
  const embedded = Object.fromEntries([...ttfs].sort().map((ttf) => [ttf, readFileSync(join(out, 'fonts', ttf)).toString('base64')]));
  const fontTable = `const EMBEDDED_FONTS = ${JSON.stringify(embedded)};`;
  const script = ['fonts.js', 'zint-keywords.js', 'stavewise.js', 'demo/glyphs.js', 'demo/demo.js']
    .map((file) => read(file).replace(/^import [^;]*;\n/gm, '').replace(/^export \{[^}]*\};\n/gm, '').replace(/^export /gm, ''))
    .join('\n')
    .replace("new URL('./stavewise.wasm', import.meta.url)", `new URL(${JSON.stringify(wasm)})`)
    .replace("new URL('./stavewise-zint.wasm', import.meta.url)", (url) => (zint ? `new URL(${JSON.stringify(zint)})` : url))
    .replace('const EMBEDDED_FONTS = {};', () => fontTable);
  if (script.includes('</script') || !script.includes(wasm) || !script.includes(fontTable) || (zint && !script.includes(zint)))
    throw new Error('cannot inline the demo script');
  const style = (css) => `<style>\n${css}</style>`;
  const page = read('demo/index.html')
    .replace('<link rel="stylesheet" href="../stavewise.css">', () => style(styleSheet(join(out, 'fonts'), ttfs, inlineSources)))
    .replace('<link rel="stylesheet" href="demo.css">', () => style(read('demo/demo.css')))
    .replace('<script type="module" src="demo.js"></script>', () => `<script type="module">\n${script}</script>`);
  writeFileSync(join(out, 'demo', 'standalone.html'), page);
}

function copyTree(from, to) {
  mkdirSync(to, { recursive: true });
  for (const entry of readdirSync(from, { withFileTypes: true })) {
    if (entry.isDirectory()) copyTree(join(from, entry.name), join(to, entry.name));
    else copyFileSync(join(from, entry.name), join(to, entry.name));
  }
}

async function main() {
  const manifest = JSON.parse(readFileSync(join(here, 'package.json'), 'utf8'));
  mkdirSync(out, { recursive: true });
  if (out !== here) {
    // The staged folder is the package as published: `npm pack` and `npm
    // install FOLDER` work there, so nothing may point back at this source
    // folder (prepack runs this script, the tests live here) or pull in the
    // test's dependencies.
    const { scripts, devDependencies, ...published } = manifest;
    writeFileSync(join(out, 'package.json'), JSON.stringify(published, null, 2) + '\n');
    for (const entry of manifest.files.map((f) => f.replace(/\/$/, ''))) {
      if (GENERATED.has(entry)) continue;
      const from = join(here, entry);
      if (!existsSync(from)) throw new Error(`package.json lists ${entry}, which is not in ${here}`);
      if (statSync(from).isDirectory()) copyTree(from, join(out, entry));
      else copyFileSync(from, join(out, entry));
    }
  }
  if (!existsSync(module)) throw new Error(`no WebAssembly module at ${module}; build it first (cmake --workflow --preset test)`);
  if (resolve(module) !== join(out, 'stavewise.wasm')) copyFileSync(module, join(out, 'stavewise.wasm'));
  // The zint module, built beside it where zint's source was there to build it from.
  const zintModule = join(dirname(module), 'stavewise-zint.wasm');
  if (existsSync(zintModule) && resolve(zintModule) !== join(out, 'stavewise-zint.wasm'))
    copyFileSync(zintModule, join(out, 'stavewise-zint.wasm'));

  const fontsOut = join(out, 'fonts');
  rmSync(fontsOut, { recursive: true, force: true });
  mkdirSync(fontsOut);
  for (const kind of ['woff2', 'ttf'])
    for (const file of readdirSync(join(repository, 'fonts', kind)).filter((f) => f.endsWith(`.${kind}`)))
      copyFileSync(join(repository, 'fonts', kind, file), join(fontsOut, file));
  writeFileSync(join(out, 'stavewise.css'), styleSheet(fontsOut, readdirSync(fontsOut).filter((f) => f.endsWith('.ttf'))));
  for (const licence of ['LICENSE', 'OFL.txt', 'fonts/OCR-B-NOTICE.txt'])
    copyFileSync(join(repository, licence), join(out, basename(licence)));
  // The keywords only the zint module has, read from its table by the glue
  // itself: the glue loaded with none listed, the zint module loaded, and
  // what its table has beyond the 1D module's written down for the glue to
  // list before loading it.
  const zintKeywords = join(out, 'zint-keywords.js');
  writeFileSync(zintKeywords, keywordList([]));
  const glue = await import(pathToFileURL(join(out, 'stavewise.js')).href);
  if (existsSync(join(out, 'stavewise-zint.wasm'))) {
    const linear = new Set(glue.keywords().map((info) => info.keyword));
    await glue.loadZint();
    writeFileSync(zintKeywords, keywordList(glue.keywords().filter((info) => !linear.has(info.keyword))));
  }
  standalonePage(out, new Set(glue.keywords().map((info) => info.fontFile)));
}

function keywordList(infos) {
  return [
    '// Made by scripts/stage.mjs from the keyword table of stavewise-zint.wasm: the',
    '// keywords that module has and stavewise.wasm has not, as keywords() lists them.',
    `export const ZINT_KEYWORDS = ${JSON.stringify(infos, null, 1)};`,
    '',
  ].join('\n');
}

await main();
