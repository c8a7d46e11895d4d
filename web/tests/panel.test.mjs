// The learning panel on the page, against the desktop's own cases: 手順's line and variables
// at each probe of the binary search for "K", a record line's step shown again, the prediction
// mode's explained feedback, the comparison's figures for every key, saving and copying the
// record, and one thing at a time.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { expectedWalk, readPage, servedBrowser, walkSearch } from './helpers.mjs';

const session = servedBrowser();

// 手順 as the panel shows it: the marked line, the shaded lines' numbers, the variables.
const procedure = (page) => page.evaluate(() => ({
  line: document.querySelector('#procedure-code li.current')?.textContent.replace('▶', '') ?? null,
  run: [...document.querySelectorAll('#procedure-code li.run, #procedure-code li.current')].map((l) => /^\(\d+\)/.exec(l.textContent.replace('▶', ''))[0]),
  variables: [...document.querySelectorAll('#procedure-variables tbody tr')].map((r) => `${r.cells[0].textContent}=${r.cells[1].textContent}`),
}));

const cueWords = (page) => page.$$eval('#storage td.cue', (cells) => cells.flatMap((c, i) => (c.textContent ? [`${i + 1}:${c.textContent}`] : [])));

async function learningItem(page, name) {
  await page.keyboard.press('Alt+l');
  await page.click(`#menu-${name}`);
}

test('手順 follows the binary search for "K": the line and every variable at each probe', async () => {
  const page = await session.open();
  await page.keyboard.press('Control+j');
  assert.equal(await page.getAttribute('#tab-procedure', 'aria-selected'), 'true');
  assert.equal(await page.$eval('#pane-procedure', (p) => document.getElementById(p.getAttribute('aria-labelledby')).textContent), '手順');
  await page.fill('#key', 'K');
  const compare = '(7) │ もし Moji[aida] == kagi ならば:';
  const expected = [
    [compare, ['kagi="K"', 'hidari=1', 'migi=26', 'aida=13', 'Moji[aida]="M"', 'kaisu=1', 'owari=0']],
    [compare, ['kagi="K"', 'hidari=1', 'migi=12', 'aida=6', 'Moji[aida]="F"', 'kaisu=2', 'owari=0']],
    [compare, ['kagi="K"', 'hidari=7', 'migi=12', 'aida=9', 'Moji[aida]="I"', 'kaisu=3', 'owari=0']],
    [compare, ['kagi="K"', 'hidari=10', 'migi=12', 'aida=11', 'Moji[aida]="K"', 'kaisu=4', 'owari=0']],
  ];
  const seen = [];
  await walkSearch(page, 'binary', async (p) => {
    seen.push(await procedure(p));
    await p.click('#prompt-ok');
  });
  assert.deepEqual(seen.slice(0, 4).map((s) => [s.line, s.variables]), expected);
  // The second probe: the branch M > K took, then the loop again, shaded.
  assert.deepEqual(seen[1].run, ['(4)', '(5)', '(6)', '(7)', '(9)', '(11)', '(12)']);
  assert.deepEqual(seen[4].run, ['(4)', '(8)', '(13)', '(14)']);
  assert.ok(seen[4].variables.includes('owari=1'));
  await page.context().close();
});

test('a record line shows its step again: colours, counter, words, 手順; 次へ, 最新に戻る, Esc', async () => {
  const page = await session.open();
  await learningItem(page, 'cues');
  await page.keyboard.press('Control+r');
  await page.fill('#key', 'K');
  await walkSearch(page, 'binary');
  const last = await readPage(page);
  await page.click('#record-lines li:text-matches("^2回目")');
  const second = await readPage(page);
  assert.deepEqual([second.red, second.green, second.counter], [[6], [1, 12], '2']);
  assert.equal(await page.textContent('#review-caption'), '振り返り: ２分探索法「K」 2回目／4回');
  assert.equal(await page.getAttribute('#review-caption', 'aria-description'), 'アドレス 6 が赤、1・12 が緑、11 が白。探索回数 2');
  assert.deepEqual(await cueWords(page), ['1:下限', '6:中央', '12:上限']);
  await page.click('#tab-procedure');
  assert.equal((await procedure(page)).line, '(7) │ もし Moji[aida] == kagi ならば:');
  await page.click('#tab-record');
  await page.click('#review-next');
  assert.deepEqual((await readPage(page)).red, [9]);
  assert.equal(await page.getAttribute('#record-lines [aria-selected=true]', 'data-probe'), '3');
  await page.click('#review-latest');
  const back = await readPage(page);
  assert.deepEqual([back.red, back.green, back.counter], [last.red, last.green, last.counter]);
  assert.equal(await page.textContent('#review-caption'), '振り返り: なし（探索の行を選ぶと、その時の表を示します）');
  // The keyboard: the arrows choose lines, Esc ends the review and leaves no line chosen.
  await page.focus('#record-lines');
  await page.keyboard.press('Home');
  await page.keyboard.press('ArrowDown');
  assert.equal((await readPage(page)).counter, '1');
  await page.keyboard.press('Escape');
  assert.equal((await readPage(page)).counter, last.counter);
  assert.equal(await page.locator('#record-lines [aria-selected=true]').count(), 0);
  await page.context().close();
});

