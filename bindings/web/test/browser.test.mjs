// The demo page in headless Chromium, served from the staged package by a
// static server on 127.0.0.1 with every other address refused, as a user meets
// it: symbols typed in and decoded from screenshots by zbar and ZXing-C++;
// refused data neither shown nor printed; a phone's width without sideways
// scrolling; both preset label sheets printed to PDF, rasterized and every
// label decoded; the SVG (drawn by Chromium and by WeasyPrint) and PNG
// downloads decoded; the copy button's clipboard against the command's bytes;
// the data-changed notice against `stavewise --exact`; the GS1 check's verdicts
// and refused labels against `stavewise --gs1`. Last, the one-file page from
// the folder itself.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchChromium, serve } from './chromium.mjs';
import { packageDir } from './package.mjs';

const COMMAND = process.env.STAVEWISE_COMMAND;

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
  ['EAN13', '590123412345', ['1'], '5901234123457'],
  ['EAN8', '9638507', ['0'], '96385074'],
  ['UPCA', '03600029145', ['1'], '036000291452'],
  ['UPCE', '0123457', ['0'], ['0001234000057', '00123457']],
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
// zbar's reads of a picture: none is exit status 4.
function zbar(image) {
  const result = spawnSync('zbarimg', ['--quiet', '--raw', image], { timeout: 60_000 });
  if (result.status !== 0 && result.status !== 4) throw new Error(`zbarimg: ${result.stderr}`);
  return result.stdout.toString().split('\n').filter(Boolean).map(decoded);
}

// Both decoders read what `expected` says. zbar reads UPC-A as EAN-13, with a
// leading zero. Debian 12's ZXingReader can abort on a large picture unless
// told not to scale it down.
function assertScans(image, expected, what) {
  const [forZbar, forZxing] = Array.isArray(expected) ? expected : [expected, expected];
  assert.deepEqual(zbar(image).map((z) => (z === `0${forZbar}` ? forZbar : z)), [forZbar], `zbar: ${what}`);
  assert.equal(decoded(run('ZXingReader', ['-noscale', '-bytes', image])), forZxing, `ZXing-C++: ${what}`);
}

// `stavewise FLAGS...` on one record: null where it takes the data, else its
// reason; status is the exit status a refusal must have.
function verdict(flags, status, keyword, data, options) {
  const result = spawnSync(COMMAND, [...flags, keyword, data, ...options.map(String)], { timeout: 10_000 });
  if (result.status === 0) return null;
  assert.equal(result.status, status, `stavewise ${flags.join(' ')} ${keyword} ${data}`);
  return result.stderr.toString().trim().replace(/^stavewise: /, '');
}
const exactVerdict = (keyword, data, options) => verdict(['--exact'], 3, keyword, data, options);

// The GS1 check's module, staged where zint's source was there to build it.
const gs1Built = existsSync(join(packageDir, 'stavewise-zint.wasm'));

// The GS1 check digit, for records written here.
function gtin(digits) {
  const sum = [...digits].reverse().reduce((s, d, i) => s + Number(d) * (i % 2 === 0 ? 3 : 1), 0);
  return digits + String((10 - (sum % 10)) % 10);
}

let work, server, browser, origin;
const refused = [];
const failures = [];

// Each step is bounded: a hung browser fails the test rather than the CI run.
const BOUND = { timeout: 120_000 };

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'stavewise-browser-'));
  server = await serve(packageDir);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium(join(work, 'profile'));
}, BOUND);

after(async () => {
  await browser?.close();
  if (server) await new Promise((resolve) => server.close(resolve));
  // STAVEWISE_KEEP=1 keeps the screenshots, PDFs and downloads to look at.
  if (!process.env.STAVEWISE_KEEP) rmSync(work, { recursive: true, force: true });
}, BOUND);

// The demo page at a viewport, its requests beyond its own origin refused and
// noted, and those block matches failed as a server without the file fails them.
async function openDemo(width = 1200, height = 900, block = null) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 2 });
  page.on('pageerror', (error) => failures.push(error.message));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (block?.test(request.url())) request.abort();
    else if (request.url().startsWith(`${origin}/`) || /^(data|blob):/.test(request.url())) request.continue();
    else refused.push(request.url()), request.abort();
  });
  await page.goto(`${origin}/demo/index.html`, { waitUntil: 'load' });
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30_000 });
  // Printing, as the buttons do it, without the dialog a headless browser has not.
  await page.evaluate(() => { window.print = () => {}; });
  // Without its module the GS1 check refuses everything it would read.
  if (!gs1Built) await set(page, 'gs1', false);
  return page;
}

// A control set as a user sets it: its value, then its input and change events.
async function set(page, id, value) {
  await page.$eval(`#${id}`, (control, v) => {
    if (control.type === 'checkbox') control.checked = v === 'true';
    else control.value = v;
    control.dispatchEvent(new Event('input', { bubbles: true }));
    control.dispatchEvent(new Event('change', { bubbles: true }));
  }, String(value));
  // The GS1 check answers asynchronously; the page is busy until it has.
  await page.waitForFunction(() => !document.documentElement.dataset.busy, { timeout: 30_000 });
}

async function chooseSymbol(page, keyword, data, options = [], size) {
  await set(page, 'keyword', keyword);
  for (const [i, option] of options.entries()) await set(page, `option-${i + 1}`, option);
  if (size !== undefined) await set(page, 'size', size);
  await set(page, 'data', data);
}

const visible = (page, selector) => page.$eval(selector, (e) => e.checkVisibility());

