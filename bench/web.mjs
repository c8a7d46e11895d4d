// The page's benchmarks, by hand (`./dev.sh bench web`, after web/build.sh): on Debian's
// chromium through playwright-core,
//   - first paint of a cold load (fresh profile, no cache, no service worker) with the CPU
//     slowed 4× (CDP Emulation.setCPUThrottlingRate), and when the table is ready;
//   - the WebAssembly and scripts' size, gzipped;
//   - from a click on OK to the next prompt painted, p90, over a few hundred prompts.
// Targets: first paint < 1 s, size < 150 KB, prompt p90 < 16 ms. Exits 1 if one is missed.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(root, 'web/package.json'));
const { chromium } = require('playwright-core');
const { serve } = await import(join(root, 'web/serve.mjs'));

const built = join(root, 'build/web');
const loads = Number(process.env.LOADS ?? 15);
const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (v) => `${v.toFixed(1)} ms`;
let missed = false;
const report = (what, value, target, met) => {
  missed ||= !met;
  console.log(`${what.padEnd(44)} ${value.padStart(12)}   target ${target.padEnd(10)} ${met ? 'met' : 'MISSED'}`);
};

const server = await serve(built, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });

// Cold loads, 4× slower CPU.
const paints = [];
const readies = [];
for (let i = 0; i < loads; ++i) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(url);
  await page.waitForFunction(() => window.quorvane && window.quorvane.ready);
  const timing = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    done({ paint: paint ? paint.startTime : NaN, ready: performance.now() });
  }, 0))));
  paints.push(timing.paint);
  readies.push(timing.ready);
  await context.close();
}

// Size on the wire.
const gz = (name) => gzipSync(readFileSync(join(built, name)), { level: 9 }).length;
const sizes = { wasm: gz('quorvane.wasm'), module: gz('quorvane.js'), page: gz('page.js') };
const total = sizes.wasm + sizes.module + sizes.page;

// Click on OK to the next prompt painted: the click's time stamp to the end of the frame that
// shows the new text (a task posted from requestAnimationFrame runs after that frame's paint).
const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
const page = await context.newPage();
await page.goto(url);
await page.waitForFunction(() => window.quorvane && window.quorvane.ready);
await page.evaluate(() => {
  window.benchDelays = [];
  window.benchWork = [];
  // After the page's own handler: the click's time stamp to the new prompt in the document.
  document.addEventListener('click', (event) => {
    if (event.target.id === 'prompt-ok' && !document.getElementById('prompt').hidden) {
      window.benchWork.push(performance.now() - event.timeStamp);
    }
  });
  const ok = document.getElementById('prompt-ok');
  ok.addEventListener('click', (event) => {
    const clicked = event.timeStamp;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        if (!document.getElementById('prompt').hidden) window.benchDelays.push(performance.now() - clicked);
      };
      channel.port2.postMessage(0);
    });
  }, true);
});
for (let round = 0; round < 8; ++round) {
  await page.fill('#key', round % 2 ? 'Z' : '[');
  await page.click('button.method[data-method="0"]');
  while (await page.isVisible('#prompt')) {
    await page.click('#prompt-ok');
  }
}
const delays = await page.evaluate(() => window.benchDelays);
const work = await page.evaluate(() => window.benchWork);
await browser.close();
server.close();

console.log(`Quorvane's page, ${new Date().toISOString()}, chromium ${browser.version()}`);
console.log(`${loads} cold loads at 4× CPU slowdown; ${delays.length} prompts after OK\n`);
report('first contentful paint, cold, 4× (median)', ms(quantile(paints, 0.5)), '< 1000 ms', quantile(paints, 0.5) < 1000);
report('first contentful paint, cold, 4× (max)', ms(Math.max(...paints)), '< 1000 ms', Math.max(...paints) < 1000);
console.log(`${'table ready, cold, 4× (median)'.padEnd(44)} ${ms(quantile(readies, 0.5)).padStart(12)}`);
report('wasm + JS gzipped', `${(total / 1024).toFixed(1)} KB`, '< 150 KB', total < 150 * 1024);
console.log(`  (wasm ${(sizes.wasm / 1024).toFixed(1)} KB, module ${(sizes.module / 1024).toFixed(1)} KB, page ${(sizes.page / 1024).toFixed(1)} KB)`);
report('OK to the next prompt painted (p90)', ms(quantile(delays, 0.9)), '< 16 ms', quantile(delays, 0.9) < 16);
console.log(`  (median ${ms(quantile(delays, 0.5))}, max ${ms(Math.max(...delays))})`);
console.log(`${'OK to the new prompt in the document (p90)'.padEnd(44)} ${ms(quantile(work, 0.9)).padStart(12)}`);
console.log(`  (median ${ms(quantile(work, 0.5))}, max ${ms(Math.max(...work))}; the rest is waiting for the next frame)`);
process.exit(missed ? 1 : 0);
