// The package's own surface: the keyword list and the style sheet agree with
// the fonts it ships, options read as the command line reads them, large data
// goes through every buffer's growth, and bad arguments are clear errors.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { packageDir, stavewise } from './package.mjs';

const { encode, encodeColumn, encodeExact, encodeMany, encodeManyExact, exactReasonOf, keywords, ExactError } = stavewise;
const command = process.env.STAVEWISE_COMMAND;

function native(keyword, data, ...options) {
  return execFileSync(command, [keyword, data, ...options.map(String)], { maxBuffer: 1 << 26 }).toString('utf8').slice(0, -1);
}

test('keywords() lists the command\'s, in its order, with their options, and each font is shipped and has its class', () => {
  const css = readFileSync(join(packageDir, 'stavewise.css'), 'utf8');
  // Before the zint module is loaded: the two-dimensional keywords come from
  // the list staged beside it.
  // (A package staged without that module has only the 1D module's.)
  const list = keywords();
  const listed = new Map(execFileSync(command, ['--list']).toString().trim().split('\n').map((line) => [line.split(' ')[0], line]));
  const names = [...listed.keys()];
  const zintBuilt = existsSync(join(packageDir, 'stavewise-zint.wasm'));
  assert.deepEqual(list.map((k) => k.keyword), zintBuilt ? names : names.filter((n) => list.some((k) => k.keyword === n)));
  for (const info of list) {
    for (const option of info.options)
      assert.ok(listed.get(info.keyword).includes(` <${option.name}: ${option.help}>`), `${info.keyword}: ${option.name}`);
    for (const kind of ['ttf', 'woff2'])
      assert.ok(existsSync(join(packageDir, 'fonts', info.fontFile.replace(/ttf$/, kind))), `${info.fontFile} as ${kind}`);
    const rule = css.match(new RegExp(`\\.${info.fontClass} \\{([^}]*)\\}`));
    assert.ok(rule, `.${info.fontClass} is in stavewise.css`);
    assert.match(rule[1], new RegExp(`font-family: "${info.fontFamily}";`));
    assert.match(rule[1], /white-space: pre;/);
    assert.match(rule[1], /letter-spacing: 0;/);
    assert.match(rule[1], /font-variant-ligatures: none;/);
    assert.ok(css.includes(`font-family: "${info.fontFamily}";\n  src: url("fonts/`), `@font-face for ${info.fontFamily}`);
    // Bold and italic text gets a face of the family, never one the browser makes up.
    const faces = [...css.matchAll(new RegExp(`@font-face \\{\\n  font-family: "${info.fontFamily}";[^}]*font-weight: (\\d+);\\n  font-style: (\\w+);`, 'g'))];
    assert.deepEqual(faces.map((f) => `${f[1]} ${f[2]}`).sort(), ['400 italic', '400 normal', '700 italic', '700 normal'],
                     `the four faces of ${info.fontFamily}`);
  }
  assert.deepEqual(Object.keys(list.find((k) => k.keyword === 'ITF14').options[1]), ['name', 'help', 'default']);
  assert.deepEqual(list.filter((k) => k.fontDrawsText).map((k) => k.keyword), ['EXT2', 'EXT5', 'UPCA', 'UPCE', 'EAN13', 'EAN8']);
  assert.deepEqual(list.filter((k) => k.gs1Checked).map((k) => k.keyword), ['UPCA', 'UPCE', 'EAN13', 'EAN8', 'GS1Databar14', 'ITF14', 'UCCEAN',
    'GS1DatabarExpandedStacked', 'GS1DatabarExpanded', 'GS1DatabarLimited', 'GS1DataMatrix', 'GS1QRCode',
    'GS1DigitalLinkQR', 'GS1DigitalLinkDataMatrix']);
});

test('the module imports nothing and exports the C interface, malloc and free', async () => {
  const module = await WebAssembly.compile(readFileSync(join(packageDir, 'stavewise.wasm')));
  assert.deepEqual(WebAssembly.Module.imports(module), []);
  const exported = WebAssembly.Module.exports(module).map((e) => e.name);
  for (const name of ['stavewise_encode', 'stavewise_encode_many', 'stavewise_exact_reason', 'stavewise_keyword_at', 'malloc', 'free'])
    assert.ok(exported.includes(name), name);
});

