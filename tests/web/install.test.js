// The page as an installed app, in Chromium: installable with no errors, and
// once visited over http, opening and computing offline.
'use strict';
const { it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { launchChromium } = require('./browser');
const { serveWebBuild } = require('./server');

const workedExample = { 'lmr-1': '0.36', 'lmr-2': '0.5', 'smr-1': '0.5', n: '100', d: '2' };

let chromium;
let server;
before(async () => {
  chromium = await launchChromium();
  server = await serveWebBuild();
});
after(async () => {
  server.close();
  await chromium.close();
});

// A first visit, until the service worker holds the page's files and
// answers for it.
async function visit(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(`${server.origin}/index.html`);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker controls the page');
  return { page, errors };
}

it('is installable, with no installability errors and nothing the policy refuses', async () => {
  // An incognito context is never installable, whatever the page.
  const { page, errors } = await visit(chromium.browser.defaultBrowserContext());
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await session.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.deepEqual(errors, []);
  await page.close();
});

it('opens and computes offline once visited', async () => {
  const context = await chromium.browser.createBrowserContext();
  const { page } = await visit(context);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('html[data-ready]');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.engine), 'wasm');
  for (const [id, text] of Object.entries(workedExample))
    await page.$eval(`#${id}`, (box, value) => { box.value = value; }, text);
  await page.click('#Command1');
  assert.equal(await page.$eval('#nq', (element) => element.dataset.text), '0.64');
  await context.close();
});