test('every symbology draws a scannable symbol at its size, its text line no wider than its bars', { timeout: 300_000 }, async () => {
  const page = await openDemo();

  // Every control has a label.
  const unlabelled = await page.$$eval('input, select, textarea', (controls) =>
    controls.filter((c) => c.labels.length === 0).map((c) => c.id));
  assert.deepEqual(unlabelled, []);

  // The keyboard alone: Tab reaches the skip link, then the symbology, whose
  // arrow keys choose, then the data, which holds the new symbology's sample.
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
  assert.notEqual(await page.$eval('#data', (input) => input.value), '590123412345', 'the sample follows the symbology');

  // A sample is replaced when the symbology changes; data typed stays.
  await set(page, 'keyword', 'Code128B');
  assert.equal(await page.$eval('#data', (input) => input.value), 'Hello, web!');
  await set(page, 'keyword', 'EAN13');
  assert.equal(await page.$eval('#data', (input) => input.value), '590123412345');
  assert.equal(await page.$eval('#size', (input) => input.value), '100', 'EAN-13 at 100 %');
  await page.$eval('#data', (input) => { input.value = ''; });
  await page.type('#data', '400638133393');
  await set(page, 'keyword', 'Code128Auto');
  assert.equal(await page.$eval('#data', (input) => input.value), '400638133393');
  assert.equal(await page.$eval('#size', (input) => input.value), '0.33');

  // 2 CSS pixels to the module, 4 device pixels: X = 2 * 25.4 / 96 mm.
  const x = (2 * 25.4) / 96;
  for (const [keyword, data, options, expected] of SYMBOLS) {
    const retail = ['EAN13', 'EAN8', 'UPCA', 'UPCE'].includes(keyword);
    await chooseSymbol(page, keyword, data, options, retail ? (100 * x) / 0.33 : x);
    await page.evaluate(() => document.fonts.ready);
    const state = await page.evaluate(() => {
      const symbol = document.getElementById('symbol');
      const caption = document.getElementById('hrt');
      const range = document.createRange();
      range.selectNodeContents(caption);
      const style = getComputedStyle(symbol);
      return {
        family: style.fontFamily,
        loaded: document.fonts.check(`${style.fontSize} ${style.fontFamily}`, symbol.textContent),
        label: symbol.getAttribute('aria-label'),
        text: caption.textContent,
        caption: caption.checkVisibility() ? range.getBoundingClientRect().width : 0,
        bars: symbol.getBoundingClientRect().width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      };
    });
    assert.ok(state.loaded, `${keyword}: ${state.family} loaded`);
    assert.match(state.label, new RegExp(`barcode: ${state.text.replace(/[()*]/g, '\\$&')}$`));
    assert.ok(state.caption <= state.bars, `${keyword}: text line ${state.caption} px, bars ${state.bars} px`);
    assert.equal(state.caption === 0, retail || keyword === 'UPCE', `${keyword}: a text line only where the font draws no digits`);
    const image = join(work, `${keyword}.png`);
    await (await page.$('#symbol-figure')).screenshot({ path: image });
    assertScans(image, expected, `${keyword} ${data}`);
  }
  await page.close();
});

test('refused data is neither shown nor printed', BOUND, async () => {
  const page = await openDemo();
  await chooseSymbol(page, 'EAN13', '5901234123457', ['1']);
  assert.ok(await visible(page, '#symbol-figure'));
  await set(page, 'exact', true);
  await set(page, 'data', '590123412345X');
  assert.equal(await visible(page, '#symbol-figure'), false, 'no symbol on screen');
  assert.equal(await visible(page, '#print-symbol'), false, 'nothing to print');
  assert.match(await page.$eval('#message', (m) => m.textContent), /Not encoded: EAN13: 'X' \(byte 13\) cannot be encoded/);
  await assertNothingPrinted(page, 'refused');
  await page.close();
});

// The page printed whole and as the symbol alone, with the label sheet (which
// a print of the whole page would print) emptied: no barcode font in either
// PDF, and nothing zbar reads.
async function assertNothingPrinted(page, name) {
  await set(page, 'records', '');
  for (const view of ['', 'print-symbol']) {
    await page.evaluate((v) => v && document.body.classList.add(v), view);
    const pdf = join(work, `${name}${view}.pdf`);
    await page.pdf({ path: pdf, format: 'A4', printBackground: true });
    assert.doesNotMatch(run('pdffonts', [pdf]), /Stavewise/, `${name}: no barcode font in the printed page (${view || 'the page'})`);
    run('pdftoppm', ['-r', '300', '-f', '1', '-l', '1', '-singlefile', '-png', pdf, join(work, name)]);
    assert.deepEqual(zbar(join(work, `${name}.png`)), [], `${name}: no symbol in the printed page`);
    await page.evaluate((v) => v && document.body.classList.remove(v), view);
  }
}

test('a phone screen: no sideways scrolling, controls a finger can hit, sizes from each standard', BOUND, async () => {
  const page = await openDemo(390, 844);
  const sideways = () => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  // The widest symbols at their standards' nominal sizes, and the label sheet.
  for (const [keyword, nominal] of [['UCCEAN', '0.495'], ['ITF14', '1.016'], ['POSTNET', '1.155'], ['GS1Databar14', '0.33'], ['EAN13', '100']]) {
    await set(page, 'keyword', keyword);
    assert.equal(await page.$eval('#size', (input) => input.value), nominal, `${keyword} at its nominal size`);
    assert.equal(await visible(page, '#size-warning'), false);
    assert.ok(await visible(page, '#symbol-figure'));
    assert.equal(await sideways(), 0, `${keyword}: the page does not scroll sideways`);
  }
  await set(page, 'keyword', 'UCCEAN');
  await set(page, 'data', '(01)09501101530003(17)270101(10)AB123(21)123456789012');
  assert.equal(await sideways(), 0, 'a long GS1-128 symbol fits');
  assert.match(await page.$eval('#symbol-size', (p) => p.textContent), /Shown at \d+ % to fit the screen/);
  await set(page, 'size', '0.4');
  assert.match(await page.$eval('#size-warning', (p) => p.textContent), /below 0\.495 mm/);
  const small = await page.$$eval('input, select, button, textarea', (controls) =>
    controls.filter((c) => c.checkVisibility()).map((c) => [c.id || c.textContent, c.getBoundingClientRect()])
      .filter(([, box]) => box.height < 24 || box.width < 24).map(([id, box]) => `${id}: ${box.width} x ${box.height}`));
  assert.deepEqual(small, [], 'every control at least 24 px each way');
  await page.close();
});

