// A seeded random run of 1,000,000 calls with arbitrary strings, byte arrays,
// keywords and options: the module must never trap, every error must be one
// the API documents, a single call and a column must agree, and memory must
// not grow once the first calls have sized the buffers (a leak in the module
// would grow it).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { stavewise } from './package.mjs';

const { encode, encodeColumn, encodeExact, encodeMany, encodeManyExact, exactReasonOf, keywords, loadZint, memoryBytes, ExactError,
        Gs1Error, InvalidDataError } = stavewise;

const CALLS = 1_000_000;
// The zint module sees a third of the calls (the keywords libzint encodes), so
// its buffers take longer than the 1D module's to reach their size: with this
// seed the last growth is at call 105,961, and none follows in 2,000,000.
const WARM_UP = 200_000;
const SEED = Number(process.env.STAVEWISE_SEED ?? 20261221);

// mulberry32: small, fast and the same on every engine.
function generator(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

test(`${CALLS} random calls neither trap nor grow memory`, async (t) => {
  // The keywords libzint encodes go to the zint module, in the same run.
  await loadZint();
  const random = generator(SEED);
  const below = (n) => Math.floor(random() * n);
  const pick = (list) => list[below(list.length)];
  const names = keywords().flatMap(({ keyword }) => [keyword, `${keyword}_HRT`, `${keyword}_ALL`]);
  // Lengths mostly short, now and then up to the longest limits the encoders cut at.
  const length = () => (random() < 0.9 ? below(24) : below(400));
  const units = [() => 48 + below(10), () => 32 + below(95), () => below(128), () => below(0x800), () => 0xd800 + below(0x800), () => below(0x10000)];
  const string = () => {
    const unit = pick(units);
    let s = '';
    for (let i = length(); i > 0; i--) s += String.fromCharCode(unit());
    return s;
  };
  const bytes = () => Uint8Array.from({ length: length() }, () => (random() < 0.5 ? 48 + below(10) : below(256)));
  const data = () => (random() < 0.6 ? string() : bytes());
  // Now and then an option of a type no option has.
  const option = () => (random() < 0.03 ? pick([1.5, NaN, null, {}, 1n, undefined]) : pick([
    () => below(3), () => (below(2 ** 32) | 0), () => pick([2 ** 31, -(2 ** 31) - 1, 2 ** 53, -(2 ** 53)]),
    () => string(), () => random() < 0.5,
  ])());
  const keyword = () => (random() < 0.97 ? pick(names) : pick([string(), '', 'EAN13_hrt', 'EAN13_ALLX', 42]));

  const expectedError = (error) =>
    error instanceof ExactError ||
    ((error instanceof TypeError || error instanceof RangeError) && /^stavewise: /.test(error.message)) ||
    (error.constructor === Error && /unknown keyword/.test(error.message)) ||
    // The keywords libzint encodes refuse data their symbol cannot carry.
    ((error instanceof InvalidDataError || error instanceof Gs1Error) && error.reason === error.message);

  let baseline = 0;
  const counts = { ok: 0, exact: 0, type: 0, keyword: 0, refused: 0 };
  for (let call = 0; call < CALLS; call++) {
    if (call === WARM_UP) baseline = memoryBytes();
    const k = keyword();
    const options = Array.from({ length: below(4) }, option);
    try {
      switch (below(6)) {
        case 0: {
          const d = data();
          const plain = encode(k, d, ...options);
          if (call % 64 === 0) assert.deepEqual(encodeMany(k, [d], ...options), [plain], `call ${call}`);
          break;
        }
        case 5: {
          const column = bytes();
          const cuts = Array.from({ length: below(5) }, () => below(column.length + 1)).sort((a, b) => a - b);
          encodeColumn(k, { data: column, offsets: [0, ...cuts, column.length] }, ...options);
          break;
        }
        case 1:
          encodeExact(k, data(), ...options);
          break;
        case 2:
          exactReasonOf(k, data(), ...options);
          break;
        case 3:
          encodeMany(k, Array.from({ length: below(6) }, data), ...options);
          break;
        default:
          encodeManyExact(k, Array.from({ length: below(6) }, data), ...options);
      }
      counts.ok++;
    } catch (error) {
      if (!expectedError(error)) throw new Error(`call ${call} (seed ${SEED}): ${error.stack}`);
      if (error instanceof ExactError) counts.exact++;
      else if (error instanceof TypeError) counts.type++;
      else if (error instanceof InvalidDataError || error instanceof Gs1Error) counts.refused++;
      else counts.keyword++;
    }
  }
  assert.equal(memoryBytes(), baseline, 'WebAssembly memory grew after the warm-up');
  // Every kind of outcome happened often enough to mean something.
  for (const [kind, count] of Object.entries(counts)) assert.ok(count > 1000, `${kind}: ${count}`);
  t.diagnostic(`${CALLS} calls (seed ${SEED}): ${JSON.stringify(counts)}, memory ${baseline} bytes throughout`);
});
