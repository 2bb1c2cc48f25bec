#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace trelvin {

enum class ControlKind {
    Caption,      // a fixed label
    Result,       // a label the Compute run writes
    RSquaredBox,  // an R² entry, white
    NumberBox,    // n or d, in the toolkit's own box colours
    Button,
};

// One control of the window as the layout gives it: its name, what it is, its
// rectangle in twips (1/1440 inch), its caption and, for boxes and results,
// what a screen reader calls it.
struct Control {
    QString name;
    ControlKind kind;
    QRect twips;
    QString caption;
    QString accessibleText;
    // For a caption whose last line names a box ("d ="): that box, which
    // the line stands level with.
    QString lastLineBeside = {};
};

// The client area in twips.
inline constexpr int kClientWidthTwips = 5772;
inline constexpr int kClientHeightTwips = 8904;

// Every control of the window, the rows of both models expanded, in the
// order they are created.
const std::vector<Control>& windowControls();

}  // namespace trelvin