test('each preset sheet prints its labels where the sheet has them, and all decode', { timeout: 300_000 }, async () => {
  const page = await openDemo();
  const px = (mm) => Math.round((mm * 300) / 25.4);
  // [preset, keyword, options, size, records, starting label, labels on each page]
  const sheets = [
    ['a4-21', 'EAN13', ['1'], '100', Array.from({ length: 21 }, (_, i) => String(400638133000 + 7919 * i)), 1, [21]],
    ['letter-30', 'Code128Auto', [], '0.33', Array.from({ length: 30 }, (_, i) => `LOT ${1000 + 37 * i}`), 4, [27, 3]],
  ];
  for (const [preset, keyword, options, size, values, start, perPage] of sheets) {
    await chooseSymbol(page, keyword, values[0], options, size);
    await set(page, 'records', values.join('\n'));
    await set(page, 'preset', preset);
    await set(page, 'start', start);
    await page.click('#print-labels');
    assert.equal(await page.$eval('#labels-message', (m) => m.textContent), '');
    await page.evaluate(() => document.fonts.ready);
    const pdf = join(work, `${preset}.pdf`);
    await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
    assert.match(run('pdffonts', [pdf]), /Stavewise/, 'the font is embedded');
    const info = run('pdfinfo', [pdf]);
    assert.match(info, new RegExp(`Pages: +${perPage.length}\\n`), `${preset}: pages`);
    const sheet = await page.evaluate(() => ({
      across: Number(document.getElementById('across').value), down: Number(document.getElementById('down').value), width: Number(document.getElementById('label-width').value),
      height: Number(document.getElementById('label-height').value), top: Number(document.getElementById('margin-top').value),
      left: Number(document.getElementById('margin-left').value), pitchX: Number(document.getElementById('pitch-x').value),
      pitchY: Number(document.getElementById('pitch-y').value),
    }));
    // Label sheets are cut centred on their paper.
    const [paperWidth, paperHeight] = info.match(/Page size: +([\d.]+) x ([\d.]+) pts/).slice(1).map((pt) => (pt * 25.4) / 72);
    const right = paperWidth - sheet.left - (sheet.across - 1) * sheet.pitchX - sheet.width;
    const bottom = paperHeight - sheet.top - (sheet.down - 1) * sheet.pitchY - sheet.height;
    assert.ok(Math.abs(right - sheet.left) < 0.3 && Math.abs(bottom - sheet.top) < 0.3,
              `${preset}: margins ${sheet.left}, ${sheet.top} and ${right}, ${bottom} mm`);
    const expected = values.map((v) => (keyword === 'EAN13' ? gtin(v) : v));
    let slot = start - 1;
    for (const [p, count] of perPage.entries()) {
      const raster = join(work, `${preset}-${p + 1}`);
      run('pdftoppm', ['-r', '300', '-f', String(p + 1), '-l', String(p + 1), '-singlefile', '-png', pdf, raster]);
      const first = values.length - perPage.slice(p).reduce((a, b) => a + b, 0);
      const onPage = expected.slice(first, first + count);
      assert.deepEqual(zbar(`${raster}.png`).sort(), [...onPage].sort(), `${preset} page ${p + 1}: zbar reads every label`);
      // ZXing-C++ on each label where the sheet has it.
      for (const value of onPage) {
        const within = slot % (sheet.across * sheet.down);
        const [x, y] = [sheet.left + (within % sheet.across) * sheet.pitchX, sheet.top + Math.floor(within / sheet.across) * sheet.pitchY];
        const crop = join(work, 'label');
        run('pdftoppm', ['-r', '300', '-f', String(p + 1), '-l', String(p + 1), '-singlefile', '-png', '-x', String(px(x)),
                         '-y', String(px(y)), '-W', String(px(sheet.width)), '-H', String(px(sheet.height)), pdf, crop]);
        assert.equal(decoded(run('ZXingReader', ['-noscale', '-bytes', `${crop}.png`])), value, `${preset}: label ${slot + 1}`);
        slot++;
      }
    }
  }
  // Any label size the fields take prints: 63.5 mm was once refused by a
  // number field's step.
  const accepted = await page.$$eval('#sheet-fields input', (inputs) => inputs.every((i) => i.checkValidity()));
  assert.ok(accepted, 'every preset value is valid in its field');
  await page.close();
});

// A file the page downloads, into a folder of its own.
let downloads = 0;
async function download(page, button, extension) {
  const folder = join(work, `download-${++downloads}`);
  mkdirSync(folder, { recursive: true });
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await page.click(button);
  for (let waited = 0; waited < 10_000; waited += 100) {
    const done = readdirSync(folder).filter((f) => f.endsWith(`.${extension}`));
    if (done.length === 1) return join(folder, done[0]);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no ${extension} downloaded`);
}

test('the SVG and PNG downloads decode, at the size the page states', BOUND, async () => {
  const page = await openDemo();
  for (const [keyword, data, options, size, expected] of [
    ['EAN13', '590123412345', ['1'], '100', '5901234123457'],
    ['Code128Auto', 'Order 42', [], '0.33', 'Order 42'],
  ]) {
    await chooseSymbol(page, keyword, data, options, size);
    const stated = (await page.$eval('#symbol-size', (p) => p.textContent)).match(/^([\d.]+) × ([\d.]+) mm/).slice(1).map(Number);
    // Its font carries EAN-13's quiet zones: 113 modules in all, no padding added.
    if (keyword === 'EAN13') assert.equal(stated[0], 37.3, 'EAN-13 at 100 % is 113 X wide');

    const png = readFileSync(await download(page, '#download-png', 'png'));
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    const physical = png.indexOf('pHYs');
    assert.ok(physical > 0, 'the PNG states its resolution');
    const perMm = png.readUInt32BE(physical + 4) / 1000;
    assert.ok(Math.abs(width / perMm - stated[0]) < 0.2 && Math.abs(height / perMm - stated[1]) < 0.2,
              `${keyword}: the PNG is ${width / perMm} x ${height / perMm} mm, the page says ${stated}`);
    const pngFile = join(work, `${keyword}-download.png`);
    writeFileSync(pngFile, png);
    assertScans(pngFile, expected, `${keyword}: the PNG`);

    // The SVG as outlines: a page with no fonts of its own draws it.
    const svg = readFileSync(await download(page, '#download-svg', 'svg'), 'utf8');
    assert.doesNotMatch(svg, /font-face|Stavewise/, 'the symbol is outlines, not text in a font');
    assert.equal(Number(svg.match(/width="([\d.]+)mm"/)[1]).toFixed(1), stated[0].toFixed(1));
    const viewer = await browser.newPage();
    await viewer.setViewport({ width: 1000, height: 400, deviceScaleFactor: 1 });
    await viewer.setContent(`<body style="margin:0;background:#fff"><img id="svg" style="width:${3 * stated[0] * 96 / 25.4}px" src="data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}"></body>`);
    await viewer.waitForFunction(() => document.getElementById('svg').complete);
    const svgImage = join(work, `${keyword}-svg.png`);
    await (await viewer.$('#svg')).screenshot({ path: svgImage });
    assertScans(svgImage, expected, `${keyword}: the SVG in Chromium`);
    await viewer.close();
    // And in a renderer of another make, as a document that places it at its size.
    const svgFile = join(work, `${keyword}.svg`);
    writeFileSync(svgFile, svg);
    writeFileSync(join(work, 'svg.html'), `<body style="margin: 10mm"><img src="${pathToFileURL(svgFile).href}"></body>`);
    run('weasyprint', [join(work, 'svg.html'), join(work, 'svg.pdf')]);
    run('pdftoppm', ['-r', '600', '-f', '1', '-l', '1', '-singlefile', '-png', join(work, 'svg.pdf'), join(work, 'svg-weasyprint')]);
    assertScans(join(work, 'svg-weasyprint.png'), expected, `${keyword}: the SVG in WeasyPrint`);
  }
  await page.close();
});

test('the copy button puts the bytes the command prints on the clipboard', BOUND, async () => {
  const page = await openDemo();
  await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.bringToFront();
  for (const [keyword, data, options] of [['Code128Auto', 'Hello 12345678', []], ['UCCEAN', '(01)09501101530003(10)AB123', ['1']]]) {
    await chooseSymbol(page, keyword, data, options);
    await page.click('#copy');
    await page.waitForFunction(() => document.getElementById('copy-status').textContent === 'Copied.');
    const copied = Buffer.from(await page.evaluate(() => navigator.clipboard.readText()), 'utf8');
    const printed = execFileSync(COMMAND, [keyword, data, ...options]);
    assert.deepEqual(copied, printed.subarray(0, printed.length - 1), `${keyword}: the clipboard holds the command's bytes`);
    const flags = keyword === 'UCCEAN' && gs1Built ? ['--gs1'] : [];
    assert.equal(await page.$eval('#command', (c) => c.textContent), ['stavewise', ...flags, keyword, `'${data}'`, ...options].join(' '));
  }
  await page.close();
});

