#pragma once

namespace trelvin {

// Ties the running program to its desktop entry and gives its windows the
// application icon, both compiled in. Call once the QApplication exists and
// before the first window is shown.
void applyDesktopIdentity();

}  // namespace trelvin
