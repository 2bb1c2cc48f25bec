// The matrix panel of the browser page in headless Chromium: a printed
// matrix pasted, paths ticked, the boxes filled and computed; refusals; the
// grid's names and keys; and a page that never scrolls sideways.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { launchChromium } = require('./browser');
const { webBuild } = require('./trelvin_module');

const onePage = `file://${path.join(webBuild, 'trelvin.html')}`;

let chromium;
before(async () => { chromium = await launchChromium(); });
after(async () => { await chromium.close(); });

async function openPage({ width = 1280, height = 900, dark = false } = {}) {
  const page = await chromium.browser.newPage();
  const errors = [];
  const requests = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('request', (request) => requests.push(request.url()));
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await page.setViewport({ width, height });
  await page.goto(onePage);
  await page.waitForSelector('#matrix-panel[data-ready]');
  page.errors = errors;
  page.requests = requests;
  return page;
}

// As a paste arrives: the whole text at once, into the focused box.
async function paste(page, text) {
  await page.$eval('#matrix', (box) => { box.value = ''; });
  await page.focus('#matrix');
  await page.keyboard.sendCharacter(text);
  // The panel reads a paste once typing stops.
  await page.waitForFunction(() => !document.getElementById('matrix-panel').dataset.pending);
}

// Clicks a cell until it shows `state`.
async function tick(page, effect, cause, state) {
  const id = `#path-${effect}-${cause}`;
  for (let i = 0; i < 3 && (await page.$eval(id, (b) => b.dataset.state)) !== state; ++i) await page.click(id);
  assert.equal(await page.$eval(id, (b) => b.dataset.state), state);
}

const message = (page) => page.$eval('#matrix-message', (e) => e.textContent);
const value = (page, id) => page.$eval(`#${id}`, (box) => box.value);

function equations(page) {
  return page.$$eval('#equations tbody tr', (rows) => rows.map((row) => {
    const cells = [...row.children];
    return {
      effect: cells[0].textContent,
      causes: cells[1].textContent,
      r2Larger: cells[2].dataset.text,
      r2Smaller: cells[3].dataset.text,
      shownLarger: cells[2].textContent,
      rows: [cells[4].textContent, cells[5].textContent],
      rowNotes: [cells[4].title, cells[5].title],
    };
  }));
}

// As a paper prints it: names in the first row and column, the upper half
// empty, dashes on the diagonal.
const printed = [
  '\tSES\tIQ\tnAch\tGPA',
  'SES\t\u2014',
  'IQ\t.30\t\u2014',
  'nAch\t.41\t.16\t\u2014',
  'GPA\t.33\t.57\t.50\t\u2014',
].join('\n');
// SES -> IQ, SES -> nAch, IQ -> GPA and nAch -> GPA in both models; IQ ->
// nAch and SES -> GPA deleted in the smaller one.
const paths = [[2, 1, 'both'], [3, 1, 'both'], [3, 2, 'deleted'], [4, 1, 'deleted'], [4, 2, 'both'], [4, 3, 'both']];

