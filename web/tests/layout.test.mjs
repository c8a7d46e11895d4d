// The page at the sizes of a classroom's screens: nothing past the viewport, every control at
// least 44 CSS px each way, no text under 16 CSS px, and the prompt beside the table, not over
// it. Screenshots land in build/web-shots for a person to look at.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launch, openPage, root, servePage } from './helpers.mjs';

let browser;
let server;
const shots = join(root, 'build/web-shots');
before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await servePage();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Every visible element's box, the controls' sizes and every text's size.
function measure(page) {
  return page.evaluate(() => {
    const visible = (e) => {
      const style = getComputedStyle(e);
      const box = e.getBoundingClientRect();
      return style.display !== 'none' && style.visibility !== 'hidden' && box.width > 0 && box.height > 0;
    };
    // What a scrolling box clips is in view by scrolling it; the box itself must be in view.
    const clipped = (e) => {
      for (let up = e.parentElement; up && up !== document.body; up = up.parentElement) {
        const style = getComputedStyle(up);
        if (style.overflowX !== 'visible' || style.overflowY !== 'visible') return true;
      }
      return false;
    };
    const all = [...document.body.querySelectorAll('*')].filter(visible);
    const name = (e) => e.id || e.className || e.tagName;
    const outside = all.filter((e) => !clipped(e)).filter((e) => {
      const b = e.getBoundingClientRect();
      return b.left < -0.5 || b.top < -0.5 || b.right > innerWidth + 0.5 || b.bottom > innerHeight + 0.5;
    }).map(name);
    const small = all.filter((e) => e.matches('button, input, [role=menuitem]')).filter((e) => {
      const b = e.getBoundingClientRect();
      return b.width < 44 || b.height < 44;
    }).map(name);
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    const tiny = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (node.textContent.trim() && visible(parent) && parseFloat(getComputedStyle(parent).fontSize) < 16) {
        tiny.push(`${name(parent)}: ${node.textContent}`);
      }
    }
    const table = document.getElementById('storage').getBoundingClientRect();
    const prompt = document.getElementById('prompt');
    const p = prompt.hidden ? null : prompt.getBoundingClientRect();
    const meets = (a, b) => a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
    const overlap = p !== null && meets(p, table);
    // The table, the controls and the learning panel, where it is open, side by side or stacked.
    const parts = ['storage', 'controls', 'panel'].map((id) => document.getElementById(id))
      .filter((e) => e && visible(e)).map((e) => [e.id, e.getBoundingClientRect()]);
    const crossing = parts.flatMap(([a, boxA], i) => parts.slice(i + 1).filter(([, boxB]) => meets(boxA, boxB)).map(([b]) => `${a}/${b}`));
    return {
      outside, small, tiny, overlap, crossing,
      scroll: [document.documentElement.scrollWidth > innerWidth, document.documentElement.scrollHeight > innerHeight],
    };
  });
}

for (const [width, height] of [[1366, 768], [1024, 768], [768, 1024], [1920, 1080]]) {
  test(`${width}×${height}`, async () => {
    const page = await openPage(browser, server.url, { viewport: { width, height } });
    const check = async (what) => {
      const m = await measure(page);
      assert.deepEqual(m.outside, [], `${what}: past the viewport`);
      assert.deepEqual(m.scroll, [false, false], `${what}: scrolls`);
      assert.deepEqual(m.small, [], `${what}: controls under 44 px`);
      assert.deepEqual(m.tiny, [], `${what}: text under 16 px`);
      assert.equal(m.overlap, false, `${what}: the prompt covers the table`);
      assert.deepEqual(m.crossing, [], `${what}: the table, the controls and the panel overlap`);
    };
    await check('at start');
    await page.screenshot({ path: join(shots, `${width}x${height}.png`) });
    await page.fill('#key', 'Z');
    await page.click('button.method[data-method="1"]');
    await page.click('#prompt-ok');
    await check('during a binary search');
    await page.screenshot({ path: join(shots, `${width}x${height}-prompt.png`) });
    while (await page.isVisible('#prompt')) await page.click('#prompt-ok');
    await page.keyboard.press('Control+t');
    await page.keyboard.press('Control+u');
    await page.keyboard.press('Control+v');
    await check('with the secondary windows open');
    await page.screenshot({ path: join(shots, `${width}x${height}-windows.png`) });
    await page.click('.menu-opener[data-mnemonic="u"]');
    await check('with a menu open');
    await page.context().close();
  });

  test(`${width}×${height} with the learning panel open`, async () => {
    const page = await openPage(browser, server.url, { viewport: { width, height } });
    const check = async (what) => {
      const m = await measure(page);
      assert.deepEqual(m.outside, [], `${what}: past the viewport`);
      assert.deepEqual(m.scroll, [false, false], `${what}: scrolls`);
      assert.deepEqual(m.small, [], `${what}: controls under 44 px`);
      assert.deepEqual(m.tiny, [], `${what}: text under 16 px`);
      assert.equal(m.overlap, false, `${what}: the prompt covers the table`);
      assert.deepEqual(m.crossing, [], `${what}: the table, the controls and the panel overlap`);
    };
    await page.keyboard.press('Control+r');
    await page.keyboard.press('Alt+l');
    await page.click('#menu-cues');
    await page.fill('#key', 'K');
    await page.click('button.method[data-method="1"]');
    await page.click('#prompt-ok');
    await check('the record during a binary search');
    await page.screenshot({ path: join(shots, `${width}x${height}-panel-prompt.png`) });
    while (await page.isVisible('#prompt')) await page.click('#prompt-ok');
    await page.click('#record-lines li:text-matches("^2回目")');
    await check('a step under review');
    await page.screenshot({ path: join(shots, `${width}x${height}-panel-record.png`) });
    for (const tab of ['procedure', 'comparison', 'sizes']) {
      await page.click(`#tab-${tab}`);
      await check(tab);
      await page.screenshot({ path: join(shots, `${width}x${height}-panel-${tab}.png`) });
    }
    await page.keyboard.press('Alt+l');
    await page.click('#menu-predict');
    await page.click('button.method[data-method="1"]');
    await check('a question of the prediction mode');
    await page.screenshot({ path: join(shots, `${width}x${height}-panel-question.png`) });
    await page.context().close();
  });
}

// The browser's own zoom: 125 % of a 1366×768 laptop leaves it 1093×614 CSS px, 150 % of a
// 1920×1080 screen 1280×720; the page, its panel open, still fits.
for (const [width, height, zoom] of [[1093, 614, 1.25], [1280, 720, 1.5]]) {
  test(`${width}×${height}: the browser zoomed to ${zoom * 100} %`, async () => {
    const page = await openPage(browser, server.url, { viewport: { width, height }, deviceScaleFactor: zoom });
    const fits = async (what) => {
      const m = await measure(page);
      assert.deepEqual(m.outside, [], `${what}: past the viewport`);
      assert.deepEqual(m.scroll, [false, false], `${what}: scrolls`);
      assert.deepEqual(m.crossing, [], `${what}: the table, the controls and the panel overlap`);
    };
    await fits('at start');
    await page.keyboard.press('Control+r');
    await page.fill('#key', 'K');
    await page.click('button.method[data-method="1"]');
    await fits('the panel open, a prompt waiting');
    await page.screenshot({ path: join(shots, `${width}x${height}-zoomed-panel.png`) });
    await page.context().close();
  });
}
