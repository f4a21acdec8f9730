// The keywords libzint encodes, through the package: they wait for the zint
// module (loadZint), the two-dimensional ones too, which only that module has;
// then refuse what their symbol cannot carry with the command's reason, over
// the table every host runs (tests/corpus/refused.tsv) and two-dimensional
// data against the command itself, in every variant and with the record's
// index. The corpus test compares their
// bytes. And the 1D module stays under 64 KiB, which the zint module is there
// to keep it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { statSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { packageDir, stavewise } from './package.mjs';

const { encode, encodeColumn, encodeExact, encodeGs1, encodeMany, encodeManyExact, exactReasonOf, gs1ReasonOf, keywords, loadZint,
        loadGs1, zintLoaded, InvalidDataError, Gs1Error } = stavewise;
const ERRORS = { 4: Gs1Error, 6: InvalidDataError };
const GOOD = { IntelligentMail: '01234567094987654321', GS1DatabarLimited: '1501234567890' };
const refused = readFileSync(join(process.env.STAVEWISE_SOURCE, 'tests', 'corpus', 'refused.tsv'), 'ascii')
  .split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const [keyword, data, options, status, reason] = line.split('\t');
    return { keyword, data: Uint8Array.from(Buffer.from(data, 'hex')), options: options.split(' ').filter(Boolean),
             error: ERRORS[status], reason: `${keyword}: ${reason}` };
  });

test('the 1D module stays under 64 KiB; the keywords libzint encodes are marked', (t) => {
  const size = (file) => statSync(join(packageDir, file)).size;
  assert.ok(size('stavewise.wasm') < 65536, `stavewise.wasm is ${size('stavewise.wasm')} bytes`);
  t.diagnostic(`stavewise.wasm ${size('stavewise.wasm')} bytes, stavewise-zint.wasm ${size('stavewise-zint.wasm')}`);
  const marked = keywords().filter((k) => k.refusesData).map((k) => [k.keyword, k.multiLine]);
  const matrix = ['QRCode', 'MicroQR', 'DataMatrix', 'GS1DataMatrix', 'GS1QRCode', 'GS1DigitalLinkQR', 'GS1DigitalLinkDataMatrix', 'Aztec', 'PDF417'];
  assert.deepEqual(marked, [['IntelligentMail', false], ['GS1DatabarExpandedStacked', true],
                            ['GS1DatabarExpanded', false], ['GS1DatabarLimited', false], ...matrix.map((k) => [k, true])]);
});

test('before loadZint they say what to await; after it they encode, once loaded for all', async () => {
  assert.equal(zintLoaded(), false);
  // The two-dimensional keywords, which only the zint module has, by every
  // name that selects them; a name neither module has stays unknown.
  const listed = keywords();
  for (const call of [() => encode('IntelligentMail', GOOD.IntelligentMail), () => encodeMany('GS1DatabarLimited_HRT', []),
                      () => exactReasonOf('GS1DatabarExpanded', '(01)09501101530003'), () => encode('QRCode', 'A'),
                      () => encodeMany('GS1DataMatrix_ALL', ['(01)09506000134352']),
                      () => encodeColumn('PDF417_HRT', { data: new Uint8Array(1), offsets: [0, 1] })])
    assert.throws(call, /^Error: stavewise: (IntelligentMail|GS1Databar\w+|QRCode|GS1DataMatrix|PDF417) is encoded by libzint.*await loadZint\(\) first$/);
  for (const name of ['QRCode_hrt', 'QRCodes', 'qrcode'])
    assert.throws(() => encode(name, 'A'), /unknown keyword/, name);
  // The other keywords never wait.
  assert.equal(encode('Code128B', 'A'), encode('Code128B', 'A'));
  const loads = [loadZint(), loadZint(), loadGs1()];
  await Promise.all(loads);
  assert.equal(zintLoaded(), true);
  assert.deepEqual(keywords(), listed, 'the zint module\'s table is the list given before loading it');
  const font = encode('GS1DatabarExpandedStacked', '(01)09501101530003(3103)000123', 2);
  assert.equal(font.split('\n').length, 4, 'two rows of segments and the separator rows between them');
  assert.equal(encode('IntelligentMail_HRT', GOOD.IntelligentMail), GOOD.IntelligentMail);
  assert.equal(encode('GS1DataMatrix_HRT', '(01)09506000134352(17)271231(10)ABC'), '(01)09506000134352(17)271231(10)ABC');
});

