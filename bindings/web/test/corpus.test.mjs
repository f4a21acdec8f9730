// The shared corpus through the package: every record's bytes and --exact
// verdict, written in the form of tests/corpus/expected.py and compared with
// what the command printed. Once a record at a time, and by columns of records
// with the same keyword and options: as strings, and as bytes in the Arrow
// layout.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { packageDir, stavewise } from './package.mjs';

const { encode, encodeColumn, encodeExact, encodeMany, encodeManyExact, exactReasonOf, ExactError } = stavewise;
const corpus = process.env.STAVEWISE_CORPUS;
const expectedFile = process.env.STAVEWISE_CORPUS_EXPECTED;
assert.ok(corpus && expectedFile, 'STAVEWISE_CORPUS and STAVEWISE_CORPUS_EXPECTED must be set (CTest sets them)');

const utf8 = new TextEncoder();
const hex = (text) => Buffer.from(utf8.encode(text)).toString('hex');
const all = readFileSync(corpus, 'ascii')
  .split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const [keyword, data = '', ...options] = line.split('\t');
    return { keyword, data: Uint8Array.from(Buffer.from(data, 'hex')), options };
  });
const allExpected = readFileSync(expectedFile, 'utf8').split('\n').filter(Boolean);
// The keywords libzint encodes are encoded in the zint module, loaded here
// once; the 1D module refuses them until then. A package staged without it
// (no zint source to build it from) skips their records, and says so.
const zintBuilt = existsSync(join(packageDir, 'stavewise-zint.wasm'));
if (zintBuilt) await stavewise.loadZint();
const libzint = new Set(stavewise.keywords().filter((k) => k.refusesData).map((k) => k.keyword));
const base = (r) => r.keyword.replace(/_(HRT|ALL)$/, '');
const kept = all.map((r) => zintBuilt || !libzint.has(base(r)));
const records = all.filter((_, i) => kept[i]);
const expected = allExpected.filter((_, i) => kept[i]);
// The linear ones and the two-dimensional ones, whose multi-line font strings
// come back whole from a column as from one call.
test('the records of the keywords libzint encodes are compared too, the two-dimensional ones with them', (t) => {
  if (!zintBuilt) t.skip(`no zint module: ${all.length - records.length} records of ${[...libzint].join(', ')} skipped`);
  else {
    const matrix = new Set(stavewise.keywords().filter((k) => k.fontFamily === 'Stavewise Matrix').map((k) => k.keyword));
    assert.equal(matrix.size, 9);
    assert.deepEqual(new Set(records.map(base).filter((k) => matrix.has(k))), matrix, 'every two-dimensional keyword');
    assert.ok(records.some((r) => libzint.has(base(r)) && !matrix.has(base(r))));
  }
});

// Data as a string where its bytes are the UTF-8 of one, as callers mostly pass it.
const strict = new TextDecoder('utf-8', { fatal: true });
function asString(bytes) {
  try {
    const text = strict.decode(bytes);
    return Buffer.from(utf8.encode(text)).equals(Buffer.from(bytes)) ? text : bytes;
  } catch {
    return bytes;
  }
}

function compare(lines) {
  assert.equal(lines.length, expected.length, 'one line per record');
  const differing = lines.flatMap((line, i) => (line === expected[i] ? [] : [i]));
  assert.deepEqual(
    differing.slice(0, 5).map((i) => ({ record: records[i], got: lines[i], command: expected[i] })),
    [],
    `${differing.length} records differ from the command`,
  );
}

test('encode and encodeExact give the command bytes and --exact verdicts, record by record', () => {
  compare(
    records.map(({ keyword, data, options }) => {
      const plain = encode(keyword, data, ...options);
      const reason = exactReasonOf(keyword, data, ...options);
      let verdict;
      try {
        assert.equal(encodeExact(keyword, data, ...options), plain, 'accepted data keeps its bytes');
        verdict = 'ok';
      } catch (error) {
        if (!(error instanceof ExactError)) throw error;
        assert.equal(error.reason, error.message);
        verdict = `rejected ${error.reason}`;
      }
      assert.equal(reason === null ? 'ok' : `rejected ${reason}`, verdict, 'exactReasonOf agrees with encodeExact');
      return `${hex(plain)}\t${verdict}`;
    }),
  );
});

// The corpus as runs of records with the same keyword and options.
function* runs() {
  for (let start = 0; start < records.length; ) {
    const { keyword, options } = records[start];
    let end = start + 1;
    while (end < records.length && records[end].keyword === keyword &&
           records[end].options.join('\t') === options.join('\t'))
      end++;
    yield [start, end];
    start = end;
  }
}

test('encodeMany and encodeManyExact give the same, by columns of one keyword and options', () => {
  const lines = [];
  for (const [start, end] of runs()) {
    const { keyword, options } = records[start];
    const values = records.slice(start, end).map((r) => asString(r.data));
    const plain = encodeMany(keyword, values, ...options);
    // The exact column stops at each rejected value; go on after it.
    const verdicts = [];
    while (verdicts.length < values.length) {
      try {
        const accepted = encodeManyExact(keyword, values.slice(verdicts.length), ...options);
        accepted.forEach((text, i) => assert.equal(text, plain[verdicts.length + i]));
        verdicts.push(...accepted.map(() => 'ok'));
      } catch (error) {
        if (!(error instanceof ExactError)) throw error;
        verdicts.push(...Array(error.index).fill('ok'), `rejected ${error.reason}`);
      }
    }
    plain.forEach((text, i) => lines.push(`${hex(text)}\t${verdicts[i]}`));
  }
  compare(lines);
});

test('encodeColumn gives the same bytes, by columns in the Arrow layout', () => {
  const lines = [];
  for (const [start, end] of runs()) {
    const { keyword, options } = records[start];
    const run = records.slice(start, end);
    // Offsets as Arrow's large_binary has them, from a slice that starts past 0.
    const data = new Uint8Array(3 + run.reduce((n, r) => n + r.data.length, 0));
    const offsets = new BigInt64Array(run.length + 1);
    offsets[0] = 3n;
    run.forEach((r, i) => {
      data.set(r.data, Number(offsets[i]));
      offsets[i + 1] = offsets[i] + BigInt(r.data.length);
    });
    const out = encodeColumn(keyword, { data, offsets }, ...options);
    assert.equal(out.offsets.length, run.length + 1);
    run.forEach((r, i) => {
      const bytes = Buffer.from(out.data.subarray(out.offsets[i], out.offsets[i + 1])).toString('hex');
      lines.push(`${bytes}\t${expected[start + i].split('\t')[1]}`);
    });
  }
  compare(lines);
});