test('a replay walks the steps one by one; nothing else starts or changes meanwhile', async () => {
  const page = await session.open();
  await page.keyboard.press('Control+r');
  await page.fill('#key', 'Z');
  await walkSearch(page, 'linear');
  await page.selectOption('#review-speed', '500');
  await page.click('#record-lines li:text-matches("^1回目")');
  await page.click('#review-play');
  assert.equal(await page.textContent('#review-play'), '一時停止(P)');
  // A search, a clear and a switch are refused while it plays.
  await page.click('button.method[data-method="1"]');
  assert.equal((await readPage(page)).prompt, null);
  await page.click('#record-clear');
  assert.equal(await page.textContent('#record-status'), 'メッセージへの応答を待っている間は働きません');
  assert.ok(await page.locator('#record-lines li').count() > 0);
  const counters = new Set();
  while (await page.textContent('#review-play') === '一時停止(P)') {
    counters.add((await readPage(page)).counter);
    await page.waitForTimeout(100);
  }
  assert.ok(counters.size >= 3, `a few steps shown in turn: ${[...counters]}`);
  assert.equal((await readPage(page)).counter, '26');
  // Over, the clear is taken, and the table shows what the search left again.
  await page.click('#record-lines li:text-matches("^1回目")');
  assert.equal((await readPage(page)).counter, '1');
  await page.click('#record-clear');
  assert.equal(await page.locator('#record-lines li').count(), 0);
  assert.deepEqual((await readPage(page)).red, [26]);
  assert.equal((await readPage(page)).counter, '26');
  await page.context().close();
});

const kStep = '確認したらOKを押して下さい。';
const kMiddle1 = '範囲 1〜26 の中央は (1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 の小数点以下を切り捨て）。';
const kMiddle2 = '範囲 1〜12 の中央は (1 + 12) ÷ 2 = 6 です（13 / 2 = 6.5 の小数点以下を切り捨て）。';
const kMiddle3 = '範囲 1〜5 の中央は (1 + 5) ÷ 2 = 3 です。';

test('予想モード: right, wrong and わからない explained, typed or tapped, and the score', async () => {
  const page = await session.open();
  await learningItem(page, 'predict');
  assert.equal(await page.getAttribute('#menu-predict', 'aria-checked'), 'true');
  await page.fill('#key', 'C');
  // Typed: 13 (right), a number that is no address (refused, saying why), 5 (wrong), わからない.
  const answers = [
    async () => { await page.fill('#answer', '１３'); await page.keyboard.press('Enter'); },
    async () => {
      await page.fill('#answer', '28');
      await page.click('#answer-decide');
      assert.equal(await page.textContent('#question .why'), '28 というアドレスはありません。1〜27 のアドレスを入力して下さい。');
      await page.fill('#answer', '5');
      await page.click('#answer-decide');
    },
    () => page.click('#answer-skip'),
  ];
  const walk = async () => {
    const prompts = [];
    for (;;) {
      if (await page.isVisible('#question')) {
        assert.equal(await page.textContent('#question-text'), '次に調べる中央のアドレスは？');
        await answers.shift()();
      } else if (await page.isVisible('#prompt')) {
        prompts.push(await page.textContent('#prompt-text'));
        await page.click('#prompt-ok');
      } else {
        return prompts;
      }
    }
  };
  await page.click('button.method[data-method="1"]');
  assert.deepEqual(await walk(), [`正解です。${kMiddle1}`, kStep, `不正解です。正しくは 6 です。${kMiddle2}`, kStep,
    kMiddle3, kStep, '3 番目に存在( 3 回で探索しました)', '予想 3 回中 1 回正解']);
  // Tapped: rows 13, 6 (its letter) and 4.
  answers.push(() => page.click('#storage tbody tr:nth-child(13) td.address'),
    () => page.click('#storage tbody tr:nth-child(6) td.letter'),
    () => page.click('#storage tbody tr:nth-child(4) td.address'));
  await page.click('button.method[data-method="1"]');
  assert.deepEqual(await walk(), [`正解です。${kMiddle1}`, kStep, `正解です。${kMiddle2}`, kStep,
    `不正解です。正しくは 3 です。${kMiddle3}`, kStep, '3 番目に存在( 3 回で探索しました)', '予想 3 回中 2 回正解']);
  await page.keyboard.press('Control+r');
  assert.equal(await page.textContent('#running-score'), '予想 通算 6 回中 3 回正解');
  await page.context().close();
});