describe('from a printed matrix to the verdict', () => {
  it('fits the ticked paths, fills the boxes and hands over to Compute', async () => {
    const page = await openPage();
    await paste(page, printed);
    assert.equal(await value(page, 'matrix-kind'), 'correlation');
    assert.deepEqual(await page.$$eval('#matrix-grid thead th', (hs) => hs.map((h) => h.textContent)),
                     ['SES', 'IQ', 'nAch', 'GPA']);
    assert.equal(await message(page), 'Tick the paths: no variable has a cause yet.');
    assert.equal(await page.$eval('#fill', (b) => b.disabled), true);
    for (const [effect, cause, state] of paths) await tick(page, effect, cause, state);

    // By hand: nAch on SES and IQ, R² = (r1² + r2² − 2 r1 r2 r12) / (1 − r12²)
    // = (.1681 + .0256 − .02952) / .91; on SES alone, .41².
    const table = await equations(page);
    assert.deepEqual(table.map((e) => [e.effect, e.rows]), [['IQ', ['1', '1']], ['nAch', ['2', '2']], ['GPA', ['3', '3']]]);
    assert.equal(table[0].r2Larger, '0.09');
    assert.equal(table[1].r2Larger, '0.169604395604396');
    assert.equal(table[1].shownLarger, '0.169604395604396');
    assert.equal(table[1].r2Smaller, '0.1681');
    assert.equal(table[1].causes, 'SES 0.398 / 0.41, IQ 0.0407 / deleted');
    assert.equal(await page.$eval('#matrix-d', (e) => e.textContent), 'd = 2');
    assert.equal(await message(page), '');

    await page.$eval('#smr-4', (box) => { box.value = '0.7'; });  // a row beyond the list: emptied
    await page.type('#n', '200');
    await page.click('#fill');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
    assert.equal(await value(page, 'lmr-2'), '0.169604395604396');
    assert.equal(await value(page, 'smr-3'), '0.496408045977011');
    assert.equal(await value(page, 'smr-4'), '');
    assert.equal(await value(page, 'd'), '2');
    assert.equal(await value(page, 'n'), '200', 'a matrix without N leaves n as typed');

    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('nq').dataset.text !== '');
    const results = await page.evaluate(() => ['nq', 'nw', 'np'].map((id) => document.getElementById(id).dataset.text));
    assert.deepEqual(results, ['0.998061810023165', '0.384133998114969', ' p > .05']);
    assert.deepEqual(page.errors, []);
    assert.deepEqual(page.requests, [onePage], 'no request beyond the one file');
    await page.close();
  });

  it('reads names in the first column with dashes, and raw data with its N', async () => {
    const page = await openPage();
    await paste(page, '1. SES\t\u2014\n2. IQ\t.30\t\u2014\n3. nAch\t.41\t.16\t\u2014');
    assert.deepEqual(await page.$$eval('#matrix-grid tbody th', (hs) => hs.map((h) => h.textContent)),
                     ['1. SES', '2. IQ', '3. nAch']);

    await paste(page, 'x y\n1 2\n2 1\nNA 4\n3 4\n4 3\n5 5\n');
    assert.equal(await value(page, 'matrix-kind'), 'raw');
    await tick(page, 2, 1, 'both');
    assert.equal(await message(page), '1 case with an empty or non-numeric cell was left out: N = 5.');
    // x = 1..5, y = 2 1 4 3 5: r = 0.8 by hand, so R² = 0.64.
    assert.equal((await equations(page))[0].r2Larger, '0.64');
    await page.click('#fill');
    assert.deepEqual([await value(page, 'lmr-1'), await value(page, 'smr-1'), await value(page, 'n'), await value(page, 'd')],
                     ['0.64', '0.64', '5', '0']);
    await page.close();
  });

  it('shows which row each equation took when one is left out of a model', async () => {
    const page = await openPage();
    await paste(page, printed);
    await tick(page, 2, 1, 'deleted');  // IQ's only cause: R² = 0 in the smaller model
    await tick(page, 3, 1, 'both');
    const table = await equations(page);
    const leftOut = 'R\u00b2 = 0 in the smaller model: left out of its list, and the rows after it move up.';
    assert.deepEqual(table.map((e) => e.rows), [['1', 'left out'], ['2', '1']]);
    assert.deepEqual(table[0].rowNotes, ['', leftOut]);
    assert.equal(table[0].r2Smaller, '0');
    assert.deepEqual(await page.$$eval('#equation-notes li', (items) => items.map((li) => li.textContent)),
                     [`IQ: ${leftOut}`]);
    await page.click('#fill');
    assert.deepEqual([await value(page, 'smr-1'), await value(page, 'smr-2'), await value(page, 'd')],
                     ['0.1681', '', '1']);
    await page.close();
  });
});

describe('refusals', () => {
  it('says why, fills nothing, and keeps the ticks for the mended matrix', async () => {
    const page = await openPage();
    await paste(page, printed);
    await tick(page, 2, 1, 'both');
    await page.$eval('#lmr-1', (box) => { box.value = '0.5'; });

    await paste(page, printed.replace('.57', '1.57'));
    assert.equal(await message(page), 'The correlation of \u201cGPA\u201d and \u201cIQ\u201d is 1.57, beyond \u22121 to 1.');
    assert.equal(await page.$eval('#fill', (b) => b.disabled), true);
    assert.equal(await page.$$eval('#equations tbody tr', (rows) => rows.length), 0);
    assert.equal(await page.$eval('#matrix-d', (e) => e.textContent), 'd = \u2014');
    await page.click('#fill');
    assert.equal(await value(page, 'lmr-1'), '0.5');

    await paste(page, printed);
    assert.equal(await page.$eval('#path-2-1', (b) => b.dataset.state), 'both', 'mending the matrix loses no tick');
    await tick(page, 1, 2, 'both');
    assert.equal(await message(page), 'The paths form a cycle, SES \u2192 IQ \u2192 SES: a recursive model has none.');
    assert.equal(await page.$eval('#fill', (b) => b.disabled), true);
    await page.close();
  });

  it('reads the form the user chooses over the detected one', async () => {
    const page = await openPage();
    await paste(page, printed);
    await page.select('#matrix-kind', 'raw');
    await page.waitForFunction(() => document.getElementById('matrix-message').textContent !== '' &&
                               !document.getElementById('matrix-message').textContent.startsWith('Tick'));
    assert.equal(await value(page, 'matrix-kind'), 'raw');
    assert.equal(await page.$eval('#fill', (b) => b.disabled), true);
    await page.close();
  });
});

