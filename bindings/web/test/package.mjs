// The staged package under test (STAVEWISE_PACKAGE, set by CTest), imported as
// a user imports it.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export const packageDir = process.env.STAVEWISE_PACKAGE;
if (!packageDir) throw new Error('STAVEWISE_PACKAGE must name the staged package (CTest sets it)');

export const stavewise = await import(pathToFileURL(join(packageDir, 'stavewise.js')).href);