test('the comparison: every key\'s probes for each method as the desktop counted them, the last key marked', async () => {
  const page = await session.open();
  await page.fill('#key', 'Q');
  await walkSearch(page, 'hash');
  await page.keyboard.press('Control+g');
  const rows = await page.$$eval('#comparison-table tbody tr', (all) => all.map((r) => [...r.cells].map((c) => c.textContent)));
  const keys = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'a'];
  const counted = (method, key) => expectedWalk(method, key).final.counter;
  assert.deepEqual(rows.slice(0, 27), keys.map((key) =>
    [key === 'a' ? 'a（無し）' : key, ...['linear', 'binary', 'hash'].map((m) => counted(m, key))]));
  assert.deepEqual(rows.slice(27).map((r) => r[0]), ['平均', '最大']);
  assert.deepEqual(await page.$$eval('#pane-comparison .last-key', (all) => all.map((e) => e.dataset.key)), ['Q', 'Q']);
  // Each method's bars differ by pattern as well as by colour.
  const fills = await page.$$eval('#comparison-chart g[data-key="A"] rect:not(.mark)', (all) => all.map((r) => r.getAttribute('fill')));
  assert.equal(new Set(fills).size, 3);
  await page.context().close();
});

test('the record is copied, and saved as text and as CSV with the byte order mark', async () => {
  const page = await session.open({ acceptDownloads: true });
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.keyboard.press('Control+r');
  await page.fill('#key', 'B');
  await walkSearch(page, 'linear');
  await page.click('#record-copy');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const lines = await page.$$eval('#record-lines li', (all) => all.map((l) => l.textContent));
  assert.equal(copied, lines.map((l) => `${l}\n`).join(''));
  const saved = async (kind) => {
    await page.click('#record-save');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click(`.save-kinds [data-kind="${kind}"]`)]);
    return [download.suggestedFilename(), readFileSync(await download.path())];
  };
  const [textName, text] = await saved('txt');
  assert.equal(textName, '探索の記録.txt');
  assert.equal(text.toString('utf8'), copied);
  const [csvName, csv] = await saved('csv');
  assert.equal(csvName, '探索の記録.csv');
  assert.deepEqual([...csv.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  const rows = csv.subarray(3).toString('utf8').split('\r\n');
  assert.equal(rows.length, 1 + 2 + 1, 'a header, a row per probe, and the end');
  assert.match(rows[2], /^線形探索法,B,2,2,B,/);
  await page.context().close();
});

test('one thing at a time: while a prompt waits the panel and its shortcuts do nothing', async () => {
  const page = await session.open();
  await page.keyboard.press('Control+r');
  await page.fill('#key', 'K');
  await page.click('button.method[data-method="1"]');
  assert.equal(await page.evaluate(() => document.getElementById('panel').closest('[inert]') !== null), true);
  await page.keyboard.press('Control+g');
  assert.equal(await page.getAttribute('#tab-comparison', 'aria-selected'), 'false');
  // The buttons of the page say that they will not act.
  assert.equal(await page.getAttribute('button.method[data-method="0"]', 'aria-description'), 'メッセージへの応答を待っている間は働きません');
  while (await page.isVisible('#prompt')) await page.click('#prompt-ok');
  assert.equal(await page.getAttribute('#record-clear', 'aria-description'), '記録を消します');
  await page.context().close();
});

