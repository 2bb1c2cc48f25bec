// The panel below the window's form that fills the R² boxes from a pasted
// matrix: the paste, its form, the path grid, the table of equations and
// "Use these R²". The core reads and fits (fillFromPaste); this applies what
// it answers. It builds itself once page.js has the core module.
//
// Keyboard: the grid is one Tab stop with a roving tabindex, as a grid of up
// to 30 × 30 cells would otherwise take hundreds of Tab presses; the arrow
// keys move between cells, Home and End go to the row's ends, and Space or
// Enter cycles the cell's state.
'use strict';
(function () {
  const section = document.getElementById('matrix-panel');
  // A long paste is read once the typing stops, not at every key.
  const kReadDelayMs = 150;

  function element(tag, properties = {}, ...children) {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
  }

  function build(core) {
    const texts = core.matrixPanelTexts();

    const title = element('h2', { id: 'matrix-title', textContent: texts.title });
    const hint = element('p', { id: 'matrix-hint', className: 'matrix-hint', textContent: texts.pasteHint });
    const paste = element('textarea', { id: 'matrix', rows: 8, spellcheck: false, autocomplete: 'off' });
    paste.setAttribute('aria-label', texts.pasteBox);
    paste.setAttribute('aria-describedby', 'matrix-hint');
    paste.setAttribute('wrap', 'off');

    const kind = element('select', { id: 'matrix-kind' });
    for (const form of texts.forms) kind.append(element('option', { value: form, textContent: form }));
    const kindRow = element('p', { className: 'matrix-kind-row' },
                            element('label', { htmlFor: 'matrix-kind', textContent: texts.form }), ' ', kind);
    const message = element('p', { id: 'matrix-message', className: 'matrix-message' });
    message.setAttribute('role', 'status');

    const gridCaption = element('h3', { id: 'matrix-grid-caption', textContent: texts.grid });
    const gridHint = element('p', { id: 'matrix-grid-hint', className: 'matrix-hint', textContent: texts.gridHint });
    const legend = element('ul', { id: 'matrix-legend', className: 'matrix-legend' },
      ...[texts.legendBoth, texts.legendDeleted, texts.legendNone].map((entry) => element('li', { textContent: entry })));
    const gridRegion = element('div', { id: 'matrix-grid-region', className: 'matrix-scroll' });

    const equationsCaption = element('h3', { id: 'equations-caption', textContent: texts.equations });
    const equations = element('table', { id: 'equations' });
    equations.setAttribute('aria-labelledby', 'equations-caption');
    const headers = [texts.effectColumn, texts.causesColumn, texts.r2LargerColumn, texts.r2SmallerColumn,
                     texts.rowLargerColumn, texts.rowSmallerColumn];
    equations.append(element('thead', {}, element('tr', {},
      ...headers.map((header) => element('th', { scope: 'col', textContent: header })))));
    const equationRows = element('tbody');
    equations.append(equationRows);
    // Focusable so that the keyboard can scroll it when it is wider than
    // the page: it holds nothing else that takes focus.
    const equationsRegion = element('div', { id: 'equations-region', className: 'matrix-scroll', tabIndex: 0 },
                                    equations);
    equationsRegion.setAttribute('role', 'region');
    equationsRegion.setAttribute('aria-labelledby', 'equations-caption');

    // Why an equation took no row in a model, under its effect's name.
    const notes = element('ul', { id: 'equation-notes', className: 'matrix-notes' });
    const dLine = element('p', { id: 'matrix-d', className: 'matrix-d' });
    const fill = element('button', { id: 'fill', type: 'button', textContent: texts.use, disabled: true });

    section.append(title, hint, paste, kindRow, message, gridCaption, gridHint, legend, gridRegion,
                   equationsCaption, equationsRegion, notes, dLine, fill);

    // The grid: states[effect * variables + cause], as the core takes it.
    let names = [];
    let states = [];
    let cells = [];  // cells[effect][cause]: its button, or null on the diagonal
    let focusCell = null;

    function showCell(button, effect, cause) {
      const state = states[effect * names.length + cause];
      const { words, mark } = texts.states[state];
      const label = `${core.pathCellName(names[cause], names[effect])}: ${words}`;
      button.dataset.state = state;
      button.textContent = mark;
      button.setAttribute('aria-label', label);
      button.title = label;
    }

    function moveFocus(to) {
      if (!to) return;
      if (focusCell) focusCell.tabIndex = -1;
      focusCell = to;
      focusCell.tabIndex = 0;
    }

    // The next cell from (effect, cause) in one direction, stepping over the
    // diagonal; null at the grid's edge.
    function cellFrom(effect, cause, dEffect, dCause) {
      const count = names.length;
      for (let e = effect + dEffect, c = cause + dCause; e >= 0 && e < count && c >= 0 && c < count;
           e += dEffect, c += dCause) {
        if (cells[e][c]) return cells[e][c];
      }
      return null;
    }

    function onGridKey(event, effect, cause) {
      const row = cells[effect];
      const steps = { ArrowRight: [0, 1], ArrowLeft: [0, -1], ArrowDown: [1, 0], ArrowUp: [-1, 0] };
      let to = null;
      if (steps[event.key]) to = cellFrom(effect, cause, ...steps[event.key]);
      else if (event.key === 'Home') to = row.find((cell) => cell);
      else if (event.key === 'End') to = [...row].reverse().find((cell) => cell);
      else return;
      event.preventDefault();
      if (to) {
        moveFocus(to);
        to.focus();
      }
    }

    function buildGrid() {
      const count = names.length;
      const grid = element('table', { id: 'matrix-grid' });
      grid.setAttribute('role', 'grid');
      grid.setAttribute('aria-labelledby', 'matrix-grid-caption');
      grid.setAttribute('aria-describedby', 'matrix-grid-hint matrix-legend');
      const head = element('tr', { id: 'matrix-grid-causes' }, element('td', { className: 'corner' }));
      head.setAttribute('role', 'row');
      head.firstChild.setAttribute('role', 'gridcell');
      names.forEach((name, cause) => {
        const header = element('th', { id: `cause-${cause + 1}`, scope: 'col', title: name },
                               element('span', { textContent: name }));
        header.setAttribute('role', 'columnheader');
        head.append(header);
      });
      const body = element('tbody');
      cells = [];
      focusCell = null;
      for (let effect = 0; effect < count; ++effect) {
        const row = element('tr');
        row.setAttribute('role', 'row');
        const header = element('th', { id: `effect-${effect + 1}`, scope: 'row' }, element('span', { textContent: names[effect] }));
        header.setAttribute('role', 'rowheader');
        row.append(header);
        cells.push([]);
        for (let cause = 0; cause < count; ++cause) {
          const cell = element('td');
          cell.setAttribute('role', 'gridcell');
          if (cause === effect) {
            // No variable causes itself: the diagonal holds no control.
            cell.className = 'diagonal';
            cells[effect].push(null);
          } else {
            const button = element('button', { id: `path-${effect + 1}-${cause + 1}`, type: 'button', tabIndex: -1 });
            showCell(button, effect, cause);
            button.addEventListener('click', () => {
              const at = effect * count + cause;
              states[at] = texts.states[states[at]].next;
              showCell(button, effect, cause);
              moveFocus(button);
              refresh();
            });
            button.addEventListener('keydown', (event) => onGridKey(event, effect, cause));
            button.addEventListener('focus', () => moveFocus(button));
            cell.append(button);
            cells[effect].push(button);
          }
          row.append(cell);
        }
        body.append(row);
      }
      grid.append(element('thead', {}, head), body);
      gridRegion.replaceChildren(grid);
      moveFocus(cells.flat().find((cell) => cell) || null);
    }

    // A new matrix with as many variables keeps its ticks, so that mending
    // one entry loses no paths; any other count starts a grid of no paths.
    function takeNames(newNames) {
      const same = newNames.length === names.length;
      const renamed = same && newNames.some((name, i) => name !== names[i]);
      if (same && !renamed) return;
      names = newNames;
      if (!same) states = new Array(names.length * names.length).fill('none');
      buildGrid();
    }

    function showEquations(answer) {
      const r2Cell = (text) => {
        const cell = element('td', { className: 'number', textContent: text });
        cell.dataset.text = text;
        return cell;
      };
      const rowCell = (text, note) => element('td', { className: 'number', textContent: text, title: note });
      equationRows.replaceChildren(...answer.equations.map((equation) => element('tr', {},
        element('th', { scope: 'row', textContent: equation.name }),
        element('td', { className: 'causes', textContent: equation.causes }),
        r2Cell(equation.r2Larger),
        r2Cell(equation.r2Smaller),
        rowCell(equation.rowLarger, equation.noteLarger),
        rowCell(equation.rowSmaller, equation.noteSmaller))));
      notes.replaceChildren(...answer.notes.map((note) => element('li', { textContent: note })));
    }

    let override = '';  // the form the user chose, or '' to take the detected one
    let answer = null;
    let pending = 0;
    let sentText = null;

    function refresh() {
      clearTimeout(pending);
      pending = 0;
      delete section.dataset.pending;
      // The core keeps the text it read last: a click in the grid sends
      // none, so that a long paste is not copied and read at every click.
      const text = paste.value;
      answer = core.fillFromPaste(text === sentText ? null : text, override, states);
      sentText = text;
      if (answer.names.length > 0) takeNames(answer.names);
      kind.value = override || answer.form;
      message.textContent = answer.message;
      showEquations(answer);
      dLine.textContent = answer.dLine;
      fill.disabled = !answer.fillable;
    }

    paste.addEventListener('input', () => {
      override = '';
      clearTimeout(pending);
      pending = setTimeout(refresh, kReadDelayMs);
      section.dataset.pending = 'true';
    });
    kind.addEventListener('change', () => {
      override = kind.value;
      refresh();
    });

    // Writes the boxes as the window's "Use these R²" does, then hands over
    // to Compute.
    fill.addEventListener('click', () => {
      if (pending) refresh();
      if (!answer || !answer.fillable) return;
      const write = (id, value) => {
        const box = document.getElementById(id);
        if (!box) return;
        box.value = value;
        box.dispatchEvent(new Event('input', { bubbles: true }));
      };
      answer.lmr.forEach((text, i) => write(`lmr-${i + 1}`, text));
      answer.smr.forEach((text, i) => write(`smr-${i + 1}`, text));
      write('d', answer.d);
      if (answer.n !== '') write('n', answer.n);
      const next = document.getElementById('Command1') || document.getElementById('lmr-1');
      if (next) next.focus();
    });

    refresh();
    section.hidden = false;
    section.dataset.ready = 'true';
  }

  // The core the loader starts (loader.js). page.js, loaded first, builds the
  // form on it first; the panel waits a task more, since the first Compute
  // does not need it.
  trelvinCore.then((module) => setTimeout(() => build(module)), () => {});
})();
