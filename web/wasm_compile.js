// Starts the core's download and compile with the page's first bytes, so
// that the browser compiles it while it reads and lays out the form.
// loader.js instantiates what this compiled; where this cannot start or
// fails (no WebAssembly, a page opened from a file, a server that sends
// the wasm under another type), the loader starts the core its own way.
'use strict';
/* exported trelvinWasmCompile */
const trelvinWasmCompile = (function () {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function' ||
      !/^https?:$/.test(location.protocol)) return null;
  const compiling = WebAssembly.compileStreaming(fetch('trelvin.wasm', { credentials: 'same-origin' }));
  // Seen and handled by the loader; not an error of the page's own.
  compiling.catch(() => {});
  return compiling;
})();
