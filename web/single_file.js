// Writes the page as one HTML file: the style sheet and scripts inlined and
// the wasm handed over as base64, since a browser reads no separate .wasm
// from file://. A file installs as no app, so the manifest and the icon
// it names stay out.
// Run by the build: node single_file.js OUTDIR NAME.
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
// The wasm comes inline, with no fetch to start early.
replaceOnce(`<!-- The core's fetch starts with the page's, not once its scripts run. -->
<link rel="preload" href="trelvin.wasm" as="fetch" type="application/wasm" crossorigin>
`, '');
replaceOnce('<link rel="manifest" href="manifest.webmanifest">\n<link rel="icon" type="image/png" href="icon-192.png">\n',
            '');
const inline = (file) => `<script>\n${inlineable(read(file), file, '</script')}</script>`;
const wasm = fs.readFileSync(path.join(outDir, 'trelvin.wasm')).toString('base64');
replaceOnce('<script src="trelvin.js"></script>',
            `${inline('trelvin.js')}\n<script>var trelvinWasmBase64 = "${wasm}";</script>`);
replaceOnce('<script src="loader.js"></script>', inline('loader.js'));
replaceOnce('<script src="page.js"></script>', inline('page.js'));
replaceOnce('<script src="matrix_panel.js"></script>', inline('matrix_panel.js'));
fs.writeFileSync(path.join(outDir, name), html);