// Two-dimensional data the command refuses, with its status: 4 for data that
// is not valid GS1 (a Gs1Error), with --gs1 or without, 6 for data the symbol
// cannot be made of otherwise (an InvalidDataError).
const MATRIX_REFUSED = [
  ['GS1DataMatrix', '(01)09506000134353', []], ['GS1DataMatrix', 'hello', []],
  ['GS1DigitalLinkQR', 'https://example.com/x', []], ['GS1DigitalLinkDataMatrix', '(01)0950600013435', []],
  ['MicroQR', 'A'.repeat(40), []], ['QRCode', 'Hello', [9, 0]], ['DataMatrix', 'Hello', [0, 31]], ['Aztec', 'x', [0, 99]],
  ['PDF417', 'x', [12]], ['QRCode', 'x'.repeat(8000), []],
];

test('two-dimensional data the command refuses: its reason and status, in every variant and by the GS1 check', async () => {
  await loadZint();
  for (const [keyword, data, options] of MATRIX_REFUSED) {
    const args = [...options.map(String), ...Array(2 - options.length).fill('0')];
    const run = (...flags) => spawnSync(process.env.STAVEWISE_COMMAND, [...flags, keyword, data, ...args], { timeout: 10_000 });
    const plain = run();
    assert.ok(plain.status === 4 || plain.status === 6, `${keyword} ${data.slice(0, 20)}: status ${plain.status}`);
    const reason = plain.stderr.toString().trim().replace(/^stavewise: /, '');
    const error = plain.status === 4 ? Gs1Error : InvalidDataError;
    const is = (e) => e instanceof error && e.reason === reason;
    for (const call of [encode, encodeExact]) assert.throws(() => call(keyword, data, ...options), is, reason);
    assert.throws(() => encodeManyExact(keyword, [data, data], ...options), (e) => is(e) && e.index === 0);
    const checked = run('--gs1');
    const gs1Reason = await gs1ReasonOf(keyword, data, ...options);
    if (checked.status === 4) assert.equal(gs1Reason, checked.stderr.toString().trim().replace(/^stavewise: /, ''));
    else assert.equal(gs1Reason, null, `${keyword}: no GS1 verdict where --gs1 gives none`);
  }
  await assert.rejects(encodeGs1('GS1DataMatrix', '(01)09506000134353'), (e) => e instanceof Gs1Error);
});

test('refused data: the command\'s reason in every variant, with the index of the record', async () => {
  await loadZint();
  assert.ok(refused.length > 20);
  for (const { keyword, data, options, error, reason } of refused) {
    const is = (e) => e instanceof error && e.reason === reason && e.message === reason;
    for (const call of [encode, encodeExact]) assert.throws(() => call(keyword, data, ...options), is, reason);
    assert.throws(() => encode(`${keyword}_ALL`, data, ...options), is);
    const good = Buffer.from(GOOD[keyword] ?? '(01)09501101530003');
    // An option out of range refuses the first record already.
    const at = (e) => is(e) && (e.index === 1 || (options.length > 0 && e.index === 0));
    for (const many of [encodeMany, encodeManyExact])
      assert.throws(() => many(keyword, [good, data], ...options), at);
    const column = { data: Buffer.concat([good, data]), offsets: [0, good.length, good.length + data.length] };
    assert.throws(() => encodeColumn(keyword, column, ...options), at);
  }
});
