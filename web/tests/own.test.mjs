// The page 自分の表で探索 (own.html): the examples, a file in either encoding, a refusal that
// keeps the table, the binary search on a table out of order, a thousand rows, 衝突と探査, the
// layout and axe-core.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';
import { root, servedBrowser } from './helpers.mjs';

const session = servedBrowser();
const open = (options = {}) => session.open(options, 'own.html');
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The rows' keys, the sentinel's row left out, and the words under the keys.
const table = (page) => page.evaluate(() => ({
  keys: [...document.querySelectorAll('#own-table td.letter')].slice(0, -1).map((c) => c.textContent),
  summary: document.getElementById('own-summary').textContent,
  message: document.getElementById('own-message').textContent,
}));
const button = (page, name) => page.getByRole('button', { name, exact: true });
const method = (page, index) => page.locator(`#own-search button.method[data-method="${index}"]`);

// Walks the prompts with OK, returning their texts.
async function walk(page) {
  const texts = [];
  while (await page.isVisible('#prompt')) {
    texts.push(await page.textContent('#prompt-text'));
    await page.click('#prompt-ok');
  }
  return texts;
}

test('each example makes its table, and the keys box and the summary follow', async () => {
  const page = await open();
  const cases = [
    ['英字 26 個', 26, 'A', '26 個のデータ。文字コードの順に比べます。昇順に並んでいます。'],
    ['出席番号 10 個', 10, null, '10 個のデータ。数の大きさの順に比べます。'],
    ['名前 10 個', 10, 'さとう', '10 個のデータ。文字コードの順に比べます。昇順に並んでいません。'],
  ];
  for (const [name, size, first, summary] of cases) {
    await button(page, name).click();
    const shown = await table(page);
    assert.equal(shown.keys.length, size, name);
    if (first) assert.equal(shown.keys[0], first, name);
    assert.ok(shown.summary.startsWith(summary), `${name}: ${shown.summary}`);
    assert.equal(shown.message, `例「${name}」の表を作りました。`);
    assert.equal(await page.inputValue('#own-keys'), shown.keys.map((k) => `${k}\n`).join(''));
  }
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.foreign, []);
});

test('a Shift_JIS file and a UTF-8 one with its mark give the same table; a refusal keeps it', async () => {
  const page = await open();
  const tables = [];
  for (const name of ['own_names_sjis.csv', 'own_names_utf8_bom.csv']) {
    await page.setInputFiles('#own-file', join(root, 'tests/fixtures', name));
    await page.waitForFunction((n) => document.getElementById('own-message').textContent.startsWith(n), name);
    const shown = await table(page);
    assert.equal(shown.message, `${name} を読みました。`);
    tables.push(shown.keys);
  }
  assert.deepEqual(tables[0], tables[1]);
  assert.equal(tables[0][0], 'さとう');

  // A key too long: refused with its line and why, the table as it was.
  await page.fill('#own-keys', 'あ\n' + 'x'.repeat(21) + '\n');
  await button(page, '表にする(M)').click();
  const after = await table(page);
  assert.deepEqual(after.keys, tables[1]);
  assert.match(after.message, /2/);
  assert.notEqual(after.message, '表を作りました。');
  // A file in no encoding the page reads: refused, named.
  await page.setInputFiles('#own-file', { name: 'bad.txt', mimeType: 'text/plain', buffer: Buffer.from([0x82, 0xff, 0x0a]) });
  await page.waitForFunction(() => document.getElementById('own-message').textContent.startsWith('bad.txt: '));
  assert.deepEqual((await table(page)).keys, tables[1]);

  // 並べ替える, then 保存 downloads the keys as UTF-8 text.
  await button(page, '並べ替える(R)').click();
  const sorted = await table(page);
  assert.deepEqual(sorted.keys, [...tables[1]].sort());
  const [download] = await Promise.all([page.waitForEvent('download'), button(page, '保存...(S)').click()]);
  const saved = readFileSync(await download.path(), 'utf8');
  assert.equal(saved, sorted.keys.map((k) => `${k}\n`).join(''));
});