test('options read as the command line reads its arguments', () => {
  // [keyword, data, the option as the command line takes it, other forms that must read the same]
  const rows = [
    ['Code39', 'ABC', '1', [1, ' 1', '1x', '+1', true, 1.0]],
    ['Code39', 'ABC', '0', [0, 'on', '', 'yes', false, 2, -1, 'x1']],
    ['UCCEAN', '(01)12345678901231(10)ABC', '1', [2, -7, '9', 2 ** 40, -(2 ** 40)]],
  ];
  for (const [keyword, data, option, forms] of rows) {
    const expected = native(keyword, data, option);
    assert.equal(encode(keyword, data, option), expected, `${keyword} ${option}`);
    for (const form of forms) assert.equal(encode(keyword, data, form), expected, `${keyword} ${JSON.stringify(form)}`);
  }
  // Options not given take their defaults; those past the keyword's are ignored.
  assert.equal(encode('Code39', 'ABC'), native('Code39', 'ABC', '0'));
  assert.equal(encode('ITF14', '1234567890123', 1), native('ITF14', '1234567890123', '1', '0'));
  assert.equal(encode('Codabar', 'A123B', 5, 'x', true), native('Codabar', 'A123B'));
  // A string is its UTF-8 bytes.
  assert.equal(encode('Code128B_ALL', 'aé€😀b'), encode('Code128B_ALL', new TextEncoder().encode('aé€😀b')));
});

test('data of every size goes through, as the command encodes it', () => {
  const digits = (n) => Array.from({ length: n }, (_, i) => String((i * 7) % 10)).join('');
  const mixed = (n) => Array.from({ length: n }, (_, i) => String.fromCharCode(32 + ((i * 31) % 95))).join('');
  // The command takes at most 128 KiB as one argument.
  for (const [keyword, data, ...options] of [
    ['Code128Auto_ALL', digits(100_000)],
    ['Code128B', mixed(120_000)],
    ['Code39ASCII_ALL', mixed(60_000), 1],
    ['UCCEAN_ALL', `(10)${digits(50_000)}`, 0],
    ['EAN13_ALL', digits(100_000), 0],
  ]) {
    const expected = native(keyword, data, ...options);
    assert.equal(encode(keyword, data, ...options), expected, keyword);
    assert.deepEqual(encodeMany(keyword, [data, '', data], ...options), [expected, native(keyword, '', ...options), expected], keyword);
  }
  // Many records of a few KiB each: several columns, each output resumed.
  const values = Array.from({ length: 3000 }, (_, i) => mixed(i % 2000));
  const many = encodeMany('Code128Auto_ALL', values);
  assert.equal(many.length, values.length);
  values.forEach((value, i) => { if (i % 97 === 0) assert.equal(many[i], encode('Code128Auto_ALL', value), `record ${i}`); });
  assert.deepEqual(encodeMany('EAN13', new Set(['1', '2'])), encodeMany('EAN13', ['1', '2']));
  assert.deepEqual(encodeMany('EAN13', []), []);
  // The same columns as bytes: one data buffer, many calls into the module.
  const utf8 = new TextEncoder();
  const bytes = values.map((v) => utf8.encode(v));
  const offsets = [0];
  bytes.forEach((b) => offsets.push(offsets[offsets.length - 1] + b.length));
  const data = new Uint8Array(offsets[offsets.length - 1]);
  bytes.forEach((b, i) => data.set(b, offsets[i]));
  const column = encodeColumn('Code128Auto_ALL', { data, offsets: Uint32Array.from(offsets) });
  const text = new TextDecoder();
  many.forEach((m, i) => { if (i % 97 === 0) assert.equal(text.decode(column.data.subarray(column.offsets[i], column.offsets[i + 1])), m, `record ${i}`); });
  assert.deepEqual(encodeColumn('EAN13', { data: new Uint8Array(0), offsets: [0] }), { data: new Uint8Array(0), offsets: new Int32Array(1) });
});

