// Puts the page together in build/web from the WebAssembly module (build/web-wasm), the
// compiled script (build/web-ts), the page's own files (web/) and the pictures (assets/): the
// served page with its manifest and service worker, and quorvane.html, the whole page in one
// file that works from file://. The title and the manifest's names come from the module.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runInNewContext } from 'node:vm';

const web = dirname(fileURLToPath(import.meta.url));
const root = join(web, '..');
const wasmDir = join(root, 'build/web-wasm');
const tsDir = join(root, 'build/web-ts');
const out = join(root, 'build/web');

const require = createRequire(import.meta.url);
const createQuorvane = require(join(wasmDir, 'quorvane.js'));
const module = await createQuorvane({ wasmBinary: readFileSync(join(wasmDir, 'quorvane.wasm')) });
const texts = module.texts();

// The page's elements, written by the page's own script from the module's texts, so that the
// first paint needs no script at all.
const sandbox = { window: {} };
runInNewContext(readFileSync(join(tsDir, 'page.js'), 'utf8'), sandbox);
const body = sandbox.markup(texts);

const escapeHtml = (text) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const template = readFileSync(join(web, 'index.html'), 'utf8');
const page = (head, body, csp) =>
  template
    .replace(/content="default-src[^"]*"/, `content="${csp}"`)
    .replace('@TITLE@', escapeHtml(texts.caption))
    .replace('@HEAD@', head)
    .replace('@BODY@', body);

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

const copies = {
  'quorvane.js': join(wasmDir, 'quorvane.js'),
  'quorvane.wasm': join(wasmDir, 'quorvane.wasm'),
  'page.js': join(tsDir, 'page.js'),
  'own.js': join(tsDir, 'own.js'),
  'sizes_worker.js': join(tsDir, 'sizes_worker.js'),
  'style.css': join(web, 'style.css'),
  'horse.gif': join(root, 'assets/horse.gif'),
  'app-icon-32.png': join(root, 'assets/app-icon-32.png'),
  'app-icon-128.png': join(root, 'assets/app-icon-128.png'),
  'app-icon-256.png': join(root, 'assets/app-icon-256.png'),
};
for (const [name, from] of Object.entries(copies)) {
  copyFileSync(from, join(out, name));
}
writeFileSync(join(out, 'manifest.webmanifest'),
  readFileSync(join(web, 'manifest.webmanifest'), 'utf8')
    .replace('@CAPTION@', texts.caption.replace(/"/g, '\\"'))
    .replace('@TITLE@', texts.title.replace(/"/g, '\\"')));

// blob: pictures are the page's own: the comparison's chart drawn for its PNG file.
const servedCsp = "default-src 'self'; img-src 'self' blob:; style-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
  "connect-src 'self'; manifest-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'none'";
writeFileSync(join(out, 'index.html'), page(
  [
    '<link rel="manifest" href="manifest.webmanifest">',
    '<link rel="icon" href="app-icon-32.png" type="image/png">',
    '<link rel="apple-touch-icon" href="app-icon-256.png">',
    '<link rel="preload" href="quorvane.wasm" as="fetch" type="application/wasm" crossorigin>',
    '<link rel="stylesheet" href="style.css">',
    '<script src="quorvane.js" defer></script>',
    '<script src="page.js" defer></script>',
  ].join('\n'), body, servedCsp));

// 自分の表で探索, a page of its own: its elements made by own.js, with page.js's helpers.
const ownTexts = texts.own;
writeFileSync(join(out, 'own.html'), page(
  [
    '<link rel="manifest" href="manifest.webmanifest">',
    '<link rel="icon" href="app-icon-32.png" type="image/png">',
    '<link rel="stylesheet" href="style.css">',
    '<script src="quorvane.js" defer></script>',
    '<script src="page.js" defer></script>',
    '<script src="own.js" defer></script>',
  ].join('\n'), '<div id="own"></div>', servedCsp).replace(escapeHtml(texts.caption), escapeHtml(`${ownTexts.caption} - ${texts.title}`)));

// The service worker keeps every file above; its cache is named after their contents.
const files = ['./', 'index.html', 'own.html', 'manifest.webmanifest', ...Object.keys(copies)];
const hash = createHash('sha256');
for (const name of files.slice(1)) {
  hash.update(name).update(readFileSync(join(out, name)));
}
const version = hash.digest('hex').slice(0, 16);
writeFileSync(join(out, 'sw.js'), readFileSync(join(web, 'sw.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(files)));

// The single file: the module with its .wasm inside, the script, the style and the pictures.
const inlineScript = (code) => `<script>${code.replace(/<\/(script)/gi, '<\\/$1')}</script>`;
const dataUrl = (file, type) => `data:${type};base64,${readFileSync(file).toString('base64')}`;
const icon = dataUrl(copies['app-icon-32.png'], 'image/png');
const assets = { horse: dataUrl(copies['horse.gif'], 'image/gif'), icon };
const singleCsp = "default-src 'none'; img-src data: blob:; style-src 'unsafe-inline'; " +
  "script-src 'unsafe-inline' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'";
writeFileSync(join(out, 'quorvane.html'), page(
  [
    `<link rel="icon" href="${icon}" type="image/png">`,
    `<style>${readFileSync(copies['style.css'], 'utf8')}</style>`,
  ].join('\n'),
  [
    body,
    inlineScript(`window.quorvaneAssets=${JSON.stringify(assets)};`),
    inlineScript(readFileSync(join(wasmDir, 'quorvane-single.js'), 'utf8')),
    inlineScript(readFileSync(copies['page.js'], 'utf8')),
  ].join('\n'), singleCsp));

console.log(`build/web: the page (cache ${version}) and quorvane.html`);
