// Every method for "K", "あ", "a", the empty key and a key pasted as three characters: each
// prompt's text, in order, with the red and green cells and the counter the page shows at it,
// as the desktop's searches made them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { expectedWalk, readPage, servedBrowser, walkSearch } from './helpers.mjs';

const session = servedBrowser();

const cases = [
  { name: '"K" typed', type: 'K', key: 'K' },
  { name: '"あ" typed', type: 'あ', key: 'あ' },
  { name: '"a" typed', type: 'a', key: 'a' },
  { name: 'the empty key', type: '', key: '' },
  { name: '"ABC" pasted', paste: 'ABC', key: 'A' },
];

for (const method of ['linear', 'binary', 'hash']) {
  for (const c of cases) {
    test(`${method}: ${c.name}`, async () => {
      const page = await session.open();
      if (c.paste) {
        await page.focus('#key');
        await page.keyboard.insertText(c.paste);
      } else if (c.type) {
        await page.focus('#key');
        await page.keyboard.insertText(c.type);
      }
      assert.equal(await page.inputValue('#key'), c.key);
      const expected = expectedWalk(method, c.key);
      const { shown, final } = await walkSearch(page, method);
      assert.deepEqual(shown.map((s) => s.prompt), expected.prompts.map((p) => p.text));
      shown.forEach((s, i) => {
        const want = expected.prompts[i];
        assert.deepEqual({ red: s.red, green: s.green, counter: s.counter },
          { red: want.red, green: want.green, counter: want.counter }, `prompt ${i + 1}`);
        assert.equal(s.focused, 'prompt-ok', 'OK has the focus');
        for (const a of s.red) assert.equal(s.background[a - 1], 'rgb(255, 0, 0)');
        for (const a of s.green) assert.equal(s.background[a - 1], 'rgb(0, 255, 0)');
      });
      assert.deepEqual({ red: final.red, green: final.green, counter: final.counter },
        expected.final);
      assert.equal(final.letter27, '[');
      assert.deepEqual(page.foreign, []);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }
}

test('a second character typed into the box is refused', async () => {
  const page = await session.open();
  await page.focus('#key');
  await page.keyboard.type('KL');
  assert.equal(await page.inputValue('#key'), 'K');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('M');
  assert.equal(await page.inputValue('#key'), 'M');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('Z');
  assert.equal(await page.inputValue('#key'), 'Z');
  assert.equal((await readPage(page)).focused, 'key');
  await page.context().close();
});
