// The page's JavaScript and CSS against every browser the page promises, the
// browserslist in package.json: Safari is out of reach of these tests, so
// its support is checked against the browser data pinned in the lock file.
'use strict';
const { it } = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { ESLint } = require('eslint');
const compat = require('eslint-plugin-compat');
const { root } = require('./trelvin_module');
const { browserslist } = require('./package.json');

const web = path.join(root, 'web');
const kScripts = ['wasm_compile.js', 'loader.js', 'page.js', 'matrix_panel.js', 'sw.js'];

// Each problem as "file:line message", so that a failure names them all.
const where = (file, line, text) => `${path.relative(root, file)}:${line} ${text}`;

it('uses no JavaScript API or syntax that a promised browser lacks', async () => {
  const eslint = new ESLint({
    cwd: root,
    overrideConfigFile: true,
    overrideConfig: [{
      files: ['**/*.js'],
      plugins: { compat },
      // ES2022 is the newest syntax every promised browser parses.
      languageOptions: { ecmaVersion: 2022, sourceType: 'script' },
      settings: { lintAllEsApis: true },
      rules: { 'compat/compat': ['error', browserslist.join(', ')] },
    }],
  });
  const results = await eslint.lintFiles(kScripts.map((file) => path.join(web, file)));
  const problems = results.flatMap((r) => r.messages.map((m) => where(r.filePath, m.line, m.message)));
  assert.deepEqual(problems, []);
  assert.equal(results.length, kScripts.length);
});

it('uses no CSS that a promised browser lacks', async () => {
  const { default: stylelint } = await import('stylelint');
  const { results } = await stylelint.lint({
    files: [path.join(web, 'trelvin.css')],
    config: {
      plugins: [require.resolve('stylelint-no-unsupported-browser-features')],
      // The data counts "overflow" as partial in Safari before 16 for its
      // `clip` value and two-value form; the page writes `hidden` alone.
      rules: { 'plugin/no-unsupported-browser-features':
               [true, { browsers: browserslist, ignore: ['css-overflow'], severity: 'error' }] },
    },
  });
  const problems = results.flatMap((r) => r.warnings.map((w) => where(r.source, w.line, w.text)));
  assert.deepEqual(problems, []);
  assert.equal(results.length, 1);
});
