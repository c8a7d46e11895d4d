// The page with the keyboard alone: the focus order, a search run and answered by keys, the
// focus kept on OK while a prompt waits, the shortcuts and menus, the exit.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { expectedWalk, readPage, servedBrowser, walkSearch } from './helpers.mjs';

const session = servedBrowser();

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.dataset.method || document.activeElement.className);

test('focus starts in the box and goes box, the three methods, exit', async () => {
  const page = await session.open();
  const order = [await focused(page)];
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    order.push(await focused(page));
  }
  assert.deepEqual(order, ['key', '0', '1', '2', 'exit']);
  await page.context().close();
});

test('a binary search for "C" run with keys: Enter, Space and Esc answer; Tab stays on OK', async () => {
  const page = await session.open();
  await page.keyboard.type('C');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  const keys = ['Enter', 'Space', 'Escape'];
  let n = 0;
  const { shown, final } = await walkSearch(page, 'binary', async (p) => {
    await p.keyboard.press('Tab');
    await p.keyboard.press('Shift+Tab');
    assert.equal(await focused(p), 'prompt-ok');
    // Ctrl+T, and a click on the table or a button, do nothing while a prompt waits.
    await p.keyboard.press('Control+t');
    assert.equal(await p.locator('.window').count(), 0);
    await p.mouse.click(600, 200);
    await p.keyboard.press(keys[n++ % keys.length]);
  });
  const expected = expectedWalk('binary', 'C');
  assert.deepEqual(shown.map((s) => s.prompt), expected.prompts.map((p) => p.text));
  assert.deepEqual(final.red, expected.final.red);
  assert.equal(await focused(page), '1', 'the focus goes back to the button');
  await page.context().close();
});

test('Ctrl+T, Ctrl+U and Ctrl+V open each window once, from the box too; Esc closes', async () => {
  const page = await session.open();
  await page.keyboard.type('K');
  await page.focus('#key');
  await page.keyboard.press('Control+v');
  assert.equal(await page.inputValue('#key'), 'K', 'Ctrl+V pastes nothing');
  await page.focus('#key');
  await page.keyboard.press('Control+t');
  await page.focus('#key');
  await page.keyboard.press('Control+t');
  await page.keyboard.press('Control+u');
  assert.deepEqual(await page.$$eval('.window', (w) => w.map((e) => e.id)),
    ['window-about', 'window-what', 'window-rules']);
  assert.equal(await page.textContent('#window-about h2'), 'Quorvaneのバージョン情報');
  await page.keyboard.press('Escape');
  assert.deepEqual(await page.$$eval('.window', (w) => w.map((e) => e.id)), ['window-about', 'window-what']);
  await page.keyboard.press('Control+v');
  await page.keyboard.press('Enter');
  assert.deepEqual(await page.$$eval('.window', (w) => w.map((e) => e.id)), ['window-what']);
  await page.context().close();
});

test('the menus open with Alt+U and Alt+H and are walked with the arrows', async () => {
  const page = await session.open();
  await page.keyboard.press('Alt+u');
  assert.equal(await focused(page), 'menu-what');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'menu-rules');
  await page.keyboard.press('Enter');
  assert.deepEqual(await page.$$eval('.window', (w) => w.map((e) => e.id)), ['window-rules']);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Alt+h');
  assert.equal(await focused(page), 'menu-about');
  await page.keyboard.press('Escape');
  assert.equal(await page.isVisible('[role=menu]'), false);
  await page.context().close();
});

test('the exit button: "プログラムを終了します" once, then every window is closed', async () => {
  const page = await session.open();
  await page.keyboard.press('Control+t');
  await page.keyboard.press('Control+v');
  await page.click('#exit');
  const shown = await readPage(page);
  assert.equal(shown.prompt, 'プログラムを終了します');
  assert.equal(shown.focused, 'prompt-ok');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.body.dataset.ended), 'true');
  assert.equal(await page.evaluate(() => document.body.children.length), 0);
  assert.deepEqual(await page.evaluate(() => window.quorvane.prompts), ['プログラムを終了します']);
  await page.context().close();
});
