// The browser page in headless Chromium: the same behaviour as the desktop
// window, its layout at several font sizes, and its colours in dark mode.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { launchChromium } = require('./browser');
const { webBuild, loadTrelvin } = require('./trelvin_module');
const { captionsOutside } = require('./page_checks');
const { serveWebBuild } = require('./server');

const onePage = `file://${path.join(webBuild, 'trelvin.html')}`;

// The core's screen table, which the page builds itself from; the tests
// take the controls, the rows and the "earlier" text from it too.
let chromium;
let core;
let screen;
let kEarlier;
let boxIds;  // the R² boxes, n, d and Compute: the order Tab takes them
let rowIds;  // 'lmr' -> ['lmr-1', 'lmr-2', ...]
before(async () => {
  chromium = await launchChromium();
  core = await loadTrelvin();
  screen = core.screen();
  kEarlier = screen.earlierTip;
  boxIds = screen.controls.filter((c) => ['r2', 'number', 'button'].includes(c.kind)).map((c) => c.id);
  rowIds = (name) => boxIds.filter((id) => id.startsWith(`${name}-`));
});
after(async () => { await chromium.close(); });

// The controls in the page's reading order: part after part, as one column
// shows them, and in the table's order within each part.
const inPartOrder = () => screen.parts.flatMap((part) => screen.controls.filter((c) => c.part === part));

// A fresh page at a default font size of `px`, optionally in dark mode.
async function openPage({ url = onePage, px = 16, dark = false } = {}) {
  const page = await chromium.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  const session = await page.createCDPSession();
  await session.send('Page.setFontSizes', { fontSizes: { standard: px, fixed: px } });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await page.setViewport({ width: 52 * px, height: 80 * px });  // the whole window, at any font size
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  page.errors = errors;
  return page;
}

async function fill(page, entries) {
  for (const [id, text] of Object.entries(entries)) {
    await page.$eval(`#${id}`, (box, value) => { box.value = value; }, text);
  }
}

async function compute(page, entries = {}) {
  await fill(page, entries);
  await page.click('#Command1');
}

// What a result element holds: shown text, full text, title, marks.
function result(page, id) {
  return page.$eval(`#${id}`, (element) => ({
    shown: element.textContent,
    text: element.dataset.text,
    title: element.getAttribute('title'),
    description: element.getAttribute('aria-description'),
    earlier: element.classList.contains('earlier'),
    italic: getComputedStyle(element).fontStyle === 'italic',
  }));
}

const value = (page, id) => page.$eval(`#${id}`, (box) => box.value);
const dialogState = (page) => page.$eval('#message', (dialog) => ({
  open: dialog.open,
  modal: dialog.matches(':modal'),
  role: dialog.getAttribute('role'),
  text: document.getElementById('message-text').textContent,
}));
async function closeDialog(page) {
  await page.click('#message-close');
  await page.waitForFunction(() => !document.getElementById('message').open);
}

const workedExample = { 'lmr-1': '0.36', 'lmr-2': '0.5', 'smr-1': '0.5', n: '100', d: '2' };

