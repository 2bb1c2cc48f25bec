// Load cost of the browser page: the time from navigation until a press of
// Compute gives the worked example's Q, against a page with one input and
// one button, over loopback from Python's http.server in headless Chromium.
// Each load is a first visit, in a browser context of its own. Prints the
// medians and the page's stages, then name=value lines.
// Run: node ready.js WEB_BUILD_DIR [LOADS]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const { launchChromium } = require('../../tests/web/browser');

const [webBuild, loadsArgument = '15'] = process.argv.slice(2);
const kLoads = Math.max(10, Number(loadsArgument));

// The floor: a page that holds one input and one button, whose press shows Q.
const kBlank = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Blank</title></head><body>
<input id="lmr-1" aria-label="R²"><button id="Command1" type="button">Compute</button><div id="nq"></div>
<script>
document.getElementById('Command1').addEventListener('click', () => {
  document.getElementById('nq').dataset.text = document.getElementById('lmr-1').value === '0.36' ? '0.64' : '';
});
document.documentElement.dataset.ready = 'true';
</script></body></html>
`;

// Runs in the page from its first moment: once the page says it is ready
// (html[data-ready], as the page tests wait for it), fills in the worked
// example and presses Compute, once; notes when Q reads 0.64, in ms since
// navigation started, or that the press gave something else.
function pressWhenReady() {
  const entries = { 'lmr-1': '0.36', 'lmr-2': '0.5', 'smr-1': '0.5', n: '100', d: '2' };
  const press = () => {
    // The root is made after this runs.
    const root = document.documentElement;
    if (!root || root.dataset.ready !== 'true') return;
    observer.disconnect();
    for (const [id, text] of Object.entries(entries)) {
      const box = document.getElementById(id);  // the floor has one box
      if (box) box.value = text;
    }
    document.getElementById('Command1').click();
    const q = document.getElementById('nq');
    if (q.dataset.text === '0.64') root.dataset.readyAt = String(performance.now());
    else root.dataset.pressFailed = `Q read "${q.dataset.text}"`;
  };
  const observer = new MutationObserver(press);
  observer.observe(document, { childList: true, attributes: true, subtree: true });
}

// The page's stages of the same load, from its timings.
function stagesOf() {
  const [navigation] = performance.getEntriesByType('navigation');
  const resource = (name) => performance.getEntriesByType('resource').find((r) => r.name.endsWith(name));
  const wasm = resource('/trelvin.wasm');
  const mark = (name) => performance.getEntriesByName(name)[0].startTime;
  return {
    html_received: navigation.responseEnd,
    wasm_received: wasm.responseEnd,
    core_loader_started: mark('trelvin-core-started'),
    core_ready: mark('trelvin-core-ready'),
    form_ready: mark('trelvin-form-ready'),
    q_shown: Number(document.documentElement.dataset.readyAt),
  };
}

function serve(directory) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', directory, '0'],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    server.stdout.on('data', (data) => {
      const port = /port (\d+)/.exec(String(data));
      if (port) resolve({ origin: `http://127.0.0.1:${port[1]}`, close: () => server.kill() });
    });
    server.on('error', reject);
  });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function main() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'trelvin-ready-'));
  for (const file of fs.readdirSync(webBuild)) {
    if (/\.(html|js|css|wasm|png|webmanifest)$/.test(file)) fs.copyFileSync(path.join(webBuild, file), path.join(site, file));
  }
  fs.writeFileSync(path.join(site, 'blank.html'), kBlank);
  const server = await serve(site);
  const chromium = await launchChromium();
  const times = { page: [], blank: [] };
  const stages = [];
  try {
    // The page's stages, or for the floor the time alone.
    const load = async (name, withStages = true) => {
      const context = await chromium.browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument(pressWhenReady);
      await page.goto(`${server.origin}/${name}`);
      await page.waitForSelector('html[data-ready-at], html[data-press-failed]', { timeout: 30000 });
      const failed = await page.evaluate(() => document.documentElement.dataset.pressFailed);
      if (failed) throw new Error(`${name}: Compute gave the wrong Q: ${failed}`);
      const stage = withStages ? await page.evaluate(stagesOf)
                               : await page.evaluate(() => Number(document.documentElement.dataset.readyAt));
      // The figure is the WebAssembly core's: a page that fell back on the
      // JavaScript core measures something else.
      if (withStages && await page.evaluate(() => document.documentElement.dataset.engine) !== 'wasm')
        throw new Error(`${name} computed without WebAssembly`);
      await context.close();
      return stage;
    };
    // One of each first, unmeasured: the browser's own first start.
    await load('blank.html', false);
    await load('index.html');
    // Interleaved, so that load from others on the machine falls on both.
    for (let i = 0; i < kLoads; ++i) {
      times.blank.push(await load('blank.html', false));
      const stage = await load('index.html');
      stages.push(stage);
      times.page.push(stage.q_shown);
    }
  } finally {
    await chromium.close();
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
  const page = median(times.page);
  const blank = median(times.blank);
  const ms = (value) => `${value.toFixed(1)} ms`;
  console.log(`Load until Compute gives Q, median of ${kLoads}: page ${ms(page)}, one input and one button ` +
              `${ms(blank)}`);
  console.log('  stages of the page, median ms since navigation:');
  for (const name of Object.keys(stages[0]))
    console.log(`    ${name.padEnd(26)} ${median(stages.map((s) => s[name])).toFixed(1)}`);
  console.log(`web_ready_ms=${page.toFixed(1)}`);
  console.log(`web_blank_ms=${blank.toFixed(1)}`);
  console.log(`web_ready_vs_blank=${(page / blank).toFixed(2)}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
