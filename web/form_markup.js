// The page's form as HTML, written into the page by the build from the
// core's screen table: the browser then shows the form as it reads the page,
// while the core still compiles, instead of once the core has started and a
// script has made every control. page.js finds the controls by their ids
// and gives them their behaviour.
// formMarkup(screen) gives {rootStyle, form, report, table}: the layout's
// colours and size for the style sheet, the controls of main#Trelvin part by
// part, the result line with its copy buttons, and what page.js reads of
// the table: the client width, and each control's id, kind and the id of
// the box its last line stands beside, in the table's order.
'use strict';

const escapeHtml = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

function attributes(pairs) {
  return Object.entries(pairs).map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escapeHtml(value)}"`)).join('');
}

// The keyboard a phone shows for each kind of box.
const kInputModes = { r2: 'decimal', number: 'numeric' };

function controlMarkup(control) {
  const common = {
    id: control.id,
    style: `--left: ${control.left}; --top: ${control.top}; --width: ${control.width}; --height: ${control.height}`,
  };
  switch (control.kind) {
    case 'caption':
      // A caption whose last line stands beside a box gets its own line
      // box, which the style sheet moves level with the box.
      if (control.lastLineBeside !== '')
        return `<div${attributes({ ...common, class: 'label beside control' })}><span>${escapeHtml(control.caption)}</span></div>`;
      return `<div${attributes({ ...common, class: 'label control' })}>${escapeHtml(control.caption)}</div>`;
    case 'result':
      return `<div${attributes({ ...common, class: 'result control', 'aria-description': control.accessibleText, 'data-text': '' })}></div>`;
    case 'button':
      return `<button${attributes({ ...common, type: 'button', class: 'control' })}>${escapeHtml(control.caption)}</button>`;
    default:  // an R² box or n or d
      return `<input${attributes({
        ...common, type: 'text', class: control.kind === 'r2' ? 'r2 control' : 'control', autocomplete: 'off',
        spellcheck: 'false', inputmode: kInputModes[control.kind], 'aria-label': control.accessibleText })}>`;
  }
}

function formMarkup(screen) {
  const rootStyle = `:root { --orange: ${screen.colours.orange}; --white: ${screen.colours.white}; ` +
                    `--light-green: ${screen.colours.lightGreen}; --client-width: ${screen.width}; ` +
                    `--client-height: ${screen.height}; }`;
  // The controls in the table's order within each part, and the parts in
  // the order one column shows them. The table's order is the order Tab
  // takes: lmr from row 1 down, smr, n, d, then Compute; the parts keep it.
  const form = screen.parts.map((part) => `<div class="part part-${part}">\n` +
    screen.controls.filter((control) => control.part === part).map((control) => `${controlMarkup(control)}\n`).join('') +
    '</div>\n').join('');
  // Nothing to copy before the first press. Until the core has started, a
  // status line says so where the result line will stand.
  const report = '<div id="report">\n' +
    '<p id="loading" role="status">Starting Trelvin…</p>\n' +
    '<p id="result-line" role="status" hidden></p>\n' +
    `<div class="copy-buttons"><button type="button" id="copy-results" disabled>${escapeHtml(screen.copyResults)}</button>` +
    `<button type="button" id="copy-line" disabled>${escapeHtml(screen.copyLine)}</button></div>\n` +
    '</div>\n';
  const table = {
    width: screen.width,
    controls: screen.controls.map(({ id, kind, lastLineBeside }) => ({ id, kind, lastLineBeside })),
  };
  return { rootStyle, form, report, table };
}

module.exports = { formMarkup };
