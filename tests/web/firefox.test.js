// The page in Firefox ESR: the worked example, a fault, a paste through the
// clipboard, a phone's viewport, and the JavaScript core where WebAssembly
// is switched off.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchFirefox } = require('./firefox');
const { serveWebBuild } = require('./server');

const workedExample = { 'lmr-1': '0.36', 'lmr-2': '0.5', 'smr-1': '0.5', n: '100', d: '2' };

let server;
before(async () => { server = await serveWebBuild(); });
after(() => server.close());

async function openPage(firefox, { viewport = null } = {}) {
  const page = await firefox.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  await page.goto(`${server.origin}/index.html`);
  await page.waitForSelector('html[data-ready]');
  return page;
}

async function compute(page, entries) {
  for (const [id, text] of Object.entries(entries))
    await page.$eval(`#${id}`, (box, value) => { box.value = value; }, text);
  await page.click('#Command1');
}

const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.dataset.text);
const dialogState = (page) => page.$eval('#message', (dialog) => ({
  open: dialog.open, modal: dialog.matches(':modal'), text: document.getElementById('message-text').textContent }));

// Ctrl with a key, as the keyboard sends it: Firefox hands a synthetic paste
// event no clipboard data, so a paste has to go through the real clipboard.
async function withControl(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}
async function copyToClipboard(page, text) {
  await page.evaluate((copied) => {
    const area = document.createElement('textarea');
    area.id = 'clipboard-source';
    area.value = copied;
    document.body.append(area);
    area.select();
  }, text);
  await withControl(page, 'c');
  await page.evaluate(() => document.getElementById('clipboard-source').remove());
}

describe('in Firefox', () => {
  let firefox;
  before(async () => { firefox = await launchFirefox(); });
  after(async () => { await firefox.close(); });

  it('computes the worked example in WebAssembly, typed with a decimal comma', async () => {
    const page = await openPage(firefox);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), 'wasm');
    // The R² typed as a comma-decimal keyboard writes it.
    await page.focus('#lmr-1');
    await page.keyboard.type('0,36');
    assert.equal(await page.$eval('#lmr-1', (box) => box.value), '0.36');
    const { 'lmr-1': typed, ...rest } = workedExample;
    await compute(page, rest);
    assert.equal(await textOf(page, 'nq'), '0.64');
    assert.equal(await textOf(page, 'nw'), '43.7361360575851');
    assert.equal(await page.$eval('#result-line', (line) => line.textContent), 'Q = 0.640, W(2) = 43.74, p < .001');
    await page.close();
  });

  it('announces a fault in a modal dialog and keeps the sheet as far as the run got', async () => {
    const page = await openPage(firefox);
    await compute(page, { ...workedExample, 'lmr-1': '1.2' });
    assert.deepEqual(await dialogState(page), {
      open: true, modal: true,
      text: 'The computation stopped: an argument without a value. Sub-model 1 of the larger model has an R² ' +
            'above 1, so its 1-R² is negative and has no square root. Enter each R² as a proportion from 0 ' +
            'to 1 (36% is 0.36).',
    });
    assert.equal(await textOf(page, 'lmesq-1'), '-0.2');
    await page.close();
  });

  it('pastes a column from the clipboard into the box and the boxes below it on Ctrl+V', async () => {
    const page = await openPage(firefox);
    await copyToClipboard(page, '0.1\r\n0.2\r\n0.3\r\n');
    await page.focus('#lmr-2');
    await withControl(page, 'v');
    const column = await page.evaluate(() => [1, 2, 3, 4, 5].map((i) => document.getElementById(`lmr-${i}`).value));
    assert.deepEqual(column, ['', '0.1', '0.2', '0.3', '']);
    assert.equal((await dialogState(page)).open, false);
    await page.close();
  });

  it('stands in one column at a phone\'s viewport, with no sideways scrolling, and computes', async () => {
    const page = await openPage(firefox, { viewport: { width: 360, height: 640 } });
    assert.equal(await page.evaluate(() => window.innerWidth), 360);
    await compute(page, workedExample);
    assert.equal(await textOf(page, 'nq'), '0.64');
    const shown = await page.evaluate(() => ({
      layout: document.documentElement.dataset.layout,
      overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      line: document.getElementById('result-line').textContent,
      // Compute below the smaller model's last box, the results below Compute.
      stacked: [...document.querySelectorAll('#Trelvin > .part')].every((part, i, parts) =>
        i === 0 || part.getBoundingClientRect().top >= parts[i - 1].getBoundingClientRect().bottom - 0.5),
    }));
    assert.deepEqual(shown, { layout: 'narrow', overflow: 0, line: 'Q = 0.640, W(2) = 43.74, p < .001', stacked: true });
    await page.close();
  });
});

describe('in Firefox with WebAssembly switched off', () => {
  let firefox;
  before(async () => { firefox = await launchFirefox({ 'javascript.options.wasm': false }); });
  after(async () => { await firefox.close(); });

  it('computes the worked example with the JavaScript core', async () => {
    const page = await openPage(firefox);
    assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), 'javascript');
    await compute(page, workedExample);
    assert.equal(await textOf(page, 'nq'), '0.64');
    await page.close();
  });
});