test('the exact variants throw the --exact reason, and the index of the first value rejected', () => {
  // [keyword, data, options, reason or null]
  const rows = [
    ['EAN13', '12345678901234', [0], 'EAN13: 14 digits given, 12 or 13 needed'],
    ['EAN13', '590123412345', [0], null],
  ];
  for (const [keyword, data, options, reason] of rows) {
    assert.equal(exactReasonOf(keyword, data, ...options), reason);
    if (reason === null) assert.equal(encodeExact(keyword, data, ...options), encode(keyword, data, ...options));
    else assert.throws(() => encodeExact(keyword, data, ...options), (e) => e instanceof ExactError && e.reason === reason && e.message === reason);
  }
  assert.throws(() => encodeManyExact('EAN13', ['590123412345', '4006381333931', '12345678901234', '1'], 0),
    (e) => e instanceof ExactError && e.index === 2 && e.reason === 'EAN13: 14 digits given, 12 or 13 needed');
  assert.deepEqual(encodeManyExact('EAN13', ['590123412345'], 0), [encode('EAN13', '590123412345', 0)]);
});

test('bad arguments are clear errors, and the module goes on working after them', () => {
  // [call, error class, message pattern]
  const rows = [
    [() => encode('Nope', '1'), Error, /"Nope": unknown keyword/],
    [() => encode('EAN13\0', '1'), Error, /unknown keyword/],
    [() => encode('ean13', '1'), Error, /unknown keyword/],
    [() => encode(42, '1'), TypeError, /keyword must be a string/],
    [() => encode('EAN13', 123), TypeError, /data must be a string or a Uint8Array/],
    [() => encode('EAN13', null), TypeError, /data must be/],
    [() => encode('EAN13', [1, 2]), TypeError, /data must be/],
    [() => encode('EAN13', '1', {}), TypeError, /option 1 must be/],
    [() => encode('EAN13', '1', 0, 1.5), TypeError, /option 2 must be/],
    [() => encode('EAN13', '1', NaN), TypeError, /option 1/],
    [() => encode('EAN13', '1', Infinity), TypeError, /option 1/],
    [() => encode('EAN13', '1', 1n), TypeError, /option 1/],
    [() => encodeMany('EAN13', '123'), TypeError, /values must be/],
    [() => encodeMany('EAN13', null), TypeError, /values must be/],
    [() => encodeMany('EAN13', ['1', 2]), TypeError, /values\[1\] must be/],
    [() => encodeExact('Nope', '1'), Error, /unknown keyword/],
    [() => exactReasonOf('EAN13', {}), TypeError, /data must be/],
    [() => encodeColumn('EAN13', null), TypeError, /column.data must be a Uint8Array/],
    [() => encodeColumn('EAN13', { data: '123', offsets: [0, 3] }), TypeError, /column.data/],
    [() => encodeColumn('EAN13', { data: new Uint8Array(3) }), TypeError, /column.offsets must be/],
    [() => encodeColumn('EAN13', { data: new Uint8Array(3), offsets: [] }), TypeError, /column.offsets must be/],
    [() => encodeColumn('EAN13', { data: new Uint8Array(3), offsets: [0, 4] }), RangeError, /offsets\[1\]/],
    [() => encodeColumn('EAN13', { data: new Uint8Array(3), offsets: [2, 1] }), RangeError, /offsets\[1\]/],
    [() => encodeColumn('EAN13', { data: new Uint8Array(3), offsets: [-1, 1] }), RangeError, /offsets\[0\]/],
    [() => encodeColumn('EAN13', { data: new Uint8Array(3), offsets: [0, 1.5] }), RangeError, /offsets\[1\]/],
    [() => encodeColumn('Nope', { data: new Uint8Array(3), offsets: [0, 3] }), Error, /unknown keyword/],
  ];
  for (const [call, type, pattern] of rows) {
    assert.throws(call, (e) => e.constructor === type && pattern.test(e.message), String(call));
    assert.equal(encode('EAN13', '590123412345', 0), native('EAN13', '590123412345', '0'));
  }
});