describe('a press of Compute', () => {
  it('shows the worked example, with full texts in titles and the exact p on the verdict', async () => {
    const page = await openPage();
    await compute(page, workedExample);
    const expected = { 'lmesq-1': '0.64', 'lme-1': '0.8', 'lmesq-2': '0.5', 'lme-2': '0.707106781186548',
                       'smesq-1': '0.5', 'sme-1': '0.707106781186548', nfitl: '0.68', nfits: '0.5',
                       nq: '0.64', nw: '43.7361360575851', np: ' p < .01' };
    for (const [id, text] of Object.entries(expected)) {
      const shown = await result(page, id);
      assert.equal(shown.text, text, id);
      assert.equal(shown.title, id === 'np' ? 'Exact p = 3.18E-10 (chi-square, 2 df)' : text, id);
      assert.equal(shown.earlier, false, id);
    }
    assert.equal((await result(page, 'np')).shown, ' p < .01');
    assert.equal((await result(page, 'lmesq-3')).text, '');
    assert.equal(await value(page, 'n'), '100');
    assert.equal(await value(page, 'd'), '2');
    assert.equal((await dialogState(page)).open, false);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  it('rewrites n and d as the numbers they start with', async () => {
    const page = await openPage();
    await compute(page, { n: '  50 x', d: '2.0' });
    assert.equal(await value(page, 'n'), '50');
    assert.equal(await value(page, 'd'), '2');
    await page.close();
  });

  it('starts on Enter in any box and on the button, and on Space on the button', async () => {
    const page = await openPage();
    const presses = [['#smr-12', 'Enter'], ['#n', 'Enter'], ['#Command1', 'Enter'], ['#Command1', 'Space']];
    for (const [selector, key] of presses) {
      await page.$eval('#d', (box) => { box.value = ''; });
      await page.$eval('#n', (box) => { box.value = '7 '; });
      await page.focus(selector);
      await page.keyboard.press(key);
      assert.equal(await value(page, 'n'), '7', `${key} on ${selector}`);
    }
    await page.close();
  });

  it('announces a fault once in a modal alert dialog, and shows the sheet as far as the run got', async () => {
    const page = await openPage();
    await compute(page, workedExample);
    await fill(page, { 'lmr-1': '1.2' });
    await page.focus('#lmr-1');
    await page.keyboard.press('Enter');
    const dialog = await dialogState(page);
    assert.deepEqual(dialog, {
      open: true, modal: true, role: 'alertdialog',
      text: 'The computation stopped: an argument without a value. Sub-model 1 of the larger model has an R² ' +
            'above 1, so its 1-R² is negative and has no square root. Enter each R² as a proportion from 0 ' +
            'to 1 (36% is 0.36).',
    });
    // Enter again while the dialog is up starts no second run behind it.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'message-close');
    assert.equal((await result(page, 'lmesq-1')).text, '-0.2');
    assert.equal((await result(page, 'lmesq-1')).earlier, false);
    for (const id of ['lme-1', 'lmesq-2', 'sme-1', 'nfitl', 'nw', 'np']) {
      const stale = await result(page, id);
      assert.equal(stale.earlier, true, id);
      assert.equal(stale.title, kEarlier, id);
      assert.match(stale.description, /From an earlier computation: this press did not reach this result\.$/, id);
    }
    assert.equal((await result(page, 'lme-1')).text, '0.8');
    await closeDialog(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'lmr-1');

    // The next press that writes them makes them current again.
    await compute(page, { 'lmr-1': '0.36' });
    assert.equal((await dialogState(page)).open, false);
    for (const id of ['lme-1', 'nw', 'np']) assert.equal((await result(page, id)).earlier, false, id);
    assert.equal((await result(page, 'np')).title, 'Exact p = 3.18E-10 (chi-square, 2 df)');
    await page.close();
  });

  it('marks the rows a shorter list left behind, until a press writes them again', async () => {
    const page = await openPage();
    await compute(page, { 'lmr-1': '0.1', 'lmr-2': '0.2', 'lmr-3': '0.3', n: '100', d: '2' });
    await compute(page, { 'lmr-2': '' });
    for (const id of ['lmesq-2', 'lme-2', 'lmesq-3', 'lme-3']) {
      const stale = await result(page, id);
      assert.equal(stale.earlier, true, id);
      assert.equal(stale.italic, true, id);
      assert.equal(stale.title, kEarlier, id);
      assert.equal(stale.description, `Larger model, sub-model ${id.slice(-1)}, ${id.startsWith('lmesq') ? '1-R²' : 'e'}. ${kEarlier}`);
    }
    const current = await result(page, 'lme-1');
    assert.deepEqual([current.earlier, current.description], [false, 'Larger model, sub-model 1, e']);
    assert.equal((await result(page, 'lmesq-4')).earlier, false);  // empty: nothing to mark

    await compute(page, { 'lmr-2': '0.2' });
    for (const id of ['lmesq-2', 'lme-2', 'lmesq-3', 'lme-3']) {
      const fresh = await result(page, id);
      assert.deepEqual([fresh.earlier, fresh.italic, fresh.title], [false, false, fresh.text], id);
    }
    await page.close();
  });
});

describe('keyboard and names', () => {
  it('starts in lmr-1 and tabs through every lmr, every smr, n, d and Compute', async () => {
    const page = await openPage();
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 1; i < boxIds.length; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, [...rowIds('lmr'), ...rowIds('smr'), 'n', 'd', 'Command1']);
    await page.close();
  });

  it('gives every control the id, caption, accessible name and description of the core\'s table', async () => {
    const page = await openPage();
    const shown = await page.evaluate(() => [...document.querySelectorAll('#Trelvin .control')].map((e) => ({
      id: e.id, tag: e.tagName, caption: e.tagName === 'INPUT' ? '' : e.textContent,
      name: e.getAttribute('aria-label'), description: e.getAttribute('aria-description') })));
    const tags = { caption: 'DIV', result: 'DIV', r2: 'INPUT', number: 'INPUT', button: 'BUTTON' };
    assert.deepEqual(shown, inPartOrder().map((c) => ({
      id: c.id, tag: tags[c.kind], caption: c.caption,
      name: ['r2', 'number'].includes(c.kind) ? c.accessibleText : null,
      description: c.kind === 'result' ? c.accessibleText : null })));
    const snapshot = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: true }));
    for (const id of [boxIds[0], boxIds[boxIds.length - 4], 'n'])
      assert.ok(snapshot.includes(JSON.stringify(screen.controls.find((c) => c.id === id).accessibleText)), id);
    assert.ok(snapshot.includes('"Compute"'));
    await page.close();
  });
});

