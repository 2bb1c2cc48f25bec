// Which core the page computes with, in Chromium: WebAssembly where it can,
// the same core compiled to JavaScript where WebAssembly is missing, blocked
// by the page's policy or cannot be fetched, and a visible reason where
// neither can start.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { launchChromium } = require('./browser');
const { webBuild } = require('./trelvin_module');
const { serveWebBuild } = require('./server');

const workedExample = { 'lmr-1': '0.36', 'lmr-2': '0.5', 'smr-1': '0.5', n: '100', d: '2' };
const noWasm = () => { delete globalThis.WebAssembly; };

let chromium;
let server;
before(async () => {
  chromium = await launchChromium();
  server = await serveWebBuild({
    // The policy as a browser without 'wasm-unsafe-eval' would apply it.
    extra: { 'strict.html': fs.readFileSync(path.join(webBuild, 'index.html'), 'utf8')
                                .replace(" 'wasm-unsafe-eval'", '') },
  });
});
after(async () => {
  server.close();
  await chromium.close();
});

// Opens the page, first running `beforeLoad` in it and failing every request
// whose file name is in `refuse`, and waits until it has a core or has said
// why not. Each page has a context of its own, so that no service worker
// an earlier page left answers for the network.
async function openPage(url, { beforeLoad = null, refuse = [] } = {}) {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  page.close = () => context.close();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  if (refuse.length > 0) {
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (refuse.includes(path.basename(new URL(request.url()).pathname))) request.abort();
      else request.continue();
    });
  }
  await page.goto(url);
  await page.waitForSelector('html[data-ready], html[data-no-core]');
  return page;
}

async function computeWorkedExample(page) {
  for (const [id, text] of Object.entries(workedExample))
    await page.$eval(`#${id}`, (box, value) => { box.value = value; }, text);
  await page.click('#Command1');
  return page.$eval('#nq', (element) => element.dataset.text);
}

const engine = (page) => page.evaluate(() => document.documentElement.dataset.engine);

describe('the core the page starts', () => {
  const cases = [
    { what: 'WebAssembly over http', file: 'index.html', engine: 'wasm' },
    { what: 'WebAssembly from the one file on disk', url: `file://${webBuild}/trelvin.html`, engine: 'wasm' },
    { what: 'JavaScript where the browser has no WebAssembly', file: 'index.html', beforeLoad: noWasm,
      engine: 'javascript' },
    { what: 'JavaScript where the policy forbids compiling WebAssembly', file: 'strict.html',
      engine: 'javascript' },
    { what: 'JavaScript where trelvin.wasm cannot be fetched', file: 'index.html', refuse: ['trelvin.wasm'],
      engine: 'javascript' },
    // A browser fetches nothing from file://, so index.html on disk has no wasm.
    { what: 'JavaScript for index.html opened from disk', url: `file://${webBuild}/index.html`,
      engine: 'javascript' },
  ];
  for (const c of cases) {
    it(`computes the worked example with ${c.what}`, async () => {
      const url = c.url || `${server.origin}/${c.file}`;
      const page = await openPage(url, c);
      assert.equal(await engine(page), c.engine);
      assert.equal(await computeWorkedExample(page), '0.64');
      assert.equal(await page.$('#no-core'), null);
      await page.close();
    });
  }
});

describe('while the core starts', () => {
  it('shows the form and says the core is starting; a press then computes once the core has started', async () => {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    let releaseWasm;
    const wasmHeld = new Promise((resolve) => { releaseWasm = resolve; });
    page.on('request', async (request) => {
      if (request.url().endsWith('/trelvin.wasm')) await wasmHeld;
      request.continue();
    });
    await page.goto(`${server.origin}/index.html`);
    await page.waitForSelector('#Command1');
    const loading = await page.$eval('#loading', (element) => ({
      text: element.textContent, role: element.getAttribute('role'),
      visible: element.getBoundingClientRect().height > 0 }));
    assert.deepEqual(loading, { text: 'Starting Trelvin…', role: 'status', visible: true });
    assert.equal(await page.$eval('#result-line', (line) => line.hidden), true);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // Pasted, typed and pressed before the core has come: nothing is lost.
    // The pasted column fills its boxes and the typed decimal comma becomes a
    // full stop once the core has started, before the press runs.
    await page.$eval('#lmr-1', (box) => {
      const data = new DataTransfer();
      data.setData('text/plain', '0,36\n0,5');
      box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await page.type('#smr-1', '0,5');
    await page.type('#n', '100');
    await page.type('#d', '2');
    await page.click('#Command1');
    assert.equal(await page.$eval('#nq', (element) => element.dataset.text), '');
    assert.equal(await page.$eval('html', (root) => root.dataset.ready), undefined);
    releaseWasm();
    await page.waitForSelector('#nq[data-text="0.64"]');
    assert.equal(await page.$('#loading'), null);
    assert.deepEqual(await page.$eval('#result-line', (line) => [line.hidden, line.textContent]),
                     [false, 'Q = 0.640, W(2) = 43.74, p < .001']);
    assert.deepEqual(await page.$$eval('#lmr-1, #lmr-2, #smr-1', (boxes) => boxes.map((box) => box.value)),
                     ['0.36', '0.5', '0.5']);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('a browser that can run neither core', () => {
  it('says at the top of the page why it cannot compute, and a press says it again', async () => {
    const page = await openPage(`${server.origin}/index.html`,
                                { beforeLoad: noWasm, refuse: ['trelvin_fallback.js'] });
    const notice = await page.$eval('#no-core', (element) => ({
      text: element.textContent,
      role: element.getAttribute('role'),
      first: document.body.firstElementChild === element,
      visible: element.getBoundingClientRect().height > 0 && getComputedStyle(element).visibility === 'visible',
    }));
    const expected = 'Trelvin cannot compute in this browser. WebAssembly: this browser has no WebAssembly. ' +
                     'JavaScript: trelvin_fallback.js could not be read.';
    assert.deepEqual(notice, { text: expected, role: 'alert', first: true, visible: true });
    assert.equal(await page.$('#loading'), null);

    // The form stays, with what was typed; Compute tells why it cannot.
    assert.equal(await computeWorkedExample(page), '');
    assert.equal(await page.$eval('#message', (dialog) => dialog.open), true);
    assert.equal(await page.$eval('#message-text', (text) => text.textContent), expected);
    assert.equal(await page.$eval('#lmr-1', (box) => box.value), '0.36');
    await page.close();
  });
});
