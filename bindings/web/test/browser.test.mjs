// The demo page in headless Chromium, served from the staged package by a
// static server on 127.0.0.1 with every other address refused: for each keyword
// the decoders read, type the data, wait for the fonts, screenshot the symbol
// and decode it with zbar and ZXing-C++; then lay out a label sheet, print it to
// PDF, rasterize the PDF and decode every label. Last, the one-file page from
// the folder itself.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchChromium, serve } from './chromium.mjs';
import { packageDir } from './package.mjs';

// [keyword, data, options, what the decoders read, or what zbar and what
// ZXing-C++ read]. The decoders give GS1 data without brackets and may add or
// drop a symbology's framing, which decoded() takes off; zbar reads UPC-E as
// the EAN-13 it expands to.
const SYMBOLS = [
  ['Code128A', 'HELLO 123', [], 'HELLO 123'],
  ['Code128B', 'Hello, web!', [], 'Hello, web!'],
  ['Code128C', '12345678', [], '12345678'],
  ['Code128Auto', 'Order 123456789012', [], 'Order 123456789012'],
  ['UCCEAN', '(01)12345678901231(10)ABC', ['1'], '011234567890123110ABC'],
  ['Code39', 'CODE 39', ['0'], 'CODE 39'],
  ['Code39ASCII', 'ABC-123', ['0'], 'ABC-123'],
  ['Code93', 'CODE-93', ['1'], 'CODE-93'],
  ['Codabar', 'A40156B', [], '40156'],
  ['EAN13', '590123412345', ['0'], '5901234123457'],
  ['EAN8', '9638507', ['0'], '96385074'],
  ['UPCA', '03600029145', ['0'], '036000291452'],
  ['UPCE', '0123456', ['0'], ['0001234000057', '00123457']],
  ['I2of5', '1234567890', ['0'], '1234567890'],
  ['ITF14', '1540014128876', ['1', '0'], '15400141288763'],
  ['GS1Databar14', '0950110153000', [], ['0109501101530003', '09501101530003']],
];

function decoded(text) {
  return text
    .replace(/^\][A-Za-z]\d/, '')
    .replace(/[\x1d()]/g, '')
    .replace(/^[A-D](.*)[A-D]$/, '$1')
    .trim();
}

// A decoder or a PDF tool, given a minute at most.
const run = (command, args) => execFileSync(command, args, { timeout: 60_000 }).toString();

// Both decoders read what `expected` says. zbar reads UPC-A as EAN-13, with a leading zero.
function assertScans(image, expected, what) {
  const [forZbar, forZxing] = Array.isArray(expected) ? expected : [expected, expected];
  const zbar = run('zbarimg', ['--quiet', '--raw', image]).split('\n').filter(Boolean);
  assert.deepEqual(zbar.map(decoded).map((z) => (z === `0${forZbar}` ? forZbar : z)), [forZbar], `zbar: ${what}`);
  const zxing = run('ZXingReader', ['-bytes', image]);
  assert.equal(decoded(zxing), forZxing, `ZXing-C++: ${what}`);
}