describe('pastes', () => {
  // Pastes the text into the box as the browser delivers a paste event.
  async function paste(page, id, text) {
    await page.$eval(`#${id}`, (box, pasted) => {
      box.focus();
      box.setSelectionRange(box.value.length, box.value.length);
      const data = new DataTransfer();
      data.setData('text/plain', pasted);
      box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, text);
  }
  const boxValues = (page, prefix) => page.evaluate((ids) => ids.map((id) => document.getElementById(id).value),
                                                    rowIds(prefix));

  // A few answers of the core applied; the paste rules themselves are the
  // core suite's. `column` gives the boxes from the first one that changes.
  const cases = [
    { what: 'a column fills the box and the boxes below it', box: 'lmr-2', text: '0.1\r\n0.2\r\n0.3\r\n',
      from: 1, column: ['0.1', '0.2', '0.3'] },
    { what: 'a single value with a final line break pastes as one value', box: 'lmr-1', text: '0.36\n',
      from: 0, column: ['0.36'] },
    { what: 'a column too long for the boxes left is refused', last: 'smr', text: '0.1\n0.2\n0.3',
      refusal: 'Nothing was pasted: the column holds 3 values, but only 2 boxes are left from here down, so ' +
               '1 value would not fit. Paste into a higher box, or paste fewer values.' },
    { what: 'several lines into d are refused', box: 'd', text: '2\r3',
      refusal: 'Nothing was pasted: d takes one number, and the text holds several lines. Paste a single value.' },
  ];
  for (const c of cases) {
    it(c.what, async () => {
      // The box before the last of a model, wherever the rows end.
      if (c.last) c.box = rowIds(c.last).at(-2);
      const page = await openPage();
      const before = { lmr: await boxValues(page, 'lmr'), smr: await boxValues(page, 'smr'),
                       n: await value(page, 'n'), d: await value(page, 'd') };
      await paste(page, c.box, c.text);
      const after = { lmr: await boxValues(page, 'lmr'), smr: await boxValues(page, 'smr'),
                      n: await value(page, 'n'), d: await value(page, 'd') };
      const dialog = await dialogState(page);
      if (c.refusal) {
        assert.deepEqual(after, before, 'nothing pasted');
        assert.deepEqual([dialog.open, dialog.role, dialog.text], [true, 'alertdialog', c.refusal]);
        await closeDialog(page);
        assert.equal(await page.evaluate(() => document.activeElement.id), c.box);
      } else {
        assert.equal(dialog.open, false);
        const column = after[c.box.split('-')[0]];
        assert.deepEqual(column, column.map((_, i) => (i >= c.from && i < c.from + c.column.length
          ? c.column[i - c.from] : '')));
      }
      await page.close();
    });
  }
});

describe('results drawn whole', () => {
  // Whether the text shown overflows the element, as the browser lays it out.
  const overflows = (page, id) => page.$eval(`#${id}`, (element) => element.scrollWidth > element.clientWidth);

  it('draws each result whole or as one of its rounded forms, never cut', async () => {
    const page = await openPage();
    await compute(page, { 'lmr-1': '0.123456789012345', 'smr-1': '-123456.5', n: '1e300', d: '0.5' });
    let rounded = 0;
    for (const id of ['lmesq-1', 'lme-1', 'smesq-1', 'sme-1', 'nfitl', 'nfits', 'nq', 'nw', 'np']) {
      const shown = await result(page, id);
      const forms = core.roundedForms(shown.text);
      assert.ok([...forms, core.noRoomText()].includes(shown.shown), `${id}: ${shown.shown}`);
      assert.equal(await overflows(page, id), false, id);
      if (shown.shown !== shown.text) rounded += 1;
      if (id !== 'np') assert.equal(shown.title, shown.text, id);
    }
    assert.ok(rounded >= 3, `${rounded} results rounded`);
    assert.equal((await result(page, 'np')).shown, ' no test');
    await page.close();
  });

  it('draws "###" where no form fits, and draws again as the room changes', async () => {
    const page = await openPage();
    await compute(page, workedExample);
    const layoutWidth = await page.$eval('#nw', (element) => element.style.width);
    const drawnAt = async (width) => {
      await page.$eval('#nw', (element, w) => { element.style.width = w; }, width);
      // The resize observer has drawn by the second frame after the change.
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      return (await result(page, 'nw')).shown;
    };
    assert.equal(await drawnAt('1em'), '###');
    assert.equal(await drawnAt('3em'), '43.74');
    assert.equal(await drawnAt(layoutWidth), '43.73613606');
    assert.equal((await result(page, 'nw')).text, '43.7361360575851');
    await page.close();
  });
});

describe('layout', () => {
  for (const px of [12, 16, 24]) {
    it(`keeps every caption whole at a default font size of ${px} px`, async () => {
      const page = await openPage({ px });
      await compute(page, workedExample);
      assert.equal(await page.$eval('#Trelvin', (e) => getComputedStyle(e).fontSize), `${px}px`);
      // The window's own layout, not the one column that would also keep them whole.
      assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), 'wide');
      assert.deepEqual(await captionsOutside(page), []);
      await page.close();
    });
  }

  it('places every control by the core\'s table, "N =" level with n and "d =" with d', async () => {
    const page = await openPage({ px: 16 });
    const layout = await page.evaluate((clientWidth) => {
      const rect = (element) => element.getBoundingClientRect();
      const window = rect(document.getElementById('Trelvin'));
      const twip = window.width / clientWidth;
      const inTwips = (element) => {
        const r = rect(element);
        return [r.left - window.left, r.top - window.top, r.width, r.height].map((v) => Math.round(v / twip));
      };
      const label4 = document.querySelector('#Label4 span').firstChild;
      const lineMiddle = (from, to) => {
        const range = document.createRange();
        range.setStart(label4, from);
        range.setEnd(label4, to);
        const r = range.getBoundingClientRect();
        return (r.top + r.bottom) / 2;
      };
      const middle = (id) => { const r = rect(document.getElementById(id)); return (r.top + r.bottom) / 2; };
      return { size: [Math.round(window.width / twip), Math.round(window.height / twip)],
               controls: [...document.querySelectorAll('#Trelvin .control')].map((e) => [e.id, ...inTwips(e)]),
               nOff: lineMiddle(0, 3) - middle('n'), dOff: lineMiddle(18, 21) - middle('d'), twip };
    }, screen.width);
    assert.deepEqual(layout.size, [screen.width, screen.height]);
    assert.deepEqual(layout.controls, inPartOrder().map((c) => [c.id, c.left, c.top, c.width, c.height]));
    assert.ok(Math.abs(layout.nOff) < 30 * layout.twip, `"N =" is ${layout.nOff} px off the n box`);
    assert.ok(Math.abs(layout.dOff) < 30 * layout.twip, `"d =" is ${layout.dOff} px off the d box`);
    await page.close();
  });

  it('takes its picture at 16 px, 24 px and in dark mode', async () => {
    const shots = path.join(webBuild, 'screenshots');
    fs.mkdirSync(shots, { recursive: true });
    for (const [name, options] of [['web.png', { px: 16 }], ['web-24px.png', { px: 24 }],
                                   ['web-dark.png', { px: 16, dark: true }]]) {
      const page = await openPage(options);
      await compute(page, workedExample);
      // Within the viewport: a capture beyond it renders anew at the default font size.
      await (await page.$('#Trelvin')).screenshot({ path: path.join(shots, name), captureBeyondViewport: false });
      await page.close();
    }
  });
});

