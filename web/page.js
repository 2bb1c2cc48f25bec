// The page as the desktop window: the same controls, names, captions and
// colours, placed by the window's layout in twips; a press of Compute runs
// the core (in WebAssembly) over the page's sheet and shows every field.
'use strict';
(function () {
  const kRows = 12;
  const kEarlier = 'From an earlier computation: this press did not reach this result.';
  const kInstruction = 'Enter the R² for each sub model of the larger (with more paths) and smaller ' +
    '(with fewer paths) models.  Enter the sample size and the number of deleted paths.  Press "Compute".';

  const windowElement = document.getElementById('Trelvin');
  const dialog = document.getElementById('message');
  const dialogText = document.getElementById('message-text');

  // "Label10(0)" is written "Label10-0": parentheses do not belong in an id.
  const idOf = (name, item) => (item === undefined ? name : `${name}-${item}`);

  function place(element, left, top, width, height) {
    const style = element.style;
    style.left = `calc(${left} * var(--twip))`;
    style.top = `calc(${top} * var(--twip))`;
    style.width = `calc(${width} * var(--twip))`;
    style.height = `calc(${height} * var(--twip))`;
    windowElement.append(element);
    return element;
  }

  function addLabel(id, rect, caption) {
    const label = document.createElement('div');
    label.id = id;
    label.className = 'label';
    label.textContent = caption;
    return place(label, ...rect);
  }

  const results = new Map();  // id -> {element, description}
  function addResult(id, rect, description) {
    const result = document.createElement('div');
    result.id = id;
    result.className = 'result';
    result.setAttribute('aria-description', description);
    result.dataset.text = '';
    results.set(id, { element: result, description });
    return place(result, ...rect);
  }

  function addBox(id, rect, accessibleName, className) {
    const box = document.createElement('input');
    box.type = 'text';
    box.id = id;
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.setAttribute('aria-label', accessibleName);
    if (className) box.className = className;
    return place(box, ...rect);
  }

  // The controls, in the window's layout. Boxes come in the order Tab takes:
  // lmr 1-12, smr 1-12, n, d, then Compute.
  addLabel('Label3', [120, 120, 3252, 852], kInstruction);
  const label4 = addLabel('Label4', [3720, 120, 372, 612], '');
  label4.append(Object.assign(document.createElement('span'), { textContent: 'N =               d =' }));
  addLabel('Label1', [240, 1200, 2052, 372], '  Type the R² for each sub- model in the larger model');
  addLabel('Label2', [3000, 1200, 2052, 372], '  Type the R² for each sub- model in the smaller model. ');
  for (const item of [0, 1]) {
    const offset = item * 2880;
    addLabel(idOf('Label10', item), [240 + offset, 1680, 492, 252], '    R²');
    addLabel(idOf('Label11', item), [960 + offset, 1680, 612, 372], '  1-R²');
    addLabel(idOf('Label12', item), [1800 + offset, 1680, 492, 252], '     e');
  }

  const boxes = { lmr: [], smr: [] };
  for (const model of ['larger', 'smaller']) {
    const l = model === 'larger';
    const Model = l ? 'Larger' : 'Smaller';
    for (let i = 1; i <= kRows; ++i) {
      const top = 2040 + 480 * (i - 1);
      const resultTop = l ? top : top + 120;  // the smaller model's results sit lower than its boxes
      const what = (text) => `${Model} model, sub-model ${i}, ${text}`;
      boxes[l ? 'lmr' : 'smr'].push(
        addBox(idOf(l ? 'lmr' : 'smr', i), [l ? 120 : 3000, top, 612, 372], what('R²'), 'r2'));
      addResult(idOf(l ? 'lmesq' : 'smesq', i), [l ? 960 : 3840, resultTop, 492, 252], what('1-R²'));
      addResult(idOf(l ? 'lme' : 'sme', i), [l ? 1680 : 4560, resultTop, l ? 612 : 732, 252], what('e'));
    }
  }
  const nBox = addBox('n', [4080, 120, 492, 288], 'Sample size N');
  const dBox = addBox('d', [4080, 480, 492, 288], 'Deleted paths d');
  const command1 = document.createElement('button');
  command1.id = 'Command1';
  command1.type = 'button';
  command1.textContent = 'Compute';
  place(command1, 4680, 120, 852, 372);

  addLabel('Label5', [120, 7920, 1212, 252], 'Fit of the model =');
  addResult('nfitl', [1440, 7920, 612, 252], 'Fit of the larger model');
  addLabel('Label6', [3000, 7920, 1212, 252], 'Fit of the model =');
  addResult('nfits', [4320, 7920, 612, 252], 'Fit of the smaller model');
  addLabel('Label7', [120, 8400, 252, 252], 'Q =');
  addResult('nq', [480, 8400, 852, 252], 'Q');
  addLabel('Label8', [1680, 8400, 372, 252], 'W =');
  addResult('nw', [2160, 8400, 852, 252], 'W');
  addLabel('Label9', [3360, 8400, 372, 252], 'p =');
  addResult('np', [3840, 8400, 852, 252], 'p');

  // The sheet: every field's text, as the core reads and writes it.
  const sheet = { lmr: [], lmesq: [], lme: [], smr: [], smesq: [], sme: [],
                  n: '', d: '', nfitl: '', nfits: '', nq: '', nw: '', np: '' };
  for (const rows of ['lmr', 'lmesq', 'lme', 'smr', 'smesq', 'sme']) sheet[rows] = new Array(kRows).fill('');
  const textOf = (id) => {
    const [name, item] = id.split('-');
    return item === undefined ? sheet[name] : sheet[name][Number(item) - 1];
  };

  let core = null;
  let coreProblem = null;  // why there is no core, once neither could start
  let pressedBeforeCore = false;  // a press while the core still loads runs once it is there

  // Draws results whole: each its text if it fits, else the first rounded
  // form that does, else "###". Never a number cut through a digit. Every
  // text goes in before any is measured, so that the browser lays the page
  // out once for all of them rather than once per result.
  function fits(element) {
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect().width <= element.getBoundingClientRect().width + 0.01;
  }
  function drawRounded(element) {
    for (const form of core.roundedForms(element.dataset.text)) {
      element.textContent = form;
      if (fits(element)) return;
    }
    element.textContent = core.noRoomText();
  }
  function draw(elements) {
    for (const element of elements) element.textContent = element.dataset.text;
    if (!core) return;
    elements.filter((element) => element.textContent !== '' && !fits(element)).forEach(drawRounded);
  }
  // The font size, and so every width, can change at any time.
  const resultElements = Array.from(results.values(), ({ element }) => element);
  const resized = new ResizeObserver((entries) => draw(entries.map(({ target }) => target)));
  resultElements.forEach((element) => resized.observe(element));

  let restoreFocusTo = null;
  function tell(message) {
    restoreFocusTo = document.activeElement;
    dialogText.textContent = message;
    dialog.showModal();
  }
  dialog.addEventListener('close', () => {
    if (restoreFocusTo && restoreFocusTo.isConnected) restoreFocusTo.focus();
    restoreFocusTo = null;
  });

  function compute() {
    if (dialog.open) return;
    if (!core) {
      if (coreProblem) tell(coreProblem);
      else pressedBeforeCore = true;
      return;
    }
    sheet.lmr = boxes.lmr.map((box) => box.value);
    sheet.smr = boxes.smr.map((box) => box.value);
    sheet.n = nBox.value;
    sheet.d = dBox.value;
    const run = core.compute(sheet);
    Object.assign(sheet, run.sheet);

    nBox.value = sheet.n;
    dBox.value = sheet.d;
    const written = new Set(run.written);
    for (const [id, { element, description }] of results) {
      const text = textOf(id);
      element.dataset.text = text;
      if (written.has(id) || text === '') {
        element.classList.remove('earlier');
        element.setAttribute('aria-description', description);
        if (text === '') element.removeAttribute('title');
        else element.title = id === 'np' ? run.exactP : text;
      } else {
        element.classList.add('earlier');
        element.setAttribute('aria-description', `${description}. ${kEarlier}`);
        element.title = kEarlier;
      }
    }
    // After the classes: a result left from an earlier press is set in
    // italics, which draw in another width.
    draw(resultElements);
    if (run.fault) tell(run.fault.message);
  }

  command1.addEventListener('click', compute);
  for (const box of [...boxes.lmr, ...boxes.smr, nBox, dBox]) {
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.isComposing) return;
      // Keeps the keypress that follows from reaching the dialog's button.
      event.preventDefault();
      compute();
    });
  }

  // Pastes. A column copied from a spreadsheet fills the R² box pasted into
  // and the boxes below it; N and d take one value each.
  const finalLineBreak = /(\r\n|\r|\n)$/;
  function insertAtSelection(box, text) {
    box.setRangeText(text, box.selectionStart, box.selectionEnd, 'end');
  }
  function onPaste(event, box, column, index) {
    if (!core) return;
    const text = event.clipboardData.getData('text/plain');
    if (!column) {
      if (core.hasSeveralLines(text)) {
        event.preventDefault();
        tell(core.severalLinesRefusal(box === nBox ? 'N' : 'd'));
      } else if (finalLineBreak.test(text)) {
        event.preventDefault();
        insertAtSelection(box, text.replace(finalLineBreak, ''));
      }
      return;
    }
    if (!/[\r\n\t]/.test(text)) return;  // one plain value: the browser pastes it
    event.preventDefault();
    const paste = core.pastedColumn(text, kRows - index);
    if (paste.refusal !== '') {
      tell(paste.refusal);
    } else if (paste.values.length === 1) {
      insertAtSelection(box, paste.values[0]);
    } else {
      paste.values.forEach((value, k) => { column[index + k].value = value; });
    }
  }
  for (const column of [boxes.lmr, boxes.smr])
    column.forEach((box, index) => box.addEventListener('paste', (event) => onPaste(event, box, column, index)));
  for (const box of [nBox, dBox]) box.addEventListener('paste', (event) => onPaste(event, box, null, 0));

  boxes.lmr[0].focus();

  trelvinCore.then((module) => {
    core = module;
    draw(resultElements);
    document.documentElement.dataset.ready = 'true';
    if (pressedBeforeCore) compute();
  }, (problem) => {
    coreProblem = problem.message;
    trelvinCoreProblem(coreProblem);
  });
})();