test('a data-changed notice exactly where stavewise --exact refuses, and in exact mode a list of the refused', BOUND, async () => {
  const page = await openDemo();
  // ITF-14 with 13 digits and its check digit "given" is no GTIN: this test is
  // of the notice alone.
  await set(page, 'gs1', false);
  const cases = [
    ['EAN13', '5901234123457', ['1']], ['EAN13', '5901234123458', ['1']], ['EAN13', '59012341234', ['1']],
    ['EAN13', '59012341234567', ['1']], ['UPCE', '0123456', ['1']], ['Code39', 'ABC', ['0']], ['Code39', 'abc', ['0']],
    ['ITF14', '1540014128876', ['1', '0']], ['ITF14', '1540014128876', ['0', '0']], ['Code128C', '123', []],
    ['Code128B', 'Grüße', []], ['UCCEAN', '(01)09501101530003(10)AB-1', ['1']], ['GS1Databar14', '09501101530003', []],
  ];
  for (const [keyword, data, options] of cases) {
    await chooseSymbol(page, keyword, data, options);
    const reason = exactVerdict(keyword, data, options);
    const shown = await page.evaluate(() => ({
      notice: document.getElementById('changed').checkVisibility(),
      text: document.getElementById('changed-text').textContent,
      symbol: document.getElementById('symbol-figure').checkVisibility(),
      hrt: document.getElementById('hrt').textContent,
    }));
    assert.ok(shown.symbol, `${keyword} ${data}: a symbol with exact mode off`);
    assert.equal(shown.notice, reason !== null, `${keyword} ${data}: a notice only where --exact refuses`);
    if (reason !== null) {
      assert.ok(shown.text.includes(reason), `${keyword} ${data}: the notice gives --exact's reason: ${shown.text}`);
      assert.ok(shown.text.includes(JSON.stringify(shown.hrt)), `${keyword} ${data}: the notice says what the symbol carries`);
    }
  }

  // A sheet: the labels whose symbols changed the data say so; in exact mode
  // those records are listed and the rest laid out.
  const values = ['5901234123457', '5901234123458', '', '400638133393', '40063813339', '9780201379624', 'ISBN'];
  const batch = spawnSync(COMMAND, ['--exact', '--batch', 'EAN13', '1'], { input: values.join('\n') + '\n', timeout: 10_000 });
  const badLines = [...batch.stderr.toString().matchAll(/record (\d+):/g)].map((m) => Number(m[1])).filter((n) => values[n - 1] !== '');
  assert.deepEqual(badLines, [2, 5, 7]);
  await chooseSymbol(page, 'EAN13', values[0], ['1']);
  await set(page, 'records', values.join('\n'));
  await set(page, 'preset', 'a4-21');
  await set(page, 'exact', false);
  const lines = (selector) => page.$$eval(selector, (items) => items.map((i) => Number(i.dataset.line ?? i.value)));
  assert.deepEqual(await lines('#sheet .label'), [1, 2, 4, 5, 6, 7], 'a label for every record but the blank one');
  assert.deepEqual(await lines('#sheet .label.changed'), badLines, 'flagged exactly where --exact refuses');
  assert.deepEqual(await lines('#changed-list li'), badLines);
  await set(page, 'exact', true);
  assert.deepEqual(await lines('#refused-list li'), badLines, 'exact mode lists every refused record');
  assert.deepEqual(await lines('#sheet .label'), [1, 4, 6], 'and lays out the rest');
  assert.equal(await page.$eval('#print-labels', (b) => b.disabled), false, 'which can be printed');
  await page.close();
});

// Rows of the GS1 table every host runs (tests/corpus/gs1-cases.tsv): faults of
// each kind the check reads, and valid data, in each GS1 symbology.
const GS1_ROWS = [
  'UCCEAN\t(01)09501101530003(17)251231', 'UCCEAN\t(01)09501101530003(17)251331', 'UCCEAN\t(01)09501101530003(37)12',
  'UCCEAN\t0109501101530003249ABC', 'GS1Databar14\t09501101530003', 'ITF14\t15400141288764', 'EAN13\t4006381333934',
];
const gs1Cases = readFileSync(join(process.env.STAVEWISE_SOURCE, 'tests', 'corpus', 'gs1-cases.tsv'), 'ascii')
  .split('\n').filter((line) => GS1_ROWS.some((row) => line.startsWith(`${row}\t`)))
  .map((line) => line.split('\t')).map(([keyword, data, options]) => [keyword, data, options.split(' ').filter(Boolean)]);

