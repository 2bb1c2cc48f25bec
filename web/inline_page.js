// Writes the page twice from web/index.html, each with its style sheet and
// scripts inline, since over a busy server every request beyond the page's
// own costs more than the bytes it carries, and with the form written in
// from the core's screen table (form_markup.js), so that the browser shows
// the form as it reads the page:
// - index.html, served with trelvin.wasm beside it, which its head starts
//   to compile as it arrives;
// - trelvin.html, one file with the wasm inside as base64, since a browser
//   reads no separate .wasm from file://. A file installs as no app, so the
//   manifest and the icon it names stay out.
// Run by the build: node inline_page.js SOURCE_HTML OUTDIR, where OUTDIR
// holds the style sheet, the scripts, trelvin.js and trelvin.wasm.
'use strict';
const fs = require('fs');
const path = require('path');
const { formMarkup } = require('./form_markup');

const [sourceHtml, outDir] = process.argv.slice(2);
const read = (file) => fs.readFileSync(path.join(outDir, file), 'utf8');

// Inline text must not end its element early.
function inlineable(text, file, closing) {
  if (text.toLowerCase().includes(closing)) throw new Error(`${file} holds ${closing}: it cannot be inlined`);
  return text;
}

function replaceOnce(html, tag, replacement) {
  if (!html.includes(tag)) throw new Error(`index.html lacks ${tag}`);
  return html.replace(tag, () => replacement);
}

// Every local style sheet and script in its place, in the same order.
function inlineFiles(html) {
  return html
    .replace(/<link rel="stylesheet" href="([\w.-]+)">/g,
             (tag, file) => `<style>\n${inlineable(read(file), file, '</style')}</style>`)
    .replace(/<script src="([\w.-]+)"><\/script>/g,
             (tag, file) => `<script>\n${inlineable(read(file), file, '</script')}</script>`);
}

// The form and the table it was written from, in their places.
function withForm(html, screen) {
  const { rootStyle, form, report, table } = formMarkup(screen);
  let written = replaceOnce(html, '/* screen style */', rootStyle);
  written = replaceOnce(written, '<!-- form -->\n', form);
  written = replaceOnce(written, '<!-- report -->\n', report);
  // In a script element, "<" could only end it early.
  return replaceOnce(written, '/* screen table */', JSON.stringify(table).replace(/</g, '\\u003c'));
}

async function main() {
  // The screen table as the page's own core gives it.
  const createTrelvin = require(path.join(path.resolve(outDir), 'trelvin.js'));
  const core = await createTrelvin({ wasmBinary: fs.readFileSync(path.join(outDir, 'trelvin.wasm')) });
  const source = withForm(fs.readFileSync(sourceHtml, 'utf8'), core.screen());
  fs.writeFileSync(path.join(outDir, 'index.html'), inlineFiles(source));

  // The wasm comes inline, with no fetch to start early; the loader finds it
  // before it runs.
  let oneFile = replaceOnce(source, `<!-- The core compiles while the rest of the page is read. -->
<script src="wasm_compile.js"></script>
`, '');
  oneFile = replaceOnce(oneFile,
                        '<link rel="manifest" href="manifest.webmanifest">\n<link rel="icon" type="image/png" href="icon-192.png">\n',
                        '');
  const wasm = fs.readFileSync(path.join(outDir, 'trelvin.wasm')).toString('base64');
  oneFile = replaceOnce(oneFile, '<script src="loader.js"></script>',
                        `<script>var trelvinWasmBase64 = "${wasm}";</script>\n<script src="loader.js"></script>`);
  fs.writeFileSync(path.join(outDir, 'trelvin.html'), inlineFiles(oneFile));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
