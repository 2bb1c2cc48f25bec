// The page as the desktop window: the same controls, names, captions and
// colours, all from the core's screen table, placed by its layout in twips;
// a press of Compute runs the core (in WebAssembly) over the page's sheet
// and shows what the core says each control shows.
'use strict';
(function () {
  const windowElement = document.getElementById('Trelvin');
  const dialog = document.getElementById('message');
  const dialogText = document.getElementById('message-text');

  let core = null;
  let coreProblem = null;  // why there is no core, once neither could start
  const elements = [];  // by the control's index in the screen table
  const results = [];

  const twips = (count) => `calc(${count} * var(--twip))`;
  const channels = (css) => css.match(/[\d.]+/g).slice(0, 3).map(Number);

  function create(control) {
    switch (control.kind) {
      case 'caption': {
        const label = document.createElement('div');
        label.className = 'label';
        // A caption whose last line stands beside a box gets its own line
        // box, which the style sheet moves level with the box.
        if (control.lastLineBeside !== '') {
          label.classList.add('beside');
          label.append(Object.assign(document.createElement('span'), { textContent: control.caption }));
        } else {
          label.textContent = control.caption;
        }
        return label;
      }
      case 'result': {
        const result = document.createElement('div');
        result.className = 'result';
        result.setAttribute('aria-description', control.accessibleText);
        result.dataset.text = '';
        results.push(result);
        return result;
      }
      case 'button': {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = control.caption;
        button.addEventListener('click', compute);
        return button;
      }
      default: {  // an R² box or n or d
        const box = document.createElement('input');
        box.type = 'text';
        box.autocomplete = 'off';
        box.spellcheck = false;
        box.setAttribute('aria-label', control.accessibleText);
        if (control.kind === 'r2') box.className = 'r2';
        box.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter' || event.isComposing) return;
          // Keeps the keypress that follows from reaching the dialog's button.
          event.preventDefault();
          compute();
        });
        const index = elements.length;
        box.addEventListener('paste', (event) => onPaste(event, box, index));
        return box;
      }
    }
  }

  // The controls in the table's order, which is also the order Tab takes:
  // lmr from row 1 down, smr, n, d, then Compute.
  function build(screen) {
    const style = document.documentElement.style;
    style.setProperty('--orange', screen.colours.orange);
    style.setProperty('--white', screen.colours.white);
    style.setProperty('--light-green', screen.colours.lightGreen);
    windowElement.style.width = twips(screen.width);
    windowElement.style.height = twips(screen.height);
    for (const control of screen.controls) {
      const element = create(control);
      element.id = control.id;
      Object.assign(element.style, { left: twips(control.left), top: twips(control.top),
                                     width: twips(control.width), height: twips(control.height) });
      windowElement.append(element);
      elements.push(element);
    }
    // An earlier result's colour follows from the colours the style sheet
    // gives a result, by the core's rule.
    const drawn = getComputedStyle(results[0]);
    style.setProperty('--earlier', core.earlierColour(channels(drawn.backgroundColor), channels(drawn.color)));
  }

  // Draws a result whole: its text if it fits, else the first rounded form
  // that does, else "###". Never a number cut through a digit.
  function fits(element) {
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect().width <= element.getBoundingClientRect().width + 0.01;
  }
  function draw(element) {
    const text = element.dataset.text;
    element.textContent = text;
    if (text === '' || fits(element)) return;
    for (const form of core.roundedForms(text)) {
      element.textContent = form;
      if (fits(element)) return;
    }
    element.textContent = core.noRoomText();
  }
  // The font size, and so every width, can change at any time.
  const resized = new ResizeObserver((entries) => entries.forEach(({ target }) => draw(target)));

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

  // The sheet as the last press left it: the results a press does not reach
  // keep their texts from the one before. "lmr-3" is row 3 of lmr.
  let sheet = {};
  function copyEntriesToSheet() {
    for (const element of elements) {
      if (element.tagName !== 'INPUT') continue;
      const [name, item] = element.id.split('-');
      if (item === undefined) sheet[name] = element.value;
      else (sheet[name] = sheet[name] || [])[Number(item) - 1] = element.value;
    }
  }

  function compute() {
    if (dialog.open) return;
    if (!core) {
      if (coreProblem) tell(coreProblem);
      return;
    }
    copyEntriesToSheet();
    const run = core.compute(sheet);
    sheet = run.sheet;
    for (const view of run.views) {
      const element = elements[view.control];
      if (element.tagName === 'INPUT') {
        element.value = view.text;
        continue;
      }
      element.dataset.text = view.text;
      draw(element);
      element.classList.toggle('earlier', view.state === 'earlier');
      element.setAttribute('aria-description', view.description);
      if (view.tooltip === '') element.removeAttribute('title');
      else element.title = view.tooltip;
    }
    if (run.fault) tell(run.fault.message);
  }

  // A column copied from a spreadsheet fills the R² box pasted into and the
  // boxes below it; N and d take one value each. What the core says a box
  // takes unchanged, the browser pastes as it would.
  function onPaste(event, box, index) {
    if (!core) return;
    const text = event.clipboardData.getData('text/plain');
    const paste = core.paste(index, text);
    if (paste.refusal !== '') {
      event.preventDefault();
      tell(paste.refusal);
      return;
    }
    if (!paste.replaces && paste.boxes[0].text === text) return;
    event.preventDefault();
    if (paste.replaces) {
      for (const { control, text: value } of paste.boxes) elements[control].value = value;
    } else {
      box.setRangeText(paste.boxes[0].text, box.selectionStart, box.selectionEnd, 'end');
    }
  }

  trelvinCore.then((module) => {
    core = module;
    build(core.screen());
    results.forEach((element) => resized.observe(element));
    elements.find((element) => element.tagName === 'INPUT').focus();
    document.documentElement.dataset.ready = 'true';
    // The matrix panel (matrix_panel.js) builds itself on the same module.
    window.trelvinModule = module;
    window.dispatchEvent(new Event('trelvin-core'));
  }, (problem) => {
    coreProblem = problem.message;
    trelvinCoreProblem(coreProblem);
  });
})();