test('the GS1 check refuses what stavewise --gs1 refuses, with its reason, on screen, in print and on label sheets',
     { ...BOUND, skip: !gs1Built && 'no GS1 module staged: zint\'s source was not there to build it from' }, async () => {
  assert.equal(gs1Cases.length, GS1_ROWS.length, 'every row is in the table');
  const page = await openDemo();
  const loads = [];
  page.on('request', (request) => request.url().endsWith('/stavewise-zint.wasm') && loads.push(request.url()));
  const offered = () => visible(page, '#gs1');
  // Offered for the keywords it reads, off for retail and on for GS1's own,
  // and its module fetched only when a check is first asked for.
  assert.ok(await offered(), 'offered for EAN-13');
  assert.equal(await page.$eval('#gs1', (box) => box.checked), false, 'off for EAN-13');
  await chooseSymbol(page, 'Code128B', 'Hello');
  assert.equal(await offered(), false, 'not offered for Code 128');
  assert.deepEqual(loads, [], 'no GS1 module until a check is asked for');
  await set(page, 'keyword', 'UCCEAN');
  assert.ok(await offered() && await page.$eval('#gs1', (box) => box.checked), 'on for GS1-128');
  assert.equal(loads.length, 1, 'the GS1 module fetched once, for the first check');

  for (const [keyword, data, options] of gs1Cases) {
    // Retail EAN/UPC is checked once asked for; the box then stays as set.
    if (keyword === 'EAN13') await set(page, 'gs1', true);
    await chooseSymbol(page, keyword, data, options);
    const reason = verdict(['--gs1'], 4, keyword, data, options);
    const shown = await page.evaluate(() => ({
      symbol: document.getElementById('symbol-figure').checkVisibility(),
      message: document.getElementById('message').textContent,
      font: document.getElementById('font-string').value,
      command: document.getElementById('command').textContent,
    }));
    assert.equal(shown.symbol, reason === null, `${keyword} ${data}: a symbol only where --gs1 prints one`);
    if (reason !== null) {
      assert.equal(shown.message, `Not encoded: ${reason}.`, `${keyword} ${data}: the command's reason`);
    } else {
      const printed = execFileSync(COMMAND, ['--gs1', keyword, data, ...options]).toString();
      assert.equal(shown.font, printed.slice(0, -1), `${keyword} ${data}: the command's bytes`);
      assert.match(shown.command, new RegExp(`^stavewise --gs1 ${keyword} `));
    }
  }
  await assertNothingPrinted(page, 'gs1-refused');

  // With exact mode too, --exact's check comes first, as in the command.
  await chooseSymbol(page, 'UCCEAN', '(01) 09501101530004', ['1']);
  await set(page, 'exact', true);
  const both = verdict(['--exact', '--gs1'], 3, 'UCCEAN', '(01) 09501101530004', ['1']);
  assert.equal(await page.$eval('#message', (m) => m.textContent), `Not encoded: ${both}.`);

  // A sheet: every record either check refuses listed with the batch run's
  // reason, the rest laid out and printed, and only those in the PDF.
  const values = ['(01)09501101530003', '(01)09501101530003(17)251331', '', '(01) 09501101530003',
                  '(02)09501101530003(37)12', '0109501101530003172512311', '(01)09501101530004'];
  const batch = spawnSync(COMMAND, ['--exact', '--gs1', '--batch', 'UCCEAN', '1'], { input: values.join('\n') + '\n', timeout: 10_000 });
  assert.equal(batch.status, 3);
  const refusals = [...batch.stderr.toString().matchAll(/^stavewise: record (\d+): (.*)$/gm)]
    .map(([, n, reason]) => [Number(n), reason]).filter(([n]) => values[n - 1] !== '');
  assert.deepEqual(refusals.map(([n]) => n), [2, 4, 6, 7]);
  await set(page, 'records', values.join('\n'));
  await set(page, 'preset', 'a4-8');
  assert.deepEqual(await page.$$eval('#refused-list li', (items) => items.map((i) => [i.value, i.textContent])),
                   refusals.map(([n, reason]) => [n, `${JSON.stringify(values[n - 1])}: ${reason}.`]));
  const lines = (selector) => page.$$eval(selector, (items) => items.map((i) => Number(i.dataset.line)));
  assert.deepEqual(await lines('#sheet .label'), [1, 5], await page.$eval('#labels-message', (m) => m.textContent));
  await page.click('#print-labels');
  await page.waitForFunction(() => !document.documentElement.dataset.busy);
  assert.equal(await page.$eval('#labels-message', (m) => m.textContent), '');
  await page.evaluate(() => document.fonts.ready);
  const pdf = join(work, 'gs1-sheet.pdf');
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  run('pdftoppm', ['-r', '300', '-f', '1', '-l', '1', '-singlefile', '-png', pdf, join(work, 'gs1-sheet')]);
  assert.deepEqual(zbar(join(work, 'gs1-sheet.png')).sort(), ['0109501101530003', '02095011015300033712'], 'only the valid records print');
  await page.evaluate(() => document.body.classList.remove('print-labels'));
  // Without exact mode the GS1-valid record whose space the symbol drops is
  // laid out and marked, as the data-changed labels are.
  await set(page, 'exact', false);
  assert.deepEqual(await lines('#sheet .label'), [1, 4, 5]);
  assert.deepEqual(await lines('#sheet .label.changed'), [4]);
  await page.close();

  // A page served without the GS1 module shows nothing unchecked.
  const broken = await openDemo(1200, 900, /\/stavewise-zint\.wasm$/);
  await chooseSymbol(broken, 'UCCEAN', '(01)09501101530003', ['1']);
  assert.match(await broken.$eval('#message', (m) => m.textContent), /^The GS1 check could not be loaded \(.+\): nothing is shown unchecked\.$/);
  assert.equal(await visible(broken, '#symbol-figure'), false);
  assert.equal(await broken.$eval('#print-labels', (b) => b.disabled), true, 'no labels to print');
  await broken.close();
});