test('the demo page draws scannable symbols and prints a scannable label sheet, offline', { timeout: 300_000 }, async (t) => {
  const work = mkdtempSync(join(tmpdir(), 'stavewise-browser-'));
  let server, browser;
  t.after(async () => {
    await browser?.close();
    if (server) await new Promise((resolve) => server.close(resolve));
    rmSync(work, { recursive: true, force: true });
  });
  server = await serve(packageDir);
  const origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium(join(work, 'profile'));

  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900, deviceScaleFactor: 2 });
  const refused = [];
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().startsWith(`${origin}/`)) request.continue();
    else refused.push(request.url()), request.abort();
  });
  await page.goto(`${origin}/demo/index.html`, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30_000 });

  // Every control has a label.
  const unlabelled = await page.$$eval('input, select, textarea', (controls) =>
    controls.filter((c) => c.labels.length === 0).map((c) => c.id));
  assert.deepEqual(unlabelled, []);

  // The keyboard alone: Tab reaches the skip link, then the symbology, whose
  // arrow keys choose, then the data.
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.className);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'skip');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'keyword');
  const before = await page.$eval('#keyword', (select) => select.value);
  await page.keyboard.press('ArrowDown');
  const after = await page.$eval('#keyword', (select) => select.value);
  assert.notEqual(after, before, 'the arrow keys choose the symbology');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'data');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type('KEYS 42');
  assert.equal(await page.$eval('#symbol', (symbol) => symbol.getAttribute('aria-label')),
               `${after} barcode: ${await page.$eval('#hrt', (hrt) => hrt.textContent)}`);
  assert.match(await page.$eval('#hrt', (hrt) => hrt.textContent), /42/);

  // Large enough on screen for every symbol to have 2 pixels to the module and more.
  await page.select('#size', '24pt');
  for (const [keyword, data, options, expected] of SYMBOLS) {
    await page.select('#keyword', keyword);
    for (const [i, option] of options.entries()) await page.select(`#option-${i + 1}`, option);
    await page.$eval('#data', (input) => { input.value = ''; });
    await page.type('#data', data);
    await page.evaluate(() => document.fonts.ready);
    const state = await page.evaluate(() => {
      const symbol = document.getElementById('symbol');
      return {
        family: getComputedStyle(symbol).fontFamily,
        loaded: document.fonts.check(`24pt ${getComputedStyle(symbol).fontFamily}`, symbol.textContent),
        label: symbol.getAttribute('aria-label'),
        text: document.getElementById('hrt').textContent,
      };
    });
    assert.ok(state.loaded, `${keyword}: ${state.family} loaded`);
    assert.equal(state.label, `${keyword} barcode: ${state.text}`);
    const image = join(work, `${keyword}.png`);
    await (await page.$('#symbol-figure')).screenshot({ path: image });
    assertScans(image, expected, `${keyword} ${data}`);
  }

  // The label sheet: EAN-13 records as CSV, its second column, with a header.
  const values = ['4006381333931', '5901234123457', '9780201379624', '4012345000016', '8711253001202'];
  await page.select('#keyword', 'EAN13');
  await page.$eval('#records', (area) => { area.value = ''; });
  await page.type('#records', ['name,gtin', ...values.map((v, i) => `"item ${i}, boxed",${v.slice(0, 12)}`)].join('\n'));
  await page.click('#csv');
  await page.$eval('#column', (input) => { input.value = ''; });
  await page.type('#column', '2');
  await page.click('#header');
  // Printing, as the button does it, without the dialog a headless browser has not.
  await page.evaluate(() => { window.print = () => {}; });
  await page.click('#print-labels');
  assert.equal(await page.$$eval('#sheet .label', (labels) => labels.length), values.length);
  await page.evaluate(() => document.fonts.ready);
  const pdf = join(work, 'labels.pdf');
  await page.pdf({ path: pdf, format: 'A4', printBackground: true });
  assert.match(run('pdffonts', [pdf]), /Stavewise/, 'the font is embedded');

  // Labels of 95 x 40 mm, two across, from the 10 mm page margin; 300 dpi.
  const px = (mm) => Math.round((mm * 300) / 25.4);
  const whole = join(work, 'sheet');
  run('pdftoppm', ['-r', '300', '-f', '1', '-l', '1', '-singlefile', '-png', pdf, whole]);
  const all = run('zbarimg', ['--quiet', '--raw', `${whole}.png`]).split('\n').filter(Boolean);
  assert.deepEqual(all.sort(), [...values].sort(), 'zbar reads every label of the page');
  for (const [i, value] of values.entries()) {
    const label = join(work, `label-${i}`);
    const [x, y] = [10 + 95 * (i % 2), 10 + 40 * Math.floor(i / 2)];
    run('pdftoppm', ['-r', '300', '-f', '1', '-l', '1', '-singlefile', '-png', '-x', String(px(x)), '-y', String(px(y)),
                     '-W', String(px(95)), '-H', String(px(40)), pdf, label]);
    assertScans(`${label}.png`, value, `label ${i}`);
  }
  assert.deepEqual(refused, [], 'the page asked for nothing beyond its own folder');

  // The one-file page, opened from the folder, as a user without a server does.
  const local = await browser.newPage();
  await local.setViewport({ width: 1200, height: 900, deviceScaleFactor: 2 });
  local.on('pageerror', (error) => failures.push(error.message));
  await local.setRequestInterception(true);
  local.on('request', (request) => {
    if (/^(file|data):/.test(request.url())) request.continue();
    else refused.push(request.url()), request.abort();
  });
  await local.goto(pathToFileURL(join(packageDir, 'demo', 'standalone.html')).href, { waitUntil: 'load' });
  await local.waitForSelector('html[data-ready="true"]', { timeout: 30_000 });
  await local.select('#size', '24pt');
  await local.select('#keyword', 'Code128B');
  await local.$eval('#data', (input) => { input.value = ''; });
  await local.type('#data', 'Offline 42');
  await local.evaluate(() => document.fonts.ready);
  const image = join(work, 'standalone.png');
  await (await local.$('#symbol-figure')).screenshot({ path: image });
  assertScans(image, 'Offline 42', 'demo/standalone.html from file:');
  assert.deepEqual(refused, [], 'the one-file page asked for nothing beyond itself');
  assert.deepEqual(failures, []);
});
