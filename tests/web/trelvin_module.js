// Loads the cores of the web build into node, as the page loads them, and
// names the builds the tests read. ctest passes both folders by environment:
// TRELVIN_WEB_BUILD, the web build under test, and TRELVIN_NATIVE_BUILD, the
// native build the browser's cores are compared with.
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.resolve(__dirname, '../..');

// Read when a test first asks, so that a test needing one build does not
// fail for want of the other.
function buildFolder(variable, what) {
  const folder = process.env[variable];
  if (!folder) {
    throw new Error(`${variable} is not set: it names ${what}. ctest --preset web sets it; ` +
                    'to run this file alone, set it to that build folder.');
  }
  return path.resolve(folder);
}

async function loadTrelvin() {
  const webBuild = module.exports.webBuild;
  const createTrelvin = require(path.join(webBuild, 'trelvin.js'));
  // Handing over the bytes keeps the loader from fetch(), which node's
  // fetch refuses for a file path.
  return createTrelvin({ wasmBinary: fs.readFileSync(path.join(webBuild, 'trelvin.wasm')) });
}

// The same core compiled to JavaScript, which the page falls back on.
function loadTrelvinFallback() {
  return require(path.join(module.exports.webBuild, 'trelvin_fallback.js'))();
}

module.exports = { root, loadTrelvin, loadTrelvinFallback };
Object.defineProperties(module.exports, {
  webBuild: { enumerable: true, get: () => buildFolder('TRELVIN_WEB_BUILD', 'the web build under test') },
  nativeBuild: {
    enumerable: true,
    get: () => buildFolder('TRELVIN_NATIVE_BUILD', 'the native build whose core the browser\'s must match'),
  },
});