// The symbologies libzint encodes: their module fetched when one is first
// chosen, the command's bytes for each sample, DataBar Expanded read by both
// decoders (Debian's read neither Limited, Intelligent Mail nor the stacked
// form), the stacked rows one font line box apart, and refused data shown as
// refused with the command's reason.
test('the symbologies libzint encodes: the command\'s bytes, stacked rows that touch, refused data refused',
     { ...BOUND, skip: !gs1Built && 'no zint module staged: zint\'s source was not there to build it from' }, async () => {
  const page = await openDemo();
  const loads = [];
  page.on('request', (request) => request.url().endsWith('/stavewise-zint.wasm') && loads.push(request.url()));
  await chooseSymbol(page, 'Code128B', 'Hello');
  assert.deepEqual(loads, [], 'no zint module for the other symbologies');
  const x = (2 * 25.4) / 96;
  for (const [keyword, data] of [['GS1DatabarExpanded', '(01)09501101530003(3103)000123'],
                                 ['GS1DatabarExpandedStacked', '(01)09501101530003(3103)000123(15)270101(10)AB12'],
                                 ['GS1DatabarLimited', '1501234567890'], ['IntelligentMail', '01234567094987654321-01234']]) {
    await set(page, 'keyword', keyword);
    await set(page, 'size', keyword === 'IntelligentMail' ? 25.4 / 22 : x);
    await set(page, 'data', data);
    await page.evaluate(() => document.fonts.ready);
    const shown = await page.evaluate(() => ({
      data: document.getElementById('data').value,
      options: [...document.querySelectorAll('[data-option]')].map((o) => o.value),
      font: document.getElementById('font-string').value,
      gs1Box: document.getElementById('gs1-field').checkVisibility(),
      rows: document.getElementById('symbol').getClientRects().length,
      height: document.getElementById('symbol').getBoundingClientRect().height,
      paddingTop: parseFloat(getComputedStyle(document.getElementById('symbol')).paddingTop),
    }));
    assert.notEqual(shown.data, '', `${keyword}: a sample`);
    const printed = execFileSync(COMMAND, [keyword, shown.data, ...shown.options]).toString();
    assert.equal(shown.font, printed.slice(0, -1), `${keyword}: the command's bytes`);
    assert.equal(shown.gs1Box, false, `${keyword}: its GS1 check always runs, so no box`);
    if (keyword === 'GS1DatabarExpandedStacked') {
      // 2 CSS px to the module: each line 37 X, no gap and no overlap.
      const lines = shown.font.split('\n').length;
      assert.ok(lines >= 3);
      assert.ok(Math.abs(shown.height - shown.paddingTop - lines * 37 * 2) < 0.5, `${lines} lines in ${shown.height} px`);
    }
    const image = join(work, `${keyword}.png`);
    await (await page.$('#symbol-figure')).screenshot({ path: image });
    if (keyword === 'GS1DatabarExpanded')
      assertScans(image, decoded(shown.data), keyword);
  }
  assert.equal(loads.length, 1, 'the zint module fetched once');
  // At GS1's 0.33 mm the stacked rows are whole pixels high, as Chromium places them.
  await chooseSymbol(page, 'GS1DatabarExpandedStacked', '(01)09501101530003(3103)000123(15)270101(10)AB12', [], '0.33');
  const row = await page.$eval('#symbol', (symbol) => parseFloat(getComputedStyle(symbol).lineHeight));
  assert.ok(Math.abs(row - Math.round(row)) < 0.01, `a stacked row ${row} px high`);
  assert.match(await page.$eval('#symbol-size', (p) => p.textContent), / at X 0\.329 mm,/);
  for (const [keyword, data] of [['GS1DatabarLimited', '2001234567890'], ['IntelligentMail', '0123456709498765432'],
                                 ['GS1DatabarExpanded', '(01)09501101530004']]) {
    await chooseSymbol(page, keyword, data);
    const reason = verdict([], keyword === 'GS1DatabarExpanded' ? 4 : 6, keyword, data, []);
    assert.equal(await page.$eval('#message', (m) => m.textContent), `Refused: ${reason}.`);
    assert.equal(await visible(page, '#symbol-figure'), false, `${keyword} ${data}: no symbol`);
  }
  await assertNothingPrinted(page, 'zint-refused');
  await page.close();
});

// ZXing-C++'s full report of a picture: what it read, as text with the
// control characters escaped (<GS> for ASCII 29), and the symbology
// identifier, which says the data is GS1's (]d2, ]Q3) or a plain QR Code's
// (]Q1).
function zxing(image) {
  const report = run('ZXingReader', ['-noscale', '-escape', image]);
  const field = (name) => report.match(new RegExp(`^${name}: +(.*)$`, 'm'))?.[1];
  return { format: field('Format'), text: JSON.parse(field('Text') ?? 'null'), identifier: field('Identifier') };
}

