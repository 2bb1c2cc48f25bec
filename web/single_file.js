// Writes the page as one HTML file: the style sheet and scripts inlined and
// the wasm handed over as base64, since a browser reads no separate .wasm
// from file://. Run by the build: node single_file.js OUTDIR NAME.
'use strict';
const fs = require('fs');
const path = require('path');

const [outDir, name] = process.argv.slice(2);
const read = (file) => fs.readFileSync(path.join(outDir, file), 'utf8');

// Inline text must not end its element early.
function inlineable(text, file, closing) {
  if (text.toLowerCase().includes(closing)) throw new Error(`${file} holds ${closing}: it cannot be inlined`);
  return text;
}

let html = read('index.html');
const replaceOnce = (tag, replacement) => {
  if (!html.includes(tag)) throw new Error(`index.html lacks ${tag}`);
  html = html.replace(tag, () => replacement);
};
replaceOnce('<link rel="stylesheet" href="trelvin.css">',
            `<style>\n${inlineable(read('trelvin.css'), 'trelvin.css', '</style')}</style>`);
const wasm = fs.readFileSync(path.join(outDir, 'trelvin.wasm')).toString('base64');
replaceOnce('<script src="trelvin.js"></script>',
            `<script>\n${inlineable(read('trelvin.js'), 'trelvin.js', '</script')}</script>\n` +
            `<script>var trelvinWasmBase64 = "${wasm}";</script>`);
replaceOnce('<script src="page.js"></script>',
            `<script>\n${inlineable(read('page.js'), 'page.js', '</script')}</script>`);
replaceOnce('<script src="matrix_panel.js"></script>',
            `<script>\n${inlineable(read('matrix_panel.js'), 'matrix_panel.js', '</script')}</script>`);
fs.writeFileSync(path.join(outDir, name), html);
