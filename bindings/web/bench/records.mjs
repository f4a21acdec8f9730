// Deterministic records of the kinds label runs feed each symbology, the same
// in Node and in the browser (Park-Miller generator).
export function records(kind, count) {
  let seed = 20240601;
  const next = (n) => ((seed = (seed * 16807) % 2147483647), seed % n);
  const from = (alphabet, n) => {
    let s = '';
    for (let i = 0; i < n; i++) s += alphabet[next(alphabet.length)];
    return s;
  };
  const DIGITS = '0123456789';
  const LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
  const make = {
    mixed: () => from(LETTERS, 1 + next(6)) + from(DIGITS, 1 + next(12)) + from(LETTERS, next(4)),
    digits12: () => from(DIGITS, 12),
    upper: () => from('ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.', 8 + next(12)),
    gs1: () => `(01)${from(DIGITS, 14)}(10)${from('ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789', 1 + next(8))}`,
  }[kind];
  return Array.from({ length: count }, make);
}

// The same records as one column in the Arrow layout, for encodeColumn.
export function column(values) {
  const utf8 = new TextEncoder();
  const offsets = new Int32Array(values.length + 1);
  const data = new Uint8Array(values.reduce((n, v) => n + v.length, 0) * 3);
  let used = 0;
  values.forEach((value, i) => {
    used += utf8.encodeInto(value, data.subarray(used)).written;
    offsets[i + 1] = used;
  });
  return { data: data.subarray(0, used), offsets };
}

// The median time in seconds of runs calls of run(), after one to warm up.
export function medianSeconds(runs, run) {
  run();
  const times = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    run();
    times.push((performance.now() - start) / 1000);
  }
  return times.sort((a, b) => a - b)[Math.floor(runs / 2)];
}