// The two-dimensional symbologies at a phone's width, as a customer meets a
// GS1 product code: the zint module fetched when the first is chosen, the
// rows in the Matrix font one glyph high with no seams, the command's bytes,
// and under the GS1 symbols the command's _HRT text, an element string a line,
// below the quiet zone; then a label sheet of each printed to PDF, its text
// lines in the PDF at a legible size inside each label, rasterized at 300 dpi
// and every label decoded by ZXing-C++ to its data and symbology identifier
// (]d2 with FNC1 and the group separator where GS1 puts them; ]Q1 and the
// URI), and by zbar for the QR Code; the SVG and PNG downloads with the
// lines. The other two-dimensional symbols have no text line. Data the
// command refuses is shown as refused and printed nowhere.
test('two-dimensional symbols at a phone\'s width: the command\'s bytes, seamless rows, GS1\'s text, label sheets printed and decoded',
     { timeout: 300_000, skip: !gs1Built && 'no zint module staged: zint\'s source was not there to build it from' }, async () => {
  const page = await openDemo(390, 844);
  const loads = [];
  page.on('request', (request) => request.url().endsWith('/stavewise-zint.wasm') && loads.push(request.url()));
  const uri = 'https://id.gs1.org/01/09506000134352/10/ABC?17=271231';
  // [keyword, records, what ZXing-C++ reads from each and the text lines
  // under it, with the format and identifier]
  const key = '(01)09506000134352';
  const sheets = [
    ['GS1DataMatrix', 'DataMatrix', ']d2', [
      ['(01)09506000134352(17)271231(10)ABC', '01095060001343521727123110ABC', [key, '(17)271231', '(10)ABC']],
      ['(01)09506000134352(10)ABC(17)271231', '010950600013435210ABC<GS>17271231', [key, '(10)ABC', '(17)271231']],
    ]],
    ['GS1DigitalLinkQR', 'QRCode', ']Q1', [[uri, uri, [key, '(10)ABC', '(17)271231']],
                                           ['(01)09506000134352(17)271231(10)ABC', uri, [key, '(10)ABC', '(17)271231']]]],
  ];
  // The text lines the page shows under each symbol, as the command gives them.
  const hrt = (keyword, data, options) => execFileSync(COMMAND, [`${keyword}_HRT`, data, ...options]).toString().slice(0, -1);
  assert.deepEqual(loads, []);
  const px = (mm) => Math.round((mm * 300) / 25.4);
  for (const [keyword, format, identifier, records] of sheets) {
    await set(page, 'keyword', keyword);
    assert.equal(loads.length, 1, 'the zint module fetched when the first two-dimensional symbology is chosen, and once');
    assert.equal(await page.$eval('#size', (input) => input.value), '0.529', `${keyword}: X 0.529 mm, 2 CSS px`);
    assert.equal(await page.$eval('#size-label', (label) => label.textContent), 'Module size X (mm)');
    await set(page, 'data', records[0][0]);
    await page.evaluate(() => document.fonts.ready);
    const shown = await page.evaluate(() => {
      const symbol = document.getElementById('symbol');
      const style = getComputedStyle(symbol);
      return {
        font: document.getElementById('font-string').value,
        options: [...document.querySelectorAll('[data-option]')].map((o) => o.value),
        family: style.fontFamily,
        fontSize: parseFloat(style.fontSize),
        inner: symbol.getBoundingClientRect().height - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
        caption: document.getElementById('hrt').checkVisibility() ? document.getElementById('hrt').textContent.split('\n') : [],
        // The text lines start below the symbol's quiet zone, its padding.
        gap: document.getElementById('hrt').getBoundingClientRect().top - symbol.getBoundingClientRect().bottom,
        // Where the symbol's middle is, as a fraction of the figure's height.
        centre: ((box, figure) => (box.top + box.height / 2 - figure.top) / figure.height)(
          symbol.getBoundingClientRect(), document.getElementById('symbol-figure').getBoundingClientRect()),
        size: document.getElementById('symbol-size').textContent,
        sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      };
    });
    const printed = execFileSync(COMMAND, [keyword, records[0][0], ...shown.options]).toString();
    assert.equal(shown.font, printed.slice(0, -1), `${keyword}: the command's bytes`);
    assert.match(shown.family, /Stavewise Matrix/);
    // Each line is 4 modules, half the em: the lines touch, no more; a glyph
    // (a quarter em wide) is whole pixels each way.
    const lines = shown.font.split('\n').length;
    assert.ok(Math.abs(shown.inner - (lines * shown.fontSize) / 2) < 0.1, `${lines} lines in ${shown.inner} px at ${shown.fontSize} px`);
    assert.equal(shown.fontSize % 4, 0, `a font size of whole glyphs: ${shown.fontSize} px`);
    for (const [data, , lines] of records)
      assert.equal(lines.join(''), hrt(keyword, data, shown.options), `${keyword} ${data}: the command's _HRT text, split at element strings`);
    assert.deepEqual(shown.caption, records[0][2], `${keyword}: GS1's text under the symbol, an element string a line`);
    assert.ok(shown.gap >= 0, `${keyword}: the text ${shown.gap} px below the quiet zone`);
    // A page of its own that sets the string in the style sheet's class gets the same.
    const plain = await page.evaluate((font) => {
      const element = Object.assign(document.createElement('div'), { className: 'stavewise-matrix', textContent: font });
      element.style.fontSize = '16px';
      document.body.append(element);
      const style = getComputedStyle(element);
      // The lines' height: the padding above them is the print's, not a line's.
      const height = element.getBoundingClientRect().height - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
      element.remove();
      return height;
    }, shown.font);
    assert.equal(plain, lines * 8, 'the class of stavewise.css sets the lines single-spaced');
    assert.match(shown.size, /^[\d.]+ × [\d.]+ mm at module size 0\.529 mm, quiet zones included\.$/);
    assert.equal(shown.sideways, 0, `${keyword}: the page does not scroll sideways`);
    await (await page.$('#preview')).screenshot({ path: join(work, `${keyword}-screen.png`) });
    // The downloads draw the lines too. Debian's ZXing-C++ looks for a Data
    // Matrix from the middle of the picture out, as a phone aimed at the
    // symbol sees it: the PNG is read with white above it, the symbol in the
    // middle and the text under it.
    const svg = readFileSync(await download(page, '#download-svg', 'svg'), 'utf8');
    assert.deepEqual([...svg.matchAll(/<text [^>]*>([^<]*)<\/text>/g)].map((m) => m[1]), records[0][2], `${keyword}: the SVG's text lines`);
    const png = readFileSync(await download(page, '#download-png', 'png'));
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    const above = Math.max(0, Math.round(height * (1 - 2 * shown.centre)));
    const viewer = await browser.newPage();
    await viewer.setViewport({ width, height: above + height, deviceScaleFactor: 1 });
    await viewer.setContent(`<body style="margin:0;background:#fff"><img id="png" style="display:block;margin-top:${above}px;width:${width}px" src="data:image/png;base64,${png.toString('base64')}"></body>`);
    await viewer.waitForFunction(() => document.getElementById('png').complete);
    const pngImage = join(work, `${keyword}-download.png`);
    await viewer.screenshot({ path: pngImage });
    await viewer.close();
    assert.equal(zxing(pngImage).text, records[0][1], `${keyword}: ZXing-C++ on the PNG`);

    await set(page, 'records', records.map(([data]) => data).join('\n'));
    await set(page, 'preset', 'a4-21');
    await page.click('#print-labels');
    assert.equal(await page.$eval('#labels-message', (m) => m.textContent), '');
    assert.equal(await page.$$eval('#sheet .label', (labels) => labels.length), records.length);
    await page.evaluate(() => document.fonts.ready);
    const pdf = join(work, `${keyword}-sheet.pdf`);
    await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
    // Where each label has its symbol's middle and the foot of its text, as
    // fractions of the label's height; and its text lines.
    const placed = await page.$$eval('#sheet .label', (labels) => labels.map((label) => {
      const [box, symbol, caption] = [label, label.querySelector('[role="img"]'), label.querySelector('figcaption')]
        .map((e) => e.getBoundingClientRect());
      return { centre: (symbol.top + symbol.height / 2 - box.top) / box.height, foot: (caption.bottom - box.top) / box.height,
               lines: label.querySelector('figcaption').textContent.split('\n') };
    }));
    await page.evaluate(() => document.body.classList.remove('print-labels'));
    assert.match(run('pdffonts', [pdf]), /StavewiseMatrix/, 'the Matrix font is embedded');
    // The text lines as the PDF holds them, each a word of its own (the
    // symbol's rows are words of Braille patterns), in mm from the page's corner.
    const words = [...run('pdftotext', ['-bbox', '-f', '1', '-l', '1', pdf, '-']).matchAll(
      /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(\(.*?)<\/word>/g)]
      .map(([, ...m]) => ({ box: m.slice(0, 4).map((pt) => (pt * 25.4) / 72), text: m[4].replace(/&amp;/g, '&') }));
    // The first labels of the A4 sheet of 3 x 7: 63.5 x 38.1 mm, 66.04 mm apart, from 7.21 mm and 15.15 mm.
    for (const [i, [data, text, lines]] of records.entries()) {
      // Inside the label's 1.5 mm border, one under another, each the height
      // of 2 to 3 mm type from its font's ascent to its descent (1.16 em in
      // DejaVu Sans Mono).
      const [left, top] = [7.21 + 66.04 * i, 15.15];
      const inside = words.filter(({ box: [x0, y0, x1, y1] }) => x0 >= left + 1.5 && x1 <= left + 63.5 - 1.5 && y0 >= top + 1.5 && y1 <= top + 38.1 - 1.5);
      assert.deepEqual(inside.map((w) => w.text), lines, `${keyword} ${data}: the printed label's text lines`);
      assert.equal(words.filter((w) => w.box[0] >= left && w.box[2] <= left + 63.5).length, lines.length, 'none outside its label');
      for (const { box: [, y0, , y1], text: line } of inside)
        assert.ok(y1 - y0 > 2.3 && y1 - y0 < 4, `${keyword} ${line}: a line ${y1 - y0} mm from ascent to descent, 2 to 3 mm type`);
      assert.ok(inside.every((w, k) => k === 0 || w.box[1] >= inside[k - 1].box[3] - 0.5), 'one line under another');
      assert.deepEqual(placed[i].lines, lines, `${keyword} ${data}: the label's text lines`);
      // The label's width, centred on its symbol as a phone aimed at it sees
      // it, its text lines in the picture: the whole label would put the
      // text in the middle.
      const reach = (placed[i].foot - placed[i].centre) * 38.1 + 1;
      const crop = join(work, `${keyword}-label-${i + 1}`);
      run('pdftoppm', ['-r', '300', '-f', '1', '-l', '1', '-singlefile', '-png', '-x', String(px(left)), '-y', String(px(top + placed[i].centre * 38.1 - reach)),
                       '-W', String(px(63.5)), '-H', String(px(2 * reach)), pdf, crop]);
      assert.deepEqual(zxing(`${crop}.png`), { format, text, identifier }, `${keyword} ${data}: ZXing-C++ on the printed label`);
      if (format === 'QRCode') assert.deepEqual(zbar(`${crop}.png`), [text], `${keyword} ${data}: zbar on the printed label`);
    }
  }
  // Element strings wider than the label: the page says the text does not
  // fit and prints nothing; on screen the figure fits the phone.
  const long = `${key}(240)${'A'.repeat(30)}`;
  await set(page, 'records', long);
  assert.match(await page.$eval('#labels-message', (m) => m.textContent),
               /^At module size 0\.529 mm the symbols with their text lines need up to [\d.]+ × [\d.]+ mm, .*: the text does not fit;/);
  assert.equal(await page.$eval('#print-labels', (b) => b.disabled), true);
  await set(page, 'data', long);
  assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth - document.documentElement.clientWidth,
    document.getElementById('symbol-figure').getBoundingClientRect().right <= document.getElementById('preview').getBoundingClientRect().right]), [0, true]);
  await set(page, 'records', '');
  await set(page, 'data', uri);
  // The other two-dimensional symbologies' samples, read from the screen.
  for (const [keyword, format] of [['QRCode', 'QRCode'], ['MicroQR', 'MicroQRCode'], ['DataMatrix', 'DataMatrix'], ['Aztec', 'Aztec'],
                                   ['PDF417', 'PDF417']]) {
    await set(page, 'keyword', keyword);
    await page.evaluate(() => document.fonts.ready);
    const image = join(work, `${keyword}.png`);
    // The preview as the user sees it: the symbol and the light box round it,
    // which is Aztec's only quiet zone (it needs none of its own).
    await (await page.$('#preview')).screenshot({ path: image });
    assert.equal(await visible(page, '#hrt'), false, `${keyword}: no text line`);
    const sample = await page.$eval('#data', (input) => input.value);
    assert.deepEqual((({ format: f, text }) => ({ format: f, text }))(zxing(image)), { format, text: sample }, `${keyword}: ZXing-C++ on the screen`);
  }
  assert.equal(loads.length, 1);
  await chooseSymbol(page, 'GS1DataMatrix', '(01)09506000134353');
  const reason = verdict([], 4, 'GS1DataMatrix', '(01)09506000134353', ['0', '0']);
  assert.equal(await page.$eval('#message', (m) => m.textContent), `Refused: ${reason}.`);
  assert.equal(await visible(page, '#symbol-figure'), false, 'no symbol for refused data');
  await assertNothingPrinted(page, 'matrix-refused');
  await page.close();
});

