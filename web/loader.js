// Starts the core as soon as the page's scripts run: in WebAssembly where the
// browser runs it, else the same core compiled to JavaScript, so that no
// browser that runs the page is left without the core. Where neither starts,
// the page says so at its top, with the reasons.
'use strict';
/* exported trelvinCore, trelvinCoreProblem */
/* global trelvinWasmCompile */

// Marks on the page's timeline show where a load spends its time.
performance.mark('trelvin-core-started');

// Resolves to the core, with its `engine` ('wasm' or 'javascript') noted on
// the page; rejects with the message the page shows.
const trelvinCore = (function () {
  // The one-file page carries the wasm as base64; beside index.html it is
  // trelvin.wasm.
  function wasmOptions() {
    if (typeof trelvinWasmBase64 !== 'string') return {};
    const bytes = atob(trelvinWasmBase64);
    const wasm = new Uint8Array(bytes.length);
    for (let i = 0; i < bytes.length; ++i) wasm[i] = bytes.charCodeAt(i);
    return { wasmBinary: wasm };
  }

  // The module wasm_compile.js compiled as the page was read; where it
  // started none (the one-file page has none) or failed, the runtime fetches
  // and compiles the wasm itself.
  function startWasm() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      return Promise.reject(new Error('this browser has no WebAssembly'));
    if (typeof createTrelvin !== 'function') return Promise.reject(new Error('trelvin.js did not load'));
    const compiled = typeof trelvinWasmCompile === 'object' && trelvinWasmCompile !== null ? trelvinWasmCompile
                                                                                           : Promise.reject();
    return compiled.then((module) => new Promise((resolve, reject) => {
      createTrelvin({
        instantiateWasm(imports, receiveInstance) {
          WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module), reject);
          return {};
        },
      }).then(resolve, reject);
    }), () => createTrelvin(wasmOptions()));
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} could not be read`));
      document.head.append(script);
    });
  }

  // Fetched only when needed: it is several times the size of the wasm.
  async function startJavaScript() {
    if (typeof createTrelvinFallback !== 'function') await loadScript('trelvin_fallback.js');
    return createTrelvinFallback({});
  }

  // The runtime wraps what stopped it in advice for its own developers.
  const reason = (error) => (error instanceof Error ? error.message : String(error))
    .replace(/^Aborted\(([^]*)\)\. Build with [^]*$/, '$1');

  function started(core, engine) {
    performance.mark('trelvin-core-ready');
    document.documentElement.dataset.engine = engine;
    return core;
  }

  return startWasm().then((core) => started(core, 'wasm'), (wasmError) =>
    startJavaScript().then((core) => started(core, 'javascript'), (javascriptError) => {
      throw new Error('Trelvin cannot compute in this browser. ' +
                      `WebAssembly: ${reason(wasmError)}. JavaScript: ${reason(javascriptError)}.`);
    }));
})();

// Shows why there is no core, at the top of the page, before anything else.
function trelvinCoreProblem(message) {
  const notice = document.createElement('p');
  notice.id = 'no-core';
  notice.setAttribute('role', 'alert');
  notice.textContent = message;
  document.body.prepend(notice);
  document.documentElement.dataset.noCore = 'true';
}

// Once visited over http(s), the page opens offline and installs as an app.
// It works as well without: a refusal is no reason to trouble the reader.
// The worker starts once the page has loaded and its core has started or
// failed to, in a task of its own after the first Compute, so that the
// worker's start and the files it fetches do not delay that Compute.
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  const loaded = new Promise((resolve) => { window.addEventListener('load', resolve); });
  Promise.allSettled([loaded, trelvinCore]).then(() => setTimeout(() => {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }));
}
