// The GS1 check through the package, over the table every host runs
// (tests/corpus/gs1-cases.tsv): gs1ReasonOf gives the command's reason for
// each fault and null for valid data, encodeGs1 the command's bytes or a
// Gs1Error, and the GS1 module is loaded only when a check is first asked for.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { stavewise } from './package.mjs';

const { encode, encodeGs1, gs1ReasonOf, loadGs1, Gs1Error } = stavewise;
const cases = readFileSync(join(process.env.STAVEWISE_SOURCE, 'tests', 'corpus', 'gs1-cases.tsv'), 'ascii')
  .split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const [keyword, data, options, fault] = line.split('\t');
    return { keyword, data, options: options.split(' ').filter(Boolean), fault };
  });

test('the table gives every verdict', () => {
  assert.ok(cases.length > 30);
  assert.ok(cases.some((c) => c.fault) && cases.some((c) => !c.fault));
});

test('each case: the reason of stavewise --gs1, and the bytes of a run without it', async () => {
  await loadGs1();
  for (const { keyword, data, options, fault } of cases) {
    const want = fault ? `${keyword}: ${fault}` : null;
    assert.equal(await gs1ReasonOf(keyword, data, ...options), want, `${keyword} ${data}`);
    if (fault) {
      await assert.rejects(encodeGs1(keyword, data, ...options), (error) => error instanceof Gs1Error && error.reason === want);
    } else {
      assert.equal(await encodeGs1(keyword, data, ...options), encode(keyword, data, ...options));
    }
  }
});

test('keywords without GS1 data are not checked, and bad arguments are the usual errors', async () => {
  assert.equal(await gs1ReasonOf('Code128B', 'anything'), null);
  await assert.rejects(gs1ReasonOf('NoSuchCode', '1'), /unknown keyword/);
  await assert.rejects(gs1ReasonOf('UCCEAN', 42), TypeError);
  // Many checks at once share the one module.
  const reasons = await Promise.all(cases.map((c) => gs1ReasonOf(c.keyword, c.data, ...c.options)));
  assert.deepEqual(reasons, cases.map((c) => (c.fault ? `${c.keyword}: ${c.fault}` : null)));
});
