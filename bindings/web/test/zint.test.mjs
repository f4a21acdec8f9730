// The keywords libzint encodes, through the package: they wait for the zint
// module (loadZint), then refuse what their symbol cannot carry with the
// command's reason, over the table every host runs (tests/corpus/refused.tsv),
// in every variant and with the record's index. The corpus test compares their
// bytes. And the 1D module stays under 64 KiB, which the zint module is there
// to keep it.
import assert from 'node:assert/strict';
import { statSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { packageDir, stavewise } from './package.mjs';

const { encode, encodeColumn, encodeExact, encodeMany, encodeManyExact, exactReasonOf, keywords, loadZint, loadGs1,
        zintLoaded, InvalidDataError, Gs1Error } = stavewise;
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
  assert.deepEqual(marked, [['IntelligentMail', false], ['GS1DatabarExpandedStacked', true],
                            ['GS1DatabarExpanded', false], ['GS1DatabarLimited', false]]);
});

test('before loadZint they say what to await; after it they encode, once loaded for all', async () => {
  assert.equal(zintLoaded(), false);
  for (const call of [() => encode('IntelligentMail', GOOD.IntelligentMail), () => encodeMany('GS1DatabarLimited_HRT', []),
                      () => exactReasonOf('GS1DatabarExpanded', '(01)09501101530003')])
    assert.throws(call, /IntelligentMail|GS1Databar\w+ is encoded by libzint.*await loadZint\(\)/);
  // The other keywords never wait.
  assert.equal(encode('Code128B', 'A'), encode('Code128B', 'A'));
  const loads = [loadZint(), loadZint(), loadGs1()];
  await Promise.all(loads);
  assert.equal(zintLoaded(), true);
  const font = encode('GS1DatabarExpandedStacked', '(01)09501101530003(3103)000123', 2);
  assert.equal(font.split('\n').length, 4, 'two rows of segments and the separator rows between them');
  assert.equal(encode('IntelligentMail_HRT', GOOD.IntelligentMail), GOOD.IntelligentMail);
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
