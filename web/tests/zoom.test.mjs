// The zoom in the menu 学習 (表示's 拡大, 縮小, 標準の大きさ in the desktop's steps): text and
// controls grow while everything stays in the window and the header on one line; a step that
// would not fit is refused, greyed and saying why.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { servedBrowser } from './helpers.mjs';

const session = servedBrowser();

// The zoom, the key box's font size, and whether the page still fits on one header line.
const measure = (page) => page.evaluate(() => {
  const inside = ['storage', 'controls'].every((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return box.right <= innerWidth && box.bottom <= innerHeight;
  });
  const [caption, menus] = ['caption', 'menus'].map((id) => document.getElementById(id).getBoundingClientRect());
  return {
    zoom: getComputedStyle(document.documentElement).getPropertyValue('--zoom').trim(),
    text: parseFloat(getComputedStyle(document.querySelector('button.method')).fontSize),
    fits: inside && caption.top < menus.bottom && menus.top < caption.bottom,
  };
});
const item = (page, zoom) => page.$eval(`[data-zoom="${zoom}"]`, (e) => ({
  refused: e.getAttribute('aria-disabled') === 'true', why: e.getAttribute('aria-description'), to: e.querySelector('.zoom-to').textContent,
}));
async function choose(page, zoom) {
  await page.keyboard.press('Alt+l');
  const shown = await item(page, zoom);
  await page.click(`[data-zoom="${zoom}"]`, { force: true });
  return shown;
}

test('拡大 grows the text at 1366×768 until the page would no longer fit; 縮小 and 標準の大きさ go back', async () => {
  const page = await session.open({ viewport: { width: 1366, height: 768 } });
  const start = await measure(page);
  assert.deepEqual([start.zoom, start.fits], ['1', true]);

  assert.deepEqual(await choose(page, 'in'), { refused: false, why: null, to: '125 %' });
  const larger = await measure(page);
  assert.equal(larger.zoom, '1.25');
  assert.ok(larger.text > start.text, `${larger.text} px against ${start.text} px`);
  assert.ok(larger.fits);

  // 150 % would push the rows past the window: refused, and said why.
  const refused = await choose(page, 'in');
  assert.deepEqual(refused, { refused: true, why: 'これ以上大きくすると画面に収まりません', to: '150 %' });
  assert.equal((await measure(page)).zoom, '1.25');

  await page.keyboard.press('Escape');
  await choose(page, 'out');
  await choose(page, 'out');
  assert.equal((await measure(page)).zoom, '0.9');
  await choose(page, 'reset');
  assert.deepEqual(await measure(page), start, 'the designed size again, to the pixel');
  assert.deepEqual(page.errors, []);
});

test('on a tablet held upright 拡大 is refused: the header would wrap', async () => {
  const page = await session.open({ viewport: { width: 768, height: 1024 } });
  assert.ok((await measure(page)).fits, 'one header line at 768 px');
  assert.equal((await choose(page, 'in')).refused, true);
  assert.equal((await measure(page)).zoom, '1');
});
