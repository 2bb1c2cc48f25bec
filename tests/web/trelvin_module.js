// Loads the cores of build/web into node, as the page loads them.
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '../..');
// CTest names the builds; run by hand, they are the presets' folders.
const webBuild = process.env.TRELVIN_WEB_BUILD || path.join(root, 'build/web');
const nativeBuild = process.env.TRELVIN_NATIVE_BUILD || path.join(root, 'build/default');

async function loadTrelvin() {
  const createTrelvin = require(path.join(webBuild, 'trelvin.js'));
  // Handing over the bytes keeps the loader from fetch(), which node's
  // fetch refuses for a file path.
  return createTrelvin({ wasmBinary: fs.readFileSync(path.join(webBuild, 'trelvin.wasm')) });
}

// The same core compiled to JavaScript, which the page falls back on.
function loadTrelvinFallback() {
  return require(path.join(webBuild, 'trelvin_fallback.js'))();
}

module.exports = { root, webBuild, nativeBuild, loadTrelvin, loadTrelvinFallback };
