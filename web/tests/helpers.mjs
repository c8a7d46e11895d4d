// What every test of the page shares: the built page served on 127.0.0.1, Debian's chromium
// driven by playwright-core, and the expectations read from the desktop's own record of every
// search (tests/fixtures/search_logs.tsv: every display call of every search for every key).
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

export const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
export const built = join(root, 'build/web');

export const chromiumPath = process.env.QUORVANE_CHROMIUM ?? '/usr/bin/chromium';

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--font-render-hinting=none'],
  });
}

// The page served from build/web on a free port; `close()` stops it.
export async function servePage() {
  const server = await serve(built, 0);
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((done) => server.close(done)) };
}

// A new page at `url`, every request outside its origin counted (there must be none).
export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, ...options });
  const page = await context.newPage();
  const origin = new URL(url).origin;
  page.foreign = [];
  page.errors = [];
  page.on('request', (request) => {
    const target = request.url();
    if (!target.startsWith('data:') && new URL(target).origin !== origin) page.foreign.push(target);
  });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.goto(url);
  await page.waitForFunction(() => window.quorvane && window.quorvane.ready);
  return page;
}

const methods = ['linear', 'binary', 'hash'];
export const methodIndex = (name) => methods.indexOf(name);

function hexOf(key) {
  return key === '' ? '-' : [...Buffer.from(key, 'utf8')].map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join('');
}

// The prompts of a search of `method` for `key`, each with the table as it shows then: the
// red and the green address cells and the counter. `final` is the table after the last OK.
export function expectedWalk(method, key) {
  const lines = readFileSync(join(root, 'tests/fixtures/search_logs.tsv'), 'utf8').split('\n');
  const line = lines.find((l) => l.startsWith(`alone\t${method}\t${hexOf(key)}\t`));
  if (!line) throw new Error(`no record of a ${method} search for ${JSON.stringify(key)}`);
  let log = line.split('\t').slice(3).join('\t');
  const colors = new Array(28).fill('white');
  const letters = {};
  let counter = '';
  const prompts = [];
  const snapshot = () => ({
    red: colors.flatMap((c, i) => (c === 'red' ? [i] : [])),
    green: colors.flatMap((c, i) => (c === 'green' ? [i] : [])),
    counter,
  });
  while (log.length) {
    log = log.replace(/^ +/, '');
    let m;
    if ((m = /^clear/.exec(log))) {
      for (let a = 1; a <= 26; ++a) colors[a] = 'white';
    } else if ((m = /^k/.exec(log))) {
      // the key read
    } else if (log.startsWith('=27:')) {
      // The sentinel row takes the key, and then "[" back.
      letters[27] = 27 in letters ? '[' : key;
      m = [`=27:${letters[27]}`];
    } else if ((m = /^#(\d+)/.exec(log))) {
      counter = m[1];
    } else if ((m = /^([GRW])(\d+)/.exec(log))) {
      colors[Number(m[2])] = { G: 'green', R: 'red', W: 'white' }[m[1]];
    } else if ((m = /^\?(\d+)/.exec(log))) {
      // a letter read
    } else if ((m = /^\[([^\]]*)\]/.exec(log))) {
      prompts.push({ text: m[1], ...snapshot() });
    } else {
      throw new Error(`cannot read ${log.slice(0, 20)}`);
    }
    log = log.slice(m[0].length);
  }
  return { prompts, final: snapshot() };
}

// The table, the counter and the prompt as the page shows them now.
export function readPage(page) {
  return page.evaluate(() => {
    const cells = [...document.querySelectorAll('#storage td.address')];
    const prompt = document.getElementById('prompt');
    return {
      red: cells.flatMap((c, i) => (c.dataset.color === 'red' ? [i + 1] : [])),
      green: cells.flatMap((c, i) => (c.dataset.color === 'green' ? [i + 1] : [])),
      background: cells.map((c) => getComputedStyle(c).backgroundColor),
      counter: document.getElementById('counter').textContent,
      letter27: document.querySelectorAll('#storage td.letter')[26].textContent,
      prompt: prompt && !prompt.hidden ? document.getElementById('prompt-text').textContent : null,
      focused: document.activeElement && document.activeElement.id,
    };
  });
}

// Presses a method's button and answers every prompt with `answer` (a click on OK by default),
// returning what the page showed at each prompt, and the table after the last.
export async function walkSearch(page, method, answer = (p) => p.click('#prompt-ok')) {
  await page.click(`button.method[data-method="${methodIndex(method)}"]`);
  const shown = [];
  for (;;) {
    const now = await readPage(page);
    if (now.prompt === null) return { shown, final: now };
    shown.push(now);
    if (shown.length > 40) throw new Error('too many prompts');
    await answer(page);
  }
}

// For a whole test file: the page served and a browser started before its tests, both closed
// after them; open() opens the page (or `path` beside it) in a new one of the browser's pages.
export function servedBrowser() {
  let browser;
  let server;
  before(async () => {
    server = await servePage();
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  return { open: (options, path = '') => openPage(browser, server.url + path, options) };
}
