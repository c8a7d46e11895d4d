// A Japanese input method: while a word is being composed the box shows it whole; once it is
// committed, the one-character rule applies to the result.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { expectedWalk, servedBrowser, walkSearch } from './helpers.mjs';

const session = servedBrowser();

// Composes `steps` one after the other (as romaji turns into kana), then commits `result`.
async function compose(page, steps, result) {
  const session = await page.context().newCDPSession(page);
  for (const text of steps) {
    await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  }
  const during = await page.inputValue('#key');
  await session.send('Input.insertText', { text: result });
  return during;
}

test('a composition of several characters keeps the first when committed', async () => {
  const page = await session.open();
  await page.focus('#key');
  const during = await compose(page, ['k', 'か', 'かん', 'かんじ'], '漢字');
  assert.equal(during, 'かんじ', 'the word being composed is shown whole');
  assert.equal(await page.inputValue('#key'), '漢');
  await page.context().close();
});

test('"あ" composed and committed is the key of every search', async () => {
  const page = await session.open();
  await page.focus('#key');
  await compose(page, ['a', 'あ'], 'あ');
  assert.equal(await page.inputValue('#key'), 'あ');
  const { shown } = await walkSearch(page, 'hash');
  assert.deepEqual(shown.map((s) => s.prompt), expectedWalk('hash', 'あ').prompts.map((p) => p.text));
  await page.context().close();
});

test('a composition after a character the box keeps is refused', async () => {
  const page = await session.open();
  await page.focus('#key');
  await page.keyboard.type('K');
  await compose(page, ['a', 'あ'], 'あ');
  assert.equal(await page.inputValue('#key'), 'K');
  // Selected, the character is replaced.
  await page.keyboard.press('Control+a');
  await compose(page, ['i', 'い'], 'い');
  assert.equal(await page.inputValue('#key'), 'い');
  await page.context().close();
});
