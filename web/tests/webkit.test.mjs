// A smoke run in WebKitGTK (Debian's WebKitWebDriver and its MiniBrowser), by plain WebDriver
// calls: the page loads, a key typed into the box, a binary search for "C" answered to its end
// with each prompt as the desktop shows it.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { after, before, test } from 'node:test';
import { expectedWalk, servePage } from './helpers.mjs';

const driverPath = '/usr/bin/WebKitWebDriver';
const miniBrowser = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser']
  .find((p) => existsSync(p));
const element = 'element-6066-11e4-a52e-4f735466cecf';

const freePort = () => new Promise((done) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => done(port));
  });
});

let server;
let driver;
let base;
before(async () => {
  server = await servePage();
  const port = await freePort();
  driver = spawn(driverPath, [`--port=${port}`], { stdio: 'ignore' });
  base = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(`${base}/status`)).ok) return;
    } catch { /* not up yet */ }
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error('WebKitWebDriver did not start');
});
after(async () => {
  driver?.kill();
  await server?.close();
});

async function call(method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value)}`);
  return json.value;
}

test('WebKitGTK: a binary search for "C"', { skip: !miniBrowser && 'no MiniBrowser' }, async () => {
  const session = await call('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
  });
  const id = session.sessionId;
  const s = (path) => `/session/${id}${path}`;
  const run = (script) => call('POST', s('/execute/sync'), { script, args: [] });
  const find = async (css) => {
    const found = await call("POST", s("/element"), { using: "css selector", value: css });
    return found[element];
  };
  try {
    await call('POST', s('/url'), { url: server.url });
    for (let i = 0; i < 100 && !(await run('return !!(window.quorvane && window.quorvane.ready);')); ++i) {
      await new Promise((done) => setTimeout(done, 100));
    }
    assert.equal(await run('return document.title;'), 'Quorvane(線形探索・２分探索・ハッシュ表探索)');
    await call('POST', s(`/element/${await find('#key')}/value`), { text: 'CD' });
    assert.equal(await run("return document.getElementById('key').value;"), 'C');
    await call('POST', s(`/element/${await find('button.method[data-method="1"]')}/click`), {});
    const prompts = [];
    for (let i = 0; i < 10; ++i) {
      const text = await run("const p = document.getElementById('prompt'); return p.hidden ? null : document.getElementById('prompt-text').textContent;");
      if (text === null) break;
      prompts.push(text);
      await call('POST', s(`/element/${await find('#prompt-ok')}/click`), {});
    }
    assert.deepEqual(prompts, expectedWalk('binary', 'C').prompts.map((p) => p.text));
    assert.equal(await run("return document.querySelector('td.address[data-address=\"3\"]').dataset.color;"), 'red');
  } finally {
    await call('DELETE', s(''));
  }
});
