// Checks of the page as drawn, shared by the browser tests.
'use strict';

// The rectangles of every word in an element's text, against its box.
function captionsOutside(page) {
  return page.evaluate(() => {
    const outside = [];
    const captions = document.querySelectorAll('#Trelvin .label, #Command1, #Trelvin .result, #report, #report *');
    for (const element of captions) {
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      const inner = { left: box.left + parseFloat(style.borderLeftWidth), top: box.top + parseFloat(style.borderTopWidth),
                      right: box.right - parseFloat(style.borderRightWidth),
                      bottom: box.bottom - parseFloat(style.borderBottomWidth) };
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (const word of node.data.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(node, word.index);
          range.setEnd(node, word.index + word[0].length);
          const rects = [...range.getClientRects()];
          const whole = rects.length === 1 && rects.every((r) => r.left >= inner.left - 0.5 && r.right <= inner.right + 0.5 &&
                                                       r.top >= inner.top - 0.5 && r.bottom <= inner.bottom + 0.5);
          if (!whole) outside.push(`${element.id}: "${word[0]}"`);
        }
      }
    }
    return outside;
  });
}

module.exports = { captionsOutside };
