// The tarball `npm pack` makes of the package: what it holds, and that a
// program which installs it gets the command's bytes from one import and one
// call, and finds the style sheet through the package's exports.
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
    execFileSync('npm', ['pack', '--json', '--ignore-scripts', '--pack-destination', work], { cwd: packageDir }).toString());
  const files = new Set(packed.files.map((f) => f.path));
  for (const file of ['package.json', 'stavewise.js', 'fonts.js', 'stavewise.d.ts', 'stavewise.wasm', 'stavewise.css',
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

  const app = join(work, 'app');
  const installed = join(app, 'node_modules', 'stavewise');
  mkdirSync(installed, { recursive: true });
  execFileSync('tar', ['-xzf', join(work, packed.filename), '-C', installed, '--strip-components=1']);
  writeFileSync(join(app, 'package.json'), '{"type": "module"}\n');
  writeFileSync(join(app, 'label.js'), [
    "import { createRequire } from 'node:module';",
    "import { encode, keywords } from 'stavewise';",
    "const css = createRequire(import.meta.url).resolve('stavewise/stavewise.css');",
    "console.log(encode('UCCEAN_ALL', '(01)12345678901231(10)ABC', 1) + '\\n' + keywords().length + ' ' + css.endsWith('/node_modules/stavewise/stavewise.css'));",
  ].join('\n'));
  const printed = execFileSync('node', ['label.js'], { cwd: app }).toString();
  const command = execFileSync(process.env.STAVEWISE_COMMAND, ['UCCEAN_ALL', '(01)12345678901231(10)ABC', '1']).toString();
  assert.equal(printed, `${command}25 true\n`);
  assert.deepEqual(readdirSync(work).filter((f) => f.endsWith('.tgz')), [packed.filename]);
});
