// axe-core over the page at start, with a prompt waiting and with the secondary windows and a
// menu open: no serious or critical violation. The prompt is a modal alert dialog that takes
// the focus, with the rest of the page inert.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { servedBrowser } from './helpers.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const session = servedBrowser();

async function violations(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('no serious violation in any state of the page', async () => {
  // The page's policy admits its own scripts only; axe is put in from outside.
  const page = await session.open({ bypassCSP: true });
  assert.deepEqual(await violations(page), [], 'at start');
  await page.fill('#key', 'K');
  await page.click('button.method[data-method="0"]');
  assert.deepEqual(await violations(page), [], 'with a prompt waiting');
  const dialog = await page.evaluate(() => {
    const d = document.getElementById('prompt');
    return {
      role: d.getAttribute('role'),
      modal: d.getAttribute('aria-modal'),
      name: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
      inert: document.getElementById('main').inert,
    };
  });
  assert.deepEqual(dialog, { role: 'alertdialog', modal: 'true', name: 'Quorvane', inert: true });
  while (await page.isVisible('#prompt')) await page.click('#prompt-ok');
  await page.keyboard.press('Control+t');
  await page.keyboard.press('Control+u');
  await page.keyboard.press('Control+v');
  assert.deepEqual(await violations(page), [], 'with the secondary windows open');
  await page.click('.menu-opener[data-mnemonic="u"]');
  assert.deepEqual(await violations(page), [], 'with a menu open');
  await page.context().close();
});

test('no serious violation with the learning panel open, a step under review and a question', async () => {
  const page = await session.open({ bypassCSP: true });
  await page.keyboard.press('Control+r');
  await page.fill('#key', 'K');
  await page.click('button.method[data-method="1"]');
  assert.deepEqual(await violations(page), [], 'the record while a prompt waits');
  while (await page.isVisible('#prompt')) await page.click('#prompt-ok');
  await page.click('#record-lines li:text-matches("^2回目")');
  assert.deepEqual(await violations(page), [], 'a step under review');
  for (const tab of ['procedure', 'comparison', 'sizes']) {
    await page.click(`#tab-${tab}`);
    assert.deepEqual(await violations(page), [], tab);
  }
  // Each tab's region is named by its caption.
  const regions = await page.$$eval('[role=tabpanel]', (all) => all.map((p) => document.getElementById(p.getAttribute('aria-labelledby')).textContent));
  assert.deepEqual(regions, ['探索の記録', '探索回数の比較', '手順', 'データの大きさ']);
  await page.keyboard.press('Alt+l');
  await page.click('#menu-predict');
  await page.click('button.method[data-method="1"]');
  assert.deepEqual(await violations(page), [], 'a question');
  await page.context().close();
});

test('the pictures load and are named', async () => {
  const page = await session.open();
  await page.keyboard.press('Control+t');
  await page.keyboard.press('Control+v');
  await page.waitForFunction(() => [...document.querySelectorAll('.window img')].every((i) => i.complete));
  const pictures = await page.$$eval('.window img', (all) => all.map((i) => [i.alt, i.naturalWidth]));
  assert.deepEqual(pictures, [['馬の絵', 50], ['アプリケーションのアイコン', 32]]);
  await page.context().close();
});
