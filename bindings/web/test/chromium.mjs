// Headless Chromium as the tests and the benchmark run it: the system's
// Chromium through puppeteer-core (nothing is downloaded), with a fresh
// profile, and a static server on 127.0.0.1 for it to load pages from.
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.ttf': 'font/ttf', '.json': 'application/json',
};

// Serves the files under root; routes maps a path prefix to another folder.
// Resolves to the listening server; close it when done.
export function serve(root, routes = {}) {
  const server = createServer((request, response) => {
    try {
      const path = normalize(decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname));
      const prefix = Object.keys(routes).find((p) => path.startsWith(p));
      const file = prefix ? join(routes[prefix], path.slice(prefix.length)) : join(root, path);
      const body = readFileSync(file);
      response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The sandbox cannot start as root; elsewhere it stays on.
export function launchChromium(profile) {
  return puppeteer.launch({
    executablePath: process.env.STAVEWISE_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: [
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--font-render-hinting=none',
    ],
  });
}
