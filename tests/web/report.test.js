// Numbers as researchers write them, on the page in Chromium: a decimal
// comma typed or pasted into an R² box, N and d written with digit-group
// separators, the result line, and the buttons that copy the results.
// The core's suite holds the rules; these check that the page applies them.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchChromium } = require('./browser');
const { webBuild, loadTrelvin } = require('./trelvin_module');
const { serveWebBuild } = require('./server');

const workedExample = { 'lmr-1': '0.36', 'lmr-2': '0.5', 'smr-1': '0.5', n: '100', d: '2' };
const workedLine = 'Q = 0.640, W(2) = 43.74, p < .001';

let chromium;
let server;
let core;
before(async () => {
  chromium = await launchChromium();
  server = await serveWebBuild();
  core = await loadTrelvin();
});
after(async () => {
  server.close();
  await chromium.close();
});

// A fresh page in a context of its own, so that permissions and scripts
// given to one page reach no other.
async function openPage({ url = `${server.origin}/index.html`, beforeLoad = null, clipboard = false } = {}) {
  const context = await chromium.browser.createBrowserContext();
  if (clipboard) await context.overridePermissions(server.origin, ['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  page.close = () => context.close();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  return page;
}

async function fill(page, entries) {
  for (const [id, text] of Object.entries(entries)) await page.$eval(`#${id}`, (box, v) => { box.value = v; }, text);
}
async function compute(page, entries = {}) {
  await fill(page, entries);
  await page.click('#Command1');
}
const value = (page, id) => page.$eval(`#${id}`, (box) => box.value);
const textOf = (page, id) => page.$eval(`#${id}`, (element) => element.dataset.text);
const line = (page) => page.$eval('#result-line', (element) => element.textContent);
const dialogText = (page) => page.$eval('#message', (dialog) => (dialog.open
  ? document.getElementById('message-text').textContent : null));
async function closeDialog(page) {
  await page.click('#message-close');
  await page.waitForFunction(() => !document.getElementById('message').open);
}

describe('decimal commas in the R² boxes', () => {
  it('become full stops as they are typed, and the worked example computes from them', async () => {
    const page = await openPage();
    for (const [id, typed] of [['lmr-1', '0,36'], ['lmr-2', '0,5'], ['smr-1', '0,5']]) {
      await page.focus(`#${id}`);
      await page.keyboard.type(typed);
    }
    assert.equal(await value(page, 'lmr-1'), '0.36');
    assert.equal(await value(page, 'smr-1'), '0.5');
    // The cursor stays at the end, so typing goes on where it was.
    await page.focus('#lmr-3');
    await page.keyboard.type('1,2,5');
    assert.equal(await value(page, 'lmr-3'), '1.2.5');
    await page.$eval('#lmr-3', (box) => { box.value = ''; });
    await compute(page, { n: '100', d: '2' });
    assert.equal(await textOf(page, 'lmesq-1'), '0.64');
    assert.equal(await line(page), workedLine);
    await page.close();
  });

  it('become full stops when pasted, as one value or as a column', async () => {
    const page = await openPage();
    const paste = (id, text) => page.$eval(`#${id}`, (box, pasted) => {
      box.focus();
      const data = new DataTransfer();
      data.setData('text/plain', pasted);
      box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, text);
    await paste('smr-1', '0,5');
    await paste('lmr-1', '0,36\r\n0,5\r\n');
    assert.deepEqual(await page.evaluate(() => ['lmr-1', 'lmr-2', 'lmr-3', 'smr-1']
      .map((id) => document.getElementById(id).value)), ['0.36', '0.5', '', '0.5']);
    await page.close();
  });
});

describe('N and d with digit-group separators', () => {
  const cases = [{ n: '1,000', focus: 'n' }, { n: '2.500', focus: 'n' }, { n: '1 000', focus: 'n' },
                 { d: '12,5', focus: 'd' }];
  for (const c of cases) {
    const entered = c.n !== undefined ? `N "${c.n}"` : `d "${c.d}"`;
    it(`refuses the press for ${entered}, in the dialog and the line, and changes nothing`, async () => {
      const page = await openPage();
      await compute(page, workedExample);
      const entries = { n: c.n ?? '100', d: c.d ?? '2' };
      await fill(page, entries);
      await page.click('#Command1');
      const expected = core.compute(entries).refusal.message;
      assert.ok(expected.includes(c.n ?? c.d), expected);
      assert.equal(await dialogText(page), expected);
      assert.equal(await line(page), expected);
      assert.deepEqual([await value(page, 'n'), await value(page, 'd')], [entries.n, entries.d]);
      for (const [id, text] of [['nq', '0.64'], ['nw', '43.7361360575851'], ['lmesq-1', '0.64']]) {
        assert.equal(await textOf(page, id), text, id);
        assert.equal(await page.$eval(`#${id}`, (e) => e.classList.contains('earlier')), false, id);
      }
      await closeDialog(page);
      assert.equal(await page.evaluate(() => document.activeElement.id), c.focus);
      await page.close();
    });
  }

  it('gives " no test" for an empty N, and says why in the line', async () => {
    const page = await openPage();
    await compute(page, { ...workedExample, n: '' });
    assert.equal(await textOf(page, 'np'), ' no test');
    assert.equal(await line(page), 'No test: N must be larger than d');
    assert.equal(await dialogText(page), null);
    await page.close();
  });
});

describe('the result line', () => {
  it('reads the worked example as papers print it, in a status region below the form', async () => {
    const page = await openPage();
    await compute(page, workedExample);
    const shown = await page.$eval('#result-line', (element) => ({
      text: element.textContent,
      role: element.getAttribute('role'),
      selectable: getComputedStyle(element).userSelect !== 'none',
      below: element.getBoundingClientRect().top >= document.getElementById('Trelvin').getBoundingClientRect().bottom,
    }));
    assert.deepEqual(shown, { text: workedLine, role: 'status', selectable: true, below: true });
    await page.close();
  });

  it('says what stopped a computation after a fault', async () => {
    const page = await openPage();
    await compute(page, { ...workedExample, 'lmr-1': '1.2' });
    const shown = await line(page);
    assert.equal(shown, core.compute({ ...workedExample, lmr: ['1.2', '0.5'], smr: ['0.5'] }).line);
    assert.match(shown, /stopped/i);
    await page.close();
  });
});

// The cells of the copied table, as tab-separated text and as HTML, read
// back in the page.
function cellsOf(page, text, html) {
  return page.evaluate((tsv, markup) => {
    const fromText = tsv.replace(/\n$/, '').split('\n').map((row) => row.split('\t'));
    const table = new DOMParser().parseFromString(markup, 'text/html').querySelector('table');
    const fromHtml = [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent));
    return { fromText, fromHtml };
  }, text, html);
}

function checkCells({ fromText, fromHtml }) {
  assert.deepEqual(fromHtml, fromText);
  const byName = new Map(fromText.filter((row) => row.length === 2));
  assert.equal(byName.get('Q'), '0.64');
  assert.equal(byName.get('W'), '43.7361360575851');
  assert.equal(byName.get('N'), '100');
  assert.equal(byName.get('Result'), workedLine);
  // The full texts, never the rounded forms a label draws.
  assert.ok(fromText.some((row) => row.includes('0.707106781186548')), 'a full e');
  assert.ok(fromText.some((row) => row.includes('0.36') && row.includes('0.64')), 'lmr row 1');
}

describe('copying the results', () => {
  it('puts the table as text and HTML on the clipboard over http on loopback', async () => {
    const page = await openPage({ clipboard: true });
    await compute(page, workedExample);
    await page.click('#copy-results');
    const read = async () => page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      const text = async (type) => (item.types.includes(type) ? (await item.getType(type)).text() : null);
      return { text: await text('text/plain'), html: await text('text/html') };
    });
    await page.waitForFunction(async () => (await navigator.clipboard.readText()).includes('Result'));
    const copied = await read();
    checkCells(await cellsOf(page, copied.text, copied.html));

    await page.click('#copy-line');
    await page.waitForFunction(async (expected) => (await navigator.clipboard.readText()) === expected, {}, workedLine);
    await page.close();
  });

  // The copy event is caught after the page's handler wrote to it.
  const catchCopy = () => {
    Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined, configurable: true });
    window.addEventListener('copy', (event) => {
      window.copied = { text: event.clipboardData.getData('text/plain'),
                        html: event.clipboardData.getData('text/html') };
    });
  };
  const places = [
    { what: 'over http', url: () => `${server.origin}/index.html` },
    { what: 'from the one file on disk', url: () => `file://${webBuild}/trelvin.html` },
  ];
  for (const place of places) {
    it(`falls back on the copy event where there is no asynchronous clipboard, ${place.what}`, async () => {
      const page = await openPage({ url: place.url(), beforeLoad: catchCopy });
      assert.equal(await page.evaluate(() => navigator.clipboard), undefined);
      await compute(page, workedExample);
      await page.click('#copy-results');
      const copied = await page.evaluate(() => window.copied);
      checkCells(await cellsOf(page, copied.text, copied.html));
      await page.click('#copy-line');
      assert.deepEqual(await page.evaluate(() => window.copied), { text: workedLine, html: '' });
      await page.close();
    });
  }
});
