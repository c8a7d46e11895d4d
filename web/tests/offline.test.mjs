// The page with no network: reloaded from its service worker's cache (自分の表で探索 too), and
// the single file opened from file://. Neither asks anything of another origin.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { built, expectedWalk, launch, openPage, servePage, walkSearch } from './helpers.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

test('reloaded offline, the page runs from its cache', async () => {
  const server = await servePage();
  const page = await openPage(browser, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.name, 'Quorvane(線形探索・２分探索・ハッシュ表探索)');
  await server.close();
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.quorvane && window.quorvane.ready);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'controlled');
  await page.fill('#key', 'G');
  const { shown } = await walkSearch(page, 'hash');
  assert.deepEqual(shown.map((s) => s.prompt), expectedWalk('hash', 'G').prompts.map((p) => p.text));
  // 自分の表で探索 from the same cache, through the menu's link.
  await page.keyboard.press('Alt+l');
  await Promise.all([page.waitForURL(/own\.html$/), page.click('#menu-own')]);
  await page.waitForFunction(() => window.quorvane && window.quorvane.ready);
  assert.equal(await page.locator('#own-table tbody tr').count(), 27);
  assert.deepEqual(page.foreign, []);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the single file runs from file://, offline', async () => {
  const url = pathToFileURL(join(built, 'quorvane.html')).href;
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, offline: true });
  const page = await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.quorvane && window.quorvane.ready);
  await page.fill('#key', 'C');
  const { shown } = await walkSearch(page, 'binary');
  assert.deepEqual(shown.map((s) => s.prompt), expectedWalk('binary', 'C').prompts.map((p) => p.text));
  await page.keyboard.press('Control+t');
  await page.waitForFunction(() => document.querySelector('.window img').complete);
  assert.equal(await page.$eval('.window img', (i) => i.naturalWidth), 50);
  assert.equal(await page.$('#menu-own'), null, 'no page beside the single file to go to');
  assert.deepEqual(requests.filter((r) => !r.startsWith('data:') && r !== url), []);
  assert.deepEqual(errors, []);
  await context.close();
});
