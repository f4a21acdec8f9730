// encodeMany (strings) and encodeColumn (bytes) over 1,000,000 records in Node
// and in headless Chromium, against `stavewise --batch` on the same records in
// the same run (docs/web.md).
//
// Usage: node bindings/web/bench/run.mjs   (after the test and release workflows)
// Environment: STAVEWISE (native binary; default build/release/stavewise),
// STAVEWISE_PACKAGE (default build/default/web/stavewise), STAVEWISE_CHROMIUM
// (default /usr/bin/chromium), RECORDS (default 1000000), RUNS (default 5).
import { spawnSync } from 'node:child_process';
import { closeSync, mkdtempSync, openSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { column, medianSeconds, records } from './records.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repository = resolve(here, '..', '..', '..');
const native = resolve(process.env.STAVEWISE ?? join(repository, 'build', 'release', 'stavewise'));
const packageDir = resolve(process.env.STAVEWISE_PACKAGE ?? join(repository, 'build', 'default', 'web', 'stavewise'));
const COUNT = Number(process.env.RECORDS ?? 1_000_000);
const RUNS = Number(process.env.RUNS ?? 5);
const CASES = [
  ['Code128Auto', [], 'mixed'],
  ['EAN13', ['0'], 'digits12'],
  ['Code39', ['1'], 'upper'],
  ['UCCEAN', ['1'], 'gs1'],
  ['EAN13_ALL', ['0'], 'digits12'],
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function nativeSeconds(file, keyword, options) {
  const times = [];
  for (let run = 0; run < RUNS; run++) {
    const input = openSync(file, 'r');
    const output = openSync('/dev/null', 'w');
    const start = process.hrtime.bigint();
    const done = spawnSync(native, ['--batch', keyword, ...options], { stdio: [input, output, 'inherit'] });
    times.push(Number(process.hrtime.bigint() - start) / 1e9);
    closeSync(input);
    closeSync(output);
    if (done.status !== 0) throw new Error(`${native} --batch ${keyword}: status ${done.status}`);
  }
  return median(times);
}

// encodeMany over the records as strings, and encodeColumn over them as bytes.
async function nodeSeconds(keyword, options, values) {
  const { encodeColumn, encodeMany } = await import(pathToFileURL(join(packageDir, 'stavewise.js')).href);
  const bytes = column(values);
  return {
    many: medianSeconds(RUNS, () => encodeMany(keyword, values, ...options)),
    column: medianSeconds(RUNS, () => encodeColumn(keyword, bytes, ...options)),
  };
}

async function chromiumSeconds() {
  let chromium;
  try {
    chromium = await import('../test/chromium.mjs');
  } catch {
    return null; // no puppeteer-core: npm ci first
  }
  const work = mkdtempSync(join(tmpdir(), 'stavewise-bench-'));
  let server, browser;
  try {
    server = await chromium.serve(packageDir, { '/bench/': here });
    browser = await chromium.launchChromium(join(work, 'profile'));
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/demo/index.html`);
    const seconds = {};
    for (const [keyword, options, kind] of CASES) {
      seconds[keyword] = await page.evaluate(async (keyword, options, kind, count, runs) => {
        const { encodeColumn, encodeMany } = await import('/stavewise.js');
        const { column, medianSeconds, records } = await import('/bench/records.mjs');
        const values = records(kind, count);
        const bytes = column(values);
        return {
          many: medianSeconds(runs, () => encodeMany(keyword, values, ...options)),
          column: medianSeconds(runs, () => encodeColumn(keyword, bytes, ...options)),
        };
      }, keyword, options, kind, COUNT, RUNS);
    }
    return { seconds, version: await browser.version() };
  } finally {
    await browser?.close();
    if (server) await new Promise((resolve) => server.close(resolve));
    rmSync(work, { recursive: true, force: true });
  }
}

const work = mkdtempSync(join(tmpdir(), 'stavewise-bench-'));
try {
  const wasm = statSync(join(packageDir, 'stavewise.wasm')).size;
  console.log(`module: ${wasm} bytes (${(wasm / 1024).toFixed(1)} KiB); native: ${native}; Node ${process.version}`);
  const browser = await chromiumSeconds();
  if (browser) console.log(`browser: ${browser.version}`);
  console.log(`${COUNT} records, median of ${RUNS} runs: M records/s (and the ratio to native; target >= 0.3x)`);
  console.log('| keyword and options | native | `encodeMany`, Node | Chromium | `encodeColumn`, Node | Chromium |');
  console.log('|---|---|---|---|---|---|');
  for (const [keyword, options, kind] of CASES) {
    const values = records(kind, COUNT);
    const file = join(work, `${kind}.txt`);
    writeFileSync(file, values.join('\n') + '\n');
    const rate = (seconds) => COUNT / seconds / 1e6;
    const n = rate(nativeSeconds(file, keyword, options));
    const node = await nodeSeconds(keyword, options, values);
    const chrome = browser?.seconds[keyword];
    const cell = (seconds) => (seconds === undefined ? '-' : `${rate(seconds).toFixed(2)} (${(rate(seconds) / n).toFixed(2)}x)`);
    console.log(`| \`${[keyword, ...options].join(' ')}\` | ${n.toFixed(2)} | ${cell(node.many)} | ${cell(chrome?.many)} | ${cell(node.column)} | ${cell(chrome?.column)} |`);
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
