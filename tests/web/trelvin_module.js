// Loads the wasm core of build/web into node, as the page loads it.
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '../..');
const webBuild = path.join(root, 'build/web');
const nativeBuild = path.join(root, 'build/default');

async function loadTrelvin() {
  const createTrelvin = require(path.join(webBuild, 'trelvin.js'));
  // Handing over the bytes keeps the loader from fetch(), which node's
  // fetch refuses for a file path.
  return createTrelvin({ wasmBinary: fs.readFileSync(path.join(webBuild, 'trelvin.wasm')) });
}

module.exports = { root, webBuild, nativeBuild, loadTrelvin };
