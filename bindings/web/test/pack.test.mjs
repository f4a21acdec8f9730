// The tarball `npm pack` makes in the staged folder (with the package's own
// scripts, as a user runs it): what it holds, and that a project which
// installs it, from the tarball or straight from the folder as the README
// says, gets the command's bytes from one import and one call, and finds the
// style sheet through the package's exports.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { packageDir, stavewise } from './package.mjs';

test('npm pack gives a package that works where it is installed', (t) => {
  const work = mkdtempSync(join(tmpdir(), 'stavewise-pack-'));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  const [packed] = JSON.parse(
    execFileSync('npm', ['pack', '--json', '--pack-destination', work], { cwd: packageDir }).toString());
  const files = new Set(packed.files.map((f) => f.path));
  for (const file of ['package.json', 'stavewise.js', 'fonts.js', 'zint-keywords.js', 'stavewise.d.ts', 'stavewise.wasm', 'stavewise.css',
                      'demo/index.html', 'demo/standalone.html', 'README.md', 'LICENSE', 'OFL.txt', 'OCR-B-NOTICE.txt'])
    assert.ok(files.has(file), `the tarball holds ${file}`);
  for (const { fontFile } of stavewise.keywords())
    for (const font of [fontFile, fontFile.replace(/\.ttf$/, '.woff2')]) assert.ok(files.has(`fonts/${font}`), font);
  assert.ok(![...files].some((f) => f.startsWith('node_modules/') || f.startsWith('test/')), 'no tests or dependencies');
  t.diagnostic(`${packed.filename}: ${packed.size} bytes packed, ${packed.unpackedSize} unpacked, ${files.size} files`);
  // The package's version is the release's, as the command and the module say it.
  const release = execFileSync(process.env.STAVEWISE_COMMAND, ['--version']).toString().trim();
  assert.equal(`stavewise ${packed.version}`, release, 'bindings/web/package.json has the version of CMakeLists.txt');
  assert.equal(stavewise.version(), packed.version);

  const label = [
    "import { readFileSync } from 'node:fs';",
    "import { createRequire } from 'node:module';",
    "import { encode, keywords } from 'stavewise';",
    "const css = readFileSync(createRequire(import.meta.url).resolve('stavewise/stavewise.css'), 'utf8');",
    "console.log(encode('UCCEAN_ALL', '(01)12345678901231(10)ABC', 1) + '\\n' + keywords().length + ' ' + css.includes('.stavewise-ean {'));",
  ].join('\n');
  const command = execFileSync(process.env.STAVEWISE_COMMAND, ['UCCEAN_ALL', '(01)12345678901231(10)ABC', '1']).toString();
  for (const [name, from] of [['from-tarball', join(work, packed.filename)], ['from-folder', packageDir]]) {
    const app = join(work, name);
    mkdirSync(app);
    writeFileSync(join(app, 'package.json'), '{"type": "module", "private": true}\n');
    execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', from], { cwd: app, stdio: 'pipe' });
    writeFileSync(join(app, 'label.js'), label);
    assert.equal(execFileSync('node', ['label.js'], { cwd: app }).toString(), `${command}34 true\n`, name);
  }
  assert.deepEqual(readdirSync(work).filter((f) => f.endsWith('.tgz')), [packed.filename]);
  assert.deepEqual(readdirSync(packageDir).filter((f) => f.endsWith('.tgz')), [], 'npm pack left no tarball in the folder');
});
