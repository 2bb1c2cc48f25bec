// The browser's cores against the native one: generated sheets, run through
// the page's own entry point, must come back with byte-identical texts,
// faults, exact-p tooltips and rounded forms, in WebAssembly and in the
// JavaScript the page falls back on.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { nativeBuild, loadTrelvin, loadTrelvinFallback } = require('./trelvin_module');

const kSheets = 10000;

function nativeCases() {
  const program = path.join(nativeBuild, 'tests/web/web_sheet_cases');
  if (!fs.existsSync(program)) throw new Error(`${program} is missing: build the native build first`);
  const out = execFileSync(program, [String(kSheets)], { maxBuffer: 1 << 30, encoding: 'utf8' });
  return out.split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
}

const cores = { wasm: loadTrelvin, JavaScript: loadTrelvinFallback };
let cases = null;

for (const [engine, load] of Object.entries(cores)) {
  test(`generated sheets give the same texts in ${engine} as natively`, async () => {
    const trelvin = await load();
    cases ??= nativeCases();
    assert.equal(cases.length, kSheets);

    const kinds = new Set();
    let faults = 0;
    for (const [index, c] of cases.entries()) {
      const run = trelvin.compute(c.entries);
      const where = `sheet ${index}: ${JSON.stringify(c.entries).slice(0, 400)}`;
      assert.deepEqual(run.sheet, c.sheet, where);
      assert.deepEqual(run.fault, c.fault, where);
      assert.equal(run.fault === null && run.refusal === null ? trelvin.exactP(run.sheet.d, run.sheet.nw) : '', c.exactP, where);
      assert.equal(run.refusal && run.refusal.message, c.refusal, where);
      assert.equal(run.line, c.line, where);
      const shown = { 'lme-1': run.sheet.lme[0], nfitl: run.sheet.nfitl, nq: run.sheet.nq, nw: run.sheet.nw,
                      n: run.sheet.n };
      for (const [name, text] of Object.entries(shown))
        assert.deepEqual(trelvin.roundedForms(text), c.forms[name], `${where} (forms of ${name})`);
      if (c.fault) {
        faults += 1;
        kinds.add(`${c.fault.kind} at ${c.fault.step}`);
      }
    }
    // The generated sheets are only worth comparing if they reach both
    // outcomes and faults of several kinds and places.
    assert.ok(faults > kSheets / 20 && faults < kSheets * 0.95, `${faults} faults in ${kSheets} sheets`);
    assert.ok(kinds.size >= 6, `fault kinds and places reached: ${[...kinds].join(', ')}`);
  });
}