// Every text's colour and the colour behind it, as [r, g, b].
function textColours(page, selector) {
  return page.evaluate((within) => {
    const rgba = (css) => { const v = css.match(/[\d.]+/g).map(Number); return [v[0], v[1], v[2], v.length > 3 ? v[3] : 1]; };
    const background = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const colour = rgba(getComputedStyle(e).backgroundColor);
        if (colour[3] === 1) return colour;
      }
      return rgba(getComputedStyle(document.documentElement).backgroundColor);
    };
    const out = [];
    for (const element of document.querySelectorAll(within)) {
      const ownText = [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim() !== '') ||
                      (element.tagName === 'INPUT' && element.value !== '');
      if (!ownText || element.getClientRects().length === 0) continue;
      out.push({ id: element.id || element.tagName, earlier: element.classList.contains('earlier'),
                 text: rgba(getComputedStyle(element).color).slice(0, 3), background: background(element).slice(0, 3) });
    }
    return out;
  }, selector);
}

// WCAG contrast of every text against the colour behind it, by the core's
// own measure.
async function contrasts(page, selector) {
  return (await textColours(page, selector)).map((c) => ({ ...c, ratio: core.contrastRatio(c.text, c.background) }));
}

describe('colours', () => {
  for (const dark of [false, true]) {
    it(`keeps every text at 4.5:1 or more ${dark ? 'in dark mode' : 'in light mode'}, old results too`, async () => {
      const page = await openPage({ dark });
      await compute(page, { ...workedExample, 'lmr-3': '0.1' });
      await compute(page, { 'lmr-3': '' });  // leaves row 3 from the earlier press
      const page_ = await contrasts(page, 'body *');
      assert.ok(page_.some((c) => c.earlier), 'an old result was checked');
      assert.ok(page_.length > 25, `${page_.length} texts checked`);
      for (const c of page_) assert.ok(c.ratio >= 4.5, `${c.id}: ${c.ratio.toFixed(2)}:1`);
      // An earlier result stands apart from the current ones by its colour too.
      const current = page_.find((c) => c.id === 'lme-1');
      for (const c of page_.filter((e) => e.earlier)) assert.ok(c.ratio < current.ratio, c.id);

      await compute(page, { 'lmr-1': '1.2' });
      const dialog = await contrasts(page, '#message, #message *');
      assert.ok(dialog.length >= 3);
      for (const c of dialog) assert.ok(c.ratio >= 4.5, `dialog ${c.id}: ${c.ratio.toFixed(2)}:1`);
      await page.close();
    });
  }
});

describe('offline, from one file', () => {
  it('opens from file:// with no request beyond the file, and keeps no cookie or storage', async () => {
    const page = await chromium.browser.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(onePage);
    await page.waitForSelector('html[data-ready]');
    await compute(page, workedExample);
    assert.equal((await result(page, 'nw')).text, '43.7361360575851');
    assert.deepEqual(requests, [onePage]);
    assert.deepEqual(await page.cookies(), []);
    assert.deepEqual(await page.evaluate(() => [localStorage.length, sessionStorage.length]), [0, 0]);
    await page.close();
  });

  it('serves index.html with trelvin.js and trelvin.wasm over http and asks for nothing else', async () => {
    const server = await serveWebBuild();
    try {
      const page = await openPage({ url: `${server.origin}/index.html` });
      const requests = [];
      page.on('request', (request) => requests.push(request.url()));
      await compute(page, workedExample);
      assert.equal((await result(page, 'nw')).text, '43.7361360575851');
      assert.deepEqual(requests, [], 'a press asks for nothing');
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      server.close();
    }
  });
});