describe('the grid', () => {
  it('names each cell by its path and state, and cycles none, both, deleted', async () => {
    const page = await openPage();
    await paste(page, printed);
    const cell = () => page.$eval('#path-3-2', (b) => [b.dataset.state, b.getAttribute('aria-label'), b.textContent]);
    assert.deepEqual(await cell(), ['none', 'IQ \u2192 nAch: no path', '']);
    await page.click('#path-3-2');
    assert.deepEqual(await cell(), ['both', 'IQ \u2192 nAch: in both models', '\u2713']);
    await page.click('#path-3-2');
    assert.deepEqual(await cell(), ['deleted', 'IQ \u2192 nAch: deleted in the smaller model', '\u2717']);
    await page.click('#path-3-2');
    assert.deepEqual(await cell(), ['none', 'IQ \u2192 nAch: no path', '']);
    assert.equal(await page.$('#path-2-2'), null, 'no variable causes itself');
    await page.close();
  });

  it('is one Tab stop, moved through by the arrow keys, and ticked by Space', async () => {
    const page = await openPage();
    await paste(page, printed);
    await page.focus('#matrix-kind');
    await page.keyboard.press('Tab');
    const focused = () => page.evaluate(() => document.activeElement.id);
    assert.equal(await focused(), 'path-1-2');
    assert.equal(await page.$$eval('#matrix-grid button[tabindex="0"]', (bs) => bs.length), 1);
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'path-3-2', 'the diagonal is stepped over');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(), 'path-3-1');
    await page.keyboard.press('End');
    assert.equal(await focused(), 'path-3-4');
    await page.keyboard.press('Home');
    await page.keyboard.press('Space');
    assert.equal(await page.$eval('#path-3-1', (b) => b.dataset.state), 'both');
    await page.keyboard.press('Tab');
    assert.notEqual((await focused()).slice(0, 5), 'path-', 'Tab leaves the grid');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(), 'path-3-1', 'and comes back to the cell it left');
    await page.close();
  });
});

// Twelve variables, named as long as papers name them.
const twelve = Array.from({ length: 12 }, (_, i) =>
  [`${i + 1}. Variable number ${i + 1}`, ...Array.from({ length: i }, (_, j) => (0.1 + 0.01 * j).toFixed(2)), '1']
    .join('\t')).join('\n');

describe('narrow screens', () => {
  it('scrolls the grid and the equations in their own regions, never the page, at 320 px', async () => {
    // Not a phone's emulation: until the window's form reflows, a phone
    // zooms the whole page out to the form's width.
    const page = await openPage({ width: 320, height: 640 });
    await paste(page, twelve);
    for (let effect = 2; effect <= 12; ++effect) await tick(page, effect, effect - 1, 'both');
    assert.equal((await equations(page)).length, 11);
    const widths = await page.evaluate(() => {
      const panel = document.getElementById('matrix-panel');
      const region = (id) => { const e = document.getElementById(id); return { scroll: e.scrollWidth, client: e.clientWidth, right: e.getBoundingClientRect().right }; };
      const beyond = [...panel.querySelectorAll('*')]
        .filter((e) => !e.closest('.matrix-scroll') && e.getBoundingClientRect().right > window.innerWidth + 0.5)
        .map((e) => e.id || e.tagName);
      // What the page scrolls sideways by with and without the panel.
      const withPanel = document.documentElement.scrollWidth;
      panel.style.display = 'none';
      const withoutPanel = document.documentElement.scrollWidth;
      panel.style.display = '';
      return { inner: window.innerWidth, grid: region('matrix-grid-region'), equations: region('equations-region'),
               beyond, withPanel, withoutPanel };
    });
    assert.deepEqual(widths.beyond, []);
    assert.ok(widths.grid.scroll > widths.grid.client, 'the grid scrolls in its region');
    assert.ok(widths.grid.right <= widths.inner && widths.equations.right <= widths.inner);
    assert.equal(widths.withPanel, widths.withoutPanel, 'the panel adds no sideways scroll to the page');
    await page.close();
  });
});

describe('pictures', () => {
  it('takes the panel at 1280 px, at 390 × 844 and in dark mode', async () => {
    const shots = path.join(webBuild, 'screenshots');
    fs.mkdirSync(shots, { recursive: true });
    for (const [name, options] of [['matrix-1280.png', { width: 1280, height: 1100 }],
                                   ['matrix-390.png', { width: 390, height: 844 }],
                                   ['matrix-dark.png', { width: 1280, height: 1100, dark: true }]]) {
      const page = await openPage(options);
      await paste(page, printed);
      for (const [effect, cause, state] of paths) await tick(page, effect, cause, state);
      await page.$eval('#matrix-panel', (panel) => panel.scrollIntoView());
      await page.screenshot({ path: path.join(shots, name) });
      await page.close();
    }
  });
});