test('by touch alone on a tablet held upright: the panel, a search, a step reviewed, a question tapped', async () => {
  const page = await session.open({ viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true });
  await page.tap('.menu-opener[data-mnemonic="l"]');
  await page.tap('#menu-record');
  assert.equal(await page.isVisible('#pane-record'), true);
  await page.fill('#key', 'K');
  await page.tap('button.method[data-method="1"]');
  while (await page.isVisible('#prompt')) await page.tap('#prompt-ok');
  await page.tap('#record-lines li:text-matches("^2回目")');
  assert.equal((await readPage(page)).counter, '2');
  await page.tap('#review-next');
  assert.equal((await readPage(page)).counter, '3');
  await page.tap('#review-latest');
  assert.equal((await readPage(page)).counter, '4');
  await page.tap('#tab-procedure');
  assert.equal(await page.isVisible('#procedure-code'), true);
  await page.tap('.menu-opener[data-mnemonic="l"]');
  await page.tap('#menu-predict');
  await page.tap('button.method[data-method="2"]');
  await page.tap('#storage tbody tr:nth-child(11) td.letter');
  assert.match(await page.textContent('#prompt-text'), /^正解です。/);
  await page.context().close();
});

test('自動で進める closes each step\'s prompt after the interval, counting down; the result waits', async () => {
  const page = await session.open();
  await page.keyboard.press('Control+r');
  await page.selectOption('#review-speed', '500');
  await page.keyboard.press('Alt+l');
  await page.click('#menu-auto');
  await page.fill('#key', 'C');
  await page.click('button.method[data-method="1"]');
  assert.equal(await page.textContent('#prompt-ok'), 'OK (1)');
  await page.waitForFunction(() => document.getElementById('prompt-text').textContent.includes('番目に存在'), null, { timeout: 5000 });
  await page.waitForTimeout(700);
  assert.equal(await page.textContent('#prompt-ok'), 'OK', 'the result waits for OK');
  assert.deepEqual(await page.evaluate(() => window.quorvane.prompts), expectedWalk('binary', 'C').prompts.map((p) => p.text));
  await page.click('#prompt-ok');
  await page.context().close();
});

test('the comparison\'s chart saves as a light PNG', async () => {
  const page = await session.open({ acceptDownloads: true, colorScheme: 'dark' });
  await page.keyboard.press('Control+g');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#chart-save')]);
  assert.equal(download.suggestedFilename(), '探索回数の比較.png');
  const png = readFileSync(await download.path());
  assert.deepEqual([...png.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(''), 'PNG');
  // The first pixel, read back in the page: white.
  const corner = await page.evaluate(async (bytes) => {
    const bitmap = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const paint = canvas.getContext('2d');
    paint.drawImage(bitmap, 0, 0);
    return [...paint.getImageData(2, 2, 1, 1).data];
  }, [...png]);
  assert.deepEqual(corner, [255, 255, 255, 255]);
  await page.context().close();
});

test('データの大きさ: every offered size measured in turn, its figures and sentences from the lesson', async () => {
  const page = await session.open();
  await page.keyboard.press('Control+d');
  assert.equal(await page.getAttribute('#tab-sizes', 'aria-selected'), 'true');
  await page.waitForFunction(() => document.querySelectorAll('#sizes-table tbody tr').length === 6, null, { timeout: 60000 });
  await page.waitForFunction(() => document.getElementById('sizes-status').textContent === '');
  assert.equal(page.workers().length, 1, 'measured on a worker, the page answering meanwhile');
  const rows = await page.$$eval('#sizes-table tbody tr', (all) => all.map((r) => [...r.cells].map((c) => c.textContent)));
  assert.deepEqual(rows.map((r) => r[0]), ['26 個', '100 個', '1,000 個', '10,000 個', '100,000 個', '1,000,000 個']);
  // 1,000 keys: the linear search's most is 1,000, the binary search's 10.
  assert.deepEqual([rows[2][1], rows[2][4]], ['1,000', '10']);
  assert.ok(rows[5][1].endsWith('標本'), 'a million keys: the linear search sampled');
  const sentences = await page.$$eval('#sizes-sentences li', (all) => all.map((l) => l.textContent));
  assert.ok(sentences.includes('データが 1,000 個のとき、いちばん多い比較の回数は線形探索で 1,000 回、二分探索で 10 回、ハッシュ表探索で 12 回です。'), sentences.join('\n'));
  await page.context().close();
});