test('the binary search on the names out of order asks first, and says why it missed', async () => {
  const page = await open();
  await button(page, '名前 10 個').click();
  await page.fill('#own-key', 'さとう');
  await method(page, 1).click();
  assert.ok(await page.isVisible('#own-confirm'));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'own-no', 'いいえ is the default');
  await page.keyboard.press('Escape');
  assert.ok(!(await page.isVisible('#own-confirm')));
  assert.ok(!(await page.isVisible('#prompt')), 'いいえ starts nothing');

  await method(page, 1).click();
  await page.click('#own-yes');
  const texts = await walk(page);
  assert.equal(texts.at(-1), '「さとう」は表にありますが、表が並んでいないので二分探索では見つかりませんでした。');
  assert.ok(texts.length > 2);
});

test('a thousand rows are made quickly, and the probed row is brought into view', async () => {
  const page = await open();
  await page.fill('#own-keys', Array.from({ length: 1000 }, (_, i) => `${i + 1}\n`).join(''));
  const took = await page.evaluate(() => {
    const from = performance.now();
    [...document.querySelectorAll('#own-data button')].find((b) => b.textContent === '表にする(M)').click();
    return performance.now() - from;
  });
  assert.equal((await table(page)).keys.length, 1000);
  assert.ok(took < 500, `${took} ms`);
  // The binary search's first probe, the middle, lies far below the rows in view.
  await page.fill('#own-key', '990');
  await method(page, 1).click();
  const seen = await page.evaluate(() => {
    const red = document.querySelector('#own-table td.address[data-color="red"]');
    const box = document.getElementById('own-scroller').getBoundingClientRect();
    const cell = red.getBoundingClientRect();
    return { address: Number(red.textContent), inside: cell.top >= box.top && cell.bottom <= box.bottom };
  });
  assert.deepEqual(seen, { address: 500, inside: true });
  await walk(page);
  assert.equal(await page.textContent('#own-counter'), '10');
});

// 衝突と探査 over the keys A, K, U: M = 10, the second function, the given way.
async function collisions(page, way) {
  await page.fill('#own-keys', 'A\nK\nU\n');
  await button(page, '表にする(M)').click();
  await page.click('#own-tab-1');
  await page.fill('#collision-cells', '10');
  await page.dispatchEvent('#collision-cells', 'change');
  await page.selectOption('#collision-rule', '1');
  await page.selectOption('#collision-way', way);
  const prompts = [];
  for (let i = 0; i < 3; ++i) {
    await page.click('#collision-insert');
    prompts.push(...await walk(page));
  }
  return prompts;
}
const cells = (page) => page.$$eval('#collision-table tbody tr', (rows) => rows.map((r) => [r.cells[1].textContent, r.cells[1].classList.contains('deleted')]));
const figures = (page) => page.evaluate(() => [document.getElementById('collision-counter').textContent, document.getElementById('collision-load').textContent]);

