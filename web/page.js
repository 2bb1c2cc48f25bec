// The page as the desktop window: the same controls, names, captions and
// colours, all from the core's screen table, placed by its layout in twips;
// a press of Compute runs the core (in WebAssembly) over the page's sheet
// and shows what the core says each control shows. Where that layout does
// not fit across the screen, the same controls stand in one column. The
// build writes the controls into the page, with the table they came from
// (form_markup.js); this gives them their behaviour as soon as the page is
// read, while the core may still be compiling.
'use strict';
(function () {
  const windowElement = document.getElementById('Trelvin');
  const dialog = document.getElementById('message');
  const dialogText = document.getElementById('message-text');

  let core = null;
  const elements = [];  // by the control's index in the screen table
  const results = [];
  const captions = [];  // the texts the layout must show whole
  let resultLine = null;
  let copyButtons = [];
  let lastPress = null;  // what the copy buttons copy from: {sheet (as pressed), line}

  const channels = (css) => css.match(/[\d.]+/g).slice(0, 3).map(Number);

  // Gives a control of the screen table its behaviour, and notes it for the
  // layout and the presses.
  function bind(control) {
    const element = document.getElementById(control.id);
    elements.push(element);
    switch (control.kind) {
      case 'caption':
        captions.push(element);
        if (control.lastLineBeside !== '') besideIds.set(element, control.lastLineBeside);
        break;
      case 'result':
        results.push(element);
        break;
      case 'button':
        captions.push(element);
        element.addEventListener('click', compute);
        break;
      default: {  // an R² box or n or d
        element.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter' || event.isComposing) return;
          // Keeps the keypress that follows from reaching the dialog's button.
          event.preventDefault();
          compute();
        });
        const index = elements.length - 1;
        element.addEventListener('paste', (event) => onPaste(event, element, index));
        if (control.kind === 'r2') element.addEventListener('input', () => showDecimalPoints(element));
      }
    }
  }

  // The result line and the buttons that copy a press's results, below the
  // form in either layout.
  function bindReport() {
    resultLine = document.getElementById('result-line');
    const copyResults = document.getElementById('copy-results');
    copyResults.addEventListener('click', () => copy(core.copied(lastPress.sheet)));
    const copyLine = document.getElementById('copy-line');
    copyLine.addEventListener('click', () => copy({ text: lastPress.line }));
    copyButtons = [copyResults, copyLine];
  }

  // An earlier result's colour follows from the colours the style sheet
  // gives a result, by the core's rule. Reading them costs a style pass and
  // setting it restyles the whole page, so a load does it after the first
  // Compute can run, or at the first press that shows an earlier result.
  let earlierColourSet = false;
  function setEarlierColour() {
    if (earlierColourSet) return;
    earlierColourSet = true;
    const drawn = getComputedStyle(results[0]);
    document.documentElement.style.setProperty(
      '--earlier', core.earlierColour(channels(drawn.backgroundColor), channels(drawn.color)));
  }

  // Whether each word of a caption lies whole in its box, and a caption
  // whose last line stands beside a box has that line level with it.
  function shownWhole(element) {
    const box = element.getBoundingClientRect();
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    let lastWord = null;
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (const word of node.data.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        const rects = range.getClientRects();
        if (rects.length !== 1) return false;
        const r = rects[0];
        if (r.left < box.left - 0.5 || r.right > box.right + 0.5 || r.top < box.top - 0.5 || r.bottom > box.bottom + 0.5)
          return false;
        lastWord = r;
      }
    }
    if (!element.classList.contains('beside') || !lastWord) return true;
    const beside = elements.find((e) => e.id === besideIds.get(element)).getBoundingClientRect();
    const middle = (lastWord.top + lastWord.bottom) / 2;
    return middle > beside.top && middle < beside.bottom;
  }
  const besideIds = new Map();

  // The window's layout where it fits across the page and shows every
  // caption whole; one column where the screen is narrow, the font large or
  // the text spaced wider than the layout has room for.
  function arrange() {
    const root = document.documentElement;
    root.classList.remove('narrow');
    const right = windowElement.offsetLeft + windowElement.offsetWidth +
                  parseFloat(getComputedStyle(document.body).marginRight);
    setLayout(right > root.clientWidth + 0.5 || !captions.every(shownWhole));
  }
  function setLayout(narrow) {
    const root = document.documentElement;
    root.classList.toggle('narrow', narrow);
    root.dataset.layout = narrow ? 'narrow' : 'wide';
  }
  // Whether the window's layout is wider than the page even before its
  // border, from the font size alone: read while the page is still empty,
  // it spares a phone's load the layout of the wide form that arrange()
  // would only measure to throw away.
  function wideCannotFit(clientWidth) {
    const body = getComputedStyle(document.body);
    const twip = parseFloat(getComputedStyle(windowElement).fontSize) / 120;
    const needed = clientWidth * twip + parseFloat(body.marginLeft) + parseFloat(body.marginRight);
    return needed > document.documentElement.clientWidth + 0.5;
  }
  let arrangeQueued = false;
  function queueArrange() {
    if (arrangeQueued) return;
    arrangeQueued = true;
    requestAnimationFrame(() => {
      arrangeQueued = false;
      arrange();
    });
  }

  // Draws a result whole: its text if it fits, else the first rounded form
  // that does, else "###". Never a number cut through a digit.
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
  // Every text goes in before any is measured, so that a press costs one
  // layout rather than one a result; only those too wide are measured again.
  function draw(drawn) {
    for (const element of drawn) element.textContent = element.dataset.text;
    for (const element of drawn.filter((e) => e.dataset.text !== '' && !fits(e))) drawRounded(element);
  }
  // The font size, and so every width, can change at any time.
  const resized = new ResizeObserver((entries) => draw(entries.map(({ target }) => target)));
  // So can the room across the page, the font and the text spacing.
  const pageResized = new ResizeObserver(queueArrange);

  let restoreFocusTo = null;
  function tell(message, focusAfter = document.activeElement) {
    restoreFocusTo = focusAfter;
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

  function showLine(line) {
    resultLine.textContent = line;
    const r = resultLine.getBoundingClientRect();
    if (r.top < 0 || r.bottom > window.innerHeight) resultLine.scrollIntoView({ block: 'nearest' });
  }

  // A press before the core has started is run once it has; where it cannot
  // start, a press says why. A press never does nothing.
  let pressWaiting = false;
  let coreProblem = null;
  function compute() {
    if (dialog.open) return;
    if (!core) {
      if (coreProblem) tell(coreProblem);
      else if (!pressWaiting) {
        pressWaiting = true;
        coreSettled.then(() => {
          pressWaiting = false;
          compute();
        });
      }
      return;
    }
    copyEntriesToSheet();
    // No copy: the core leaves the sheet it is given as it was, and only the
    // next press fills this object in again, setting lastPress anew.
    const pressed = sheet;
    const run = core.compute(sheet);
    lastPress = { sheet: pressed, line: run.line };
    copyButtons.forEach((button) => { button.disabled = false; });
    // A refused press changes nothing but the line; the focus goes back to
    // the box that holds what was refused.
    if (run.refusal) {
      showLine(run.line);
      tell(run.refusal.message, document.getElementById(run.refusal.inN ? 'n' : 'd'));
      return;
    }
    sheet = run.sheet;
    if (run.views.some((view) => view.state === 'earlier')) setEarlierColour();
    const drawn = [];
    for (const view of run.views) {
      const element = elements[view.control];
      if (element.tagName === 'INPUT') {
        element.value = view.text;
        continue;
      }
      element.dataset.text = view.text;
      drawn.push(element);
      // Before the drawing: an earlier result is set in italics, which take
      // another width.
      element.classList.toggle('earlier', view.state === 'earlier');
      element.setAttribute('aria-description', view.description);
      if (view.tooltip === '') element.removeAttribute('title');
      else element.title = view.tooltip;
    }
    draw(drawn);
    showLine(run.line);
    if (run.fault) tell(run.fault.message);
  }

  // An R² box shows the full stop the sheet reads where a decimal comma was
  // typed or pasted; the cursor stays where it was. What was typed before the
  // core started is mended once it has.
  function showDecimalPoints(box) {
    if (!core) return;
    const shown = core.rSquaredText(box.value);
    if (shown === box.value) return;
    const [start, end] = [box.selectionStart, box.selectionEnd];
    box.value = shown;
    box.setSelectionRange(start, end);
  }

  // A column copied from a spreadsheet fills the R² box pasted into and the
  // boxes below it; N and d take one value each. What the core says a box
  // takes unchanged, the browser pastes as it would. A paste before the core
  // has started waits for it, as a press does; where none can start, the
  // text goes in as it is.
  function onPaste(event, box, index) {
    const text = event.clipboardData.getData('text/plain');
    if (!core) {
      event.preventDefault();
      coreSettled.then(() => {
        if (core) placePaste(core.paste(index, text), box);
        else box.setRangeText(text, box.selectionStart, box.selectionEnd, 'end');
      });
      return;
    }
    const paste = core.paste(index, text);
    if (paste.refusal === '' && !paste.replaces && paste.boxes[0].text === text) return;
    event.preventDefault();
    placePaste(paste, box);
  }
  function placePaste(paste, box) {
    if (paste.refusal !== '') {
      tell(paste.refusal);
    } else if (paste.replaces) {
      for (const { control, text: value } of paste.boxes) elements[control].value = value;
    } else {
      box.setRangeText(paste.boxes[0].text, box.selectionStart, box.selectionEnd, 'end');
    }
  }

  // Puts `text` (and `html`, if given) on the clipboard: through the
  // asynchronous clipboard where the page has it (a secure context), else
  // through the copy event that a copy command raises, which works from a
  // file and over plain http too.
  async function copy({ text, html }) {
    if (window.isSecureContext && navigator.clipboard && typeof ClipboardItem === 'function') {
      const types = { 'text/plain': new Blob([text], { type: 'text/plain' }) };
      if (html) types['text/html'] = new Blob([html], { type: 'text/html' });
      try {
        await navigator.clipboard.write([new ClipboardItem(types)]);
        return;
      } catch (refused) {
        // A browser that refuses the asynchronous clipboard may still allow the copy event.
      }
    }
    const onCopy = (event) => {
      event.preventDefault();
      event.clipboardData.setData('text/plain', text);
      if (html) event.clipboardData.setData('text/html', html);
    };
    document.addEventListener('copy', onCopy);
    try {
      document.execCommand('copy');
    } finally {
      document.removeEventListener('copy', onCopy);
    }
  }

  // The form comes in the page, as HTML the browser reads at once; it is
  // laid out and takes input while the core compiles. It joins the page in
  // a task after the browser has read the page, not as it reads it: the
  // browser looks over the page's boxes once it has read it (Chromium, for
  // its form filling), which costs it some 20 ms for the form's boxes then,
  // and far less for boxes that come later. Its layout is chosen
  // before the first measure (arrange's), so that it is laid out once.
  const screen = JSON.parse(document.getElementById('screen-table').textContent);
  function showForm() {
    const narrowAtOnce = wideCannotFit(screen.width);
    windowElement.append(document.getElementById('form').content);
    screen.controls.forEach(bind);
    if (narrowAtOnce) setLayout(true);
    else arrange();
    elements.find((element) => element.tagName === 'INPUT').focus();
    results.forEach((element) => resized.observe(element));
    pageResized.observe(document.documentElement);
    pageResized.observe(windowElement);
    document.fonts.ready.then(queueArrange);
    performance.mark('trelvin-form-ready');
    formShown();
  }
  bindReport();
  let formShown;
  const formReady = new Promise((resolve) => { formShown = resolve; });
  document.addEventListener('DOMContentLoaded', () => setTimeout(showForm));

  // Until the core has started or failed to, the status line stands where
  // the result line will. coreSettled settles once `core` is set and the
  // form shown, or once `coreProblem` is set.
  function settle() {
    document.getElementById('loading').remove();
    resultLine.hidden = false;
  }
  const coreSettled = Promise.all([trelvinCore, formReady]).then(([module]) => {
    core = module;
    settle();
    windowElement.querySelectorAll('input.r2').forEach(showDecimalPoints);
    document.documentElement.dataset.ready = 'true';
    // What the first Compute does not need waits for a task of its own.
    setTimeout(setEarlierColour);
  }, (problem) => {
    coreProblem = problem.message;
    settle();
    trelvinCoreProblem(problem.message);
  });
})();
