// The page on every screen, in Chromium: one column on phones, at 400 %
// zoom and with a large font, every caption whole under wider text
// spacing, taps as clicks, and what a phone and a low-vision reader need
// (the keyboards, the borders, the heading, a dialog that fits).
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { launchChromium } = require('./browser');
const { webBuild, loadTrelvin } = require('./trelvin_module');
const { captionsOutside } = require('./page_checks');

const onePage = `file://${path.join(webBuild, 'trelvin.html')}`;
const workedExample = { 'lmr-1': '0.36', 'lmr-2': '0.5', 'smr-1': '0.5', n: '100', d: '2' };

// The screens: two phones (touch, mobile viewport), and a 1280 px window at
// 400 % zoom, which lays the page out in 320 CSS px at four device pixels
// each.
const kScreens = {
  '360 × 640 phone': { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  '390 × 844 phone': { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
  '1280 px at 400 % zoom': { width: 320, height: 200, deviceScaleFactor: 4 },
};
const kDesktop = { width: 1280, height: 900 };

// WCAG 1.4.12's text spacing, as a reader's own style sheet applies it.
function textSpacing() {
  document.addEventListener('DOMContentLoaded', () => {
    const style = document.createElement('style');
    style.textContent = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
                        'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
    document.head.append(style);
  });
}

let chromium;
let core;
let screen;
before(async () => {
  chromium = await launchChromium();
  core = await loadTrelvin();
  screen = core.screen();
});
after(async () => { await chromium.close(); });

async function openPage({ viewport = kDesktop, px = 16, dark = false, beforeLoad = null } = {}) {
  const page = await chromium.browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Page.setFontSizes', { fontSizes: { standard: px, fixed: px } });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await page.setViewport(viewport);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(onePage);
  await page.waitForSelector('html[data-ready]');
  return page;
}

async function compute(page, entries) {
  for (const [id, text] of Object.entries(entries)) await page.$eval(`#${id}`, (box, v) => { box.value = v; }, text);
  await page.click('#Command1');
}

const layoutOf = (page) => page.evaluate(() => document.documentElement.dataset.layout);
const sidewaysOverflow = (page) => page.evaluate(() =>
  document.documentElement.scrollWidth - document.documentElement.clientWidth);

// Where one column puts things: each part below the one before, the result
// line and its buttons below them all, a model's row on one line, and
// "N =" and "d =" each beside its box.
function oneColumn(page) {
  return page.evaluate(() => {
    const rect = (element) => element.getBoundingClientRect();
    const byId = (id) => rect(document.getElementById(id));
    const blocks = [...document.querySelectorAll('#Trelvin > .part'), document.getElementById('report')];
    const parts = blocks.map((element) => element.className);
    const stacked = blocks.every((element, i) => i === 0 || rect(element).top >= rect(blocks[i - 1]).bottom - 0.5);
    const middle = (r) => (r.top + r.bottom) / 2;
    const level = (a, b) => middle(a) > b.top && middle(a) < b.bottom;
    const rowOnOneLine = ['lmr-1', 'lmesq-1', 'lme-1', 'smr-12', 'smesq-12', 'sme-12']
      .every((id, i, ids) => level(byId(id), byId(ids[i - (i % 3)])));
    const caption = document.querySelector('#Label4 span').firstChild;
    const word = (from, to) => {
      const range = document.createRange();
      range.setStart(caption, from);
      range.setEnd(caption, to);
      return range.getBoundingClientRect();
    };
    const text = caption.data;
    const besideBoxes = level(word(0, 3), byId('n')) && level(word(text.length - 3, text.length), byId('d')) &&
                        word(0, 3).right <= byId('n').left;
    return { parts, stacked, rowOnOneLine, besideBoxes };
  });
}

describe('one column', () => {
  for (const [name, viewport] of Object.entries(kScreens)) {
    it(`on a ${name}: no sideways scrolling, every caption whole, in the instruction's order`, async () => {
      const page = await openPage({ viewport });
      await compute(page, workedExample);
      assert.equal(await layoutOf(page), 'narrow');
      assert.equal(await sidewaysOverflow(page), 0);
      assert.deepEqual(await captionsOutside(page), []);
      assert.deepEqual(await oneColumn(page), {
        parts: [...screen.parts.map((part) => `part part-${part}`), ''],
        stacked: true, rowOnOneLine: true, besideBoxes: true });
      await page.close();
    });
  }

  it('keeps the window\'s Tab order and takes a tap on Compute as a click', async () => {
    const page = await openPage({ viewport: kScreens['360 × 640 phone'] });
    const boxes = screen.controls.filter((c) => ['r2', 'number', 'button'].includes(c.kind)).map((c) => c.id);
    const order = [await page.evaluate(() => document.activeElement.id)];
    for (let i = 1; i < boxes.length; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, boxes);

    for (const [id, text] of Object.entries(workedExample)) await page.$eval(`#${id}`, (box, v) => { box.value = v; }, text);
    // Compute at the foot of the screen, the results below it out of sight.
    await page.$eval('#Command1', (button) => button.scrollIntoView({ block: 'end' }));
    const button = await page.$eval('#Command1', (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.touchscreen.tap(button.x, button.y);
    await page.waitForFunction(() => document.getElementById('nq').dataset.text === '0.64');
    // The press brings its results into sight.
    const line = await page.$eval('#result-line', (element) => {
      const r = element.getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, height: window.innerHeight, text: element.textContent };
    });
    assert.equal(line.text, 'Q = 0.640, W(2) = 43.74, p < .001');
    assert.ok(line.top >= 0 && line.bottom <= line.height, JSON.stringify(line));
    await page.close();
  });

  it('with a 32 px default font in a 1280 px window: no sideways overflow', async () => {
    const page = await openPage({ px: 32 });
    await compute(page, workedExample);
    assert.equal(await layoutOf(page), 'narrow');
    assert.equal(await sidewaysOverflow(page), 0);
    assert.deepEqual(await captionsOutside(page), []);
    await page.close();
  });

  it('keeps the window\'s layout where it fits', async () => {
    const page = await openPage();
    assert.equal(await layoutOf(page), 'wide');
    await page.setViewport(kScreens['390 × 844 phone']);
    await page.waitForFunction(() => document.documentElement.dataset.layout === 'narrow');
    await page.setViewport(kDesktop);
    await page.waitForFunction(() => document.documentElement.dataset.layout === 'wide');
    await page.close();
  });
});

describe('text spacing', () => {
  for (const [name, viewport] of [['1280 px window', kDesktop], ['390 × 844 phone', kScreens['390 × 844 phone']]]) {
    it(`keeps every caption whole on a ${name}`, async () => {
      const page = await openPage({ viewport, beforeLoad: textSpacing });
      assert.equal(await page.$eval('#Label3', (e) => getComputedStyle(e).letterSpacing), '1.92px');
      await compute(page, workedExample);
      assert.deepEqual(await captionsOutside(page), []);
      assert.equal(await sidewaysOverflow(page), 0);
      if (await layoutOf(page) === 'narrow') assert.equal((await oneColumn(page)).besideBoxes, true);
      await page.close();
    });
  }
});

describe('for phones and low vision', () => {
  it('asks phones for the number keyboards, and gives the page its heading', async () => {
    const page = await openPage();
    const modes = await page.evaluate(() => [...document.querySelectorAll('#Trelvin input')]
      .map((box) => [box.id, box.getAttribute('inputmode')]));
    assert.deepEqual(modes, screen.controls.filter((c) => c.kind === 'r2' || c.kind === 'number')
      .map((c) => [c.id, c.kind === 'r2' ? 'decimal' : 'numeric']));
    const heading = await page.$eval('h1', (h1) => ({ text: h1.textContent, drawn: h1.getBoundingClientRect().width > 1 }));
    assert.deepEqual(heading, { text: 'Trelvin', drawn: false });
    const nodes = (node) => [node, ...(node.children || []).flatMap(nodes)];
    const headings = nodes(await page.accessibility.snapshot()).filter((node) => node.role === 'heading');
    // The page's one h1 comes first; the matrix panel's headings follow it.
    assert.deepEqual(headings[0] && [headings[0].name, headings[0].level], ['Trelvin', 1]);
    assert.deepEqual(headings.filter((node) => node.level === 1).length, 1);
    await page.close();
  });

  for (const dark of [false, true]) {
    it(`draws every box's border at 3:1 or more against the orange${dark ? ' in dark mode' : ''}`, async () => {
      const page = await openPage({ dark });
      const borders = await page.evaluate(() => [...document.querySelectorAll('#Trelvin input')].map((box) => {
        const style = getComputedStyle(box);
        return { id: box.id, colour: style.borderTopColor.match(/\d+/g).slice(0, 3).map(Number),
                 width: parseFloat(style.borderTopWidth) };
      }));
      const orange = screen.colours.orange.match(/\d+/g).map(Number);
      for (const border of borders) {
        assert.ok(border.width >= 1, border.id);
        const ratio = core.contrastRatio(border.colour, orange);
        assert.ok(ratio >= 3, `${border.id}: ${ratio.toFixed(2)}:1`);
      }
      await page.close();
    });
  }

  it('fits the fault dialog on a 360 px phone, its message wrapped', async () => {
    const page = await openPage({ viewport: kScreens['360 × 640 phone'] });
    await compute(page, { ...workedExample, 'lmr-1': '1.2' });
    const dialog = await page.$eval('#message', (element) => {
      const r = element.getBoundingClientRect();
      const text = document.getElementById('message-text');
      return { open: element.open, inside: r.left >= 0 && r.right <= document.documentElement.clientWidth,
               wrapped: text.scrollWidth <= text.clientWidth };
    });
    assert.deepEqual(dialog, { open: true, inside: true, wrapped: true });
    await page.close();
  });
});

describe('pictures', () => {
  it('takes the page at 1280 px, on both phones, at 400 % zoom, in dark mode and with text spacing', async () => {
    const shots = path.join(webBuild, 'screenshots');
    fs.mkdirSync(shots, { recursive: true });
    const pictures = [
      ['page-1280.png', { viewport: kDesktop }],
      ['page-390x844.png', { viewport: kScreens['390 × 844 phone'] }],
      ['page-360x640.png', { viewport: kScreens['360 × 640 phone'] }],
      ['page-zoom-400.png', { viewport: kScreens['1280 px at 400 % zoom'] }],
      ['page-dark-390x844.png', { viewport: kScreens['390 × 844 phone'], dark: true }],
      ['page-dark-1280.png', { viewport: kDesktop, dark: true }],
      ['page-text-spacing-1280.png', { viewport: kDesktop, beforeLoad: textSpacing }],
    ];
    for (const [name, options] of pictures) {
      const page = await openPage(options);
      await compute(page, workedExample);
      await page.screenshot({ path: path.join(shots, name), fullPage: true });
      await page.close();
    }
  });
});
