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