test('衝突と探査: A, K and U all hash to 6; probing puts them at 6, 7 and 8, chaining in one list', async () => {
  const page = await open();
  const prompts = await collisions(page, '0');
  assert.equal(prompts.length, 6, 'one prompt at each look: 1 + 2 + 3');
  assert.ok(prompts[0].includes('ハッシュ値は 6'), prompts[0]);
  assert.deepEqual((await cells(page)).slice(5, 8), [['A', false], ['K', false], ['U', false]]);
  assert.deepEqual(await figures(page), ['調べた回数: 3', '負荷率 α = n / M = 3 / 10 = 0.30']);
  assert.equal(await page.textContent('#collision-next'), '3 個のデータをすべて格納しました。');
  assert.ok(await page.isDisabled('#collision-insert'));

  // 探索 of U: three looks, 手順 marked ▶ with its variables at each prompt.
  await page.fill('#collision-key', 'U');
  await button(page, '探索').click();
  const marked = await page.$$eval('#collision-procedure li[aria-current="step"]', (l) => l.map((e) => e.textContent));
  assert.equal(marked.length, 1);
  assert.ok(marked[0].startsWith('▶ '), marked[0]);
  assert.match(await page.textContent('#collision-variables'), /i = 6/);
  assert.ok(await page.$eval('#own-collisions', (e) => e.inert), 'the tab inert behind the prompt');
  assert.equal((await walk(page)).length, 3);
  assert.equal((await figures(page))[0], '調べた回数: 3');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), '探索', 'the focus back on 探索');

  // 削除 of K leaves 削除済み, named and hatched, and U is still found past it.
  await page.fill('#collision-key', 'K');
  await button(page, '削除').click();
  await walk(page);
  assert.deepEqual((await cells(page))[6], ['削除済み', true]);
  assert.equal(await page.$eval('#collision-table td.deleted', (c) => getComputedStyle(c).backgroundImage.startsWith('repeating-linear-gradient')), true);
  assert.equal((await figures(page))[1], '負荷率 α = n / M = 2 / 10 = 0.20');
  await page.fill('#collision-key', 'U');
  await page.press('#collision-key', 'Enter');
  await walk(page);
  assert.equal((await figures(page))[0], '調べた回数: 3');
  const record = await page.$$eval('#collision-record li', (l) => l.map((e) => e.textContent));
  assert.ok(record.some((line) => line.startsWith('削除「K」 ')), record.join('\n'));

  const chained = await open();
  await collisions(chained, '1');
  assert.deepEqual((await cells(chained))[5], ['A → K → U', false]);
  assert.deepEqual(await page.evaluate(() => window.quorvane.ready), true);
  assert.deepEqual([...page.errors, ...chained.errors], []);
});

test('the page fits 1366×768 and 768×1024, nothing past the edges, and axe finds nothing serious', async () => {
  for (const viewport of [{ width: 1366, height: 768 }, { width: 768, height: 1024 }]) {
    const page = await open({ viewport, bypassCSP: true });
    const outside = await page.evaluate(() => {
      const { innerWidth: w, innerHeight: h } = window;
      return [...document.querySelectorAll('#own button, #own input:not([hidden]), #own textarea, #own a, #own h1, #own-summary, #own-scroller')]
        .filter((e) => {
          const r = e.getBoundingClientRect();
          return r.left < 0 || r.top < 0 || r.right > w + 0.5 || r.bottom > h + 0.5;
        })
        .filter((e) => !e.closest('[hidden]'))
        .map((e) => e.id || e.textContent);
    });
    assert.deepEqual(outside, [], `${viewport.width}×${viewport.height}`);
    assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]),
      [viewport.width, viewport.height]);
    await page.screenshot({ path: join(root, `build/web-shots/own-${viewport.width}x${viewport.height}.png`) });

    await page.evaluate(axeSource);
    const serious = async () => (await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] })))
      .violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(await serious(), [], 'at start');
    await page.fill('#own-key', 'K');
    await method(page, 0).click();
    assert.deepEqual(await serious(), [], 'with a prompt');
    await walk(page);

    // 衝突と探査, with a chain and a prompt waiting.
    await collisions(page, '1');
    assert.deepEqual(await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]),
      [viewport.width, viewport.height]);
    assert.deepEqual(await serious(), [], '衝突と探査');
    await page.fill('#collision-key', 'U');
    await button(page, '探索').click();
    const apart = await page.evaluate(() => {
      const prompt = document.getElementById('prompt').getBoundingClientRect();
      const table = document.querySelector('#own-collisions .own-scroller').getBoundingClientRect();
      const line = document.querySelector('#collision-procedure li[aria-current="step"]').getBoundingClientRect();
      return prompt.left >= table.right && (prompt.top >= line.bottom || prompt.bottom <= line.top);
    });
    assert.ok(apart, 'the prompt beside the table, clear of 手順\'s marked line');
    await page.screenshot({ path: join(root, `build/web-shots/own-collisions-${viewport.width}x${viewport.height}.png`) });
    assert.deepEqual(await serious(), [], '衝突と探査 with a prompt');
    await walk(page);
  }
});