test('the one-file page works from a folder, and the pages asked for nothing beyond their own', BOUND, async () => {
  const local = await browser.newPage();
  await local.setViewport({ width: 1200, height: 900, deviceScaleFactor: 2 });
  local.on('pageerror', (error) => failures.push(error.message));
  await local.setRequestInterception(true);
  local.on('request', (request) => {
    if (/^(file|data|blob):/.test(request.url())) request.continue();
    else refused.push(request.url()), request.abort();
  });
  const file = join(packageDir, 'demo', 'standalone.html');
  assert.ok(existsSync(file));
  await local.goto(pathToFileURL(file).href, { waitUntil: 'load' });
  await local.waitForSelector('html[data-ready="true"]', { timeout: 30_000 });
  await chooseSymbol(local, 'Code128B', 'Offline 42', [], (2 * 25.4) / 96);
  await local.evaluate(() => document.fonts.ready);
  const image = join(work, 'standalone.png');
  await (await local.$('#symbol-figure')).screenshot({ path: image });
  assertScans(image, 'Offline 42', 'demo/standalone.html from file:');
  // It carries the GS1 module too.
  if (gs1Built) {
    await chooseSymbol(local, 'UCCEAN', '(01)09501101530003(17)251331', ['1']);
    assert.equal(await local.$eval('#message', (m) => m.textContent), 'Not encoded: UCCEAN: AI (17): month 13 is not a month.');
    await chooseSymbol(local, 'UCCEAN', '(01)09501101530003(17)251231', ['1']);
    assert.ok(await visible(local, '#symbol-figure'), 'valid GS1 data makes a symbol');
    // And the two-dimensional keywords, which it lists before the zint module is loaded.
    await chooseSymbol(local, 'GS1DataMatrix', '(01)09506000134352(17)271231');
    await local.evaluate(() => document.fonts.ready);
    await (await local.$('#symbol-figure')).screenshot({ path: join(work, 'standalone-2d.png') });
    assert.equal(zxing(join(work, 'standalone-2d.png')).identifier, ']d2', 'a GS1 DataMatrix from file:');
  }
  await local.close();
  assert.deepEqual(refused, [], 'no page asked for anything beyond its own folder');
  assert.deepEqual(failures, [], 'no script failed');
});
