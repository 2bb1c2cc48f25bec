#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contrast.h"
#include "sheet.h"

namespace trelvin {

enum class ControlKind {
    Caption,      // a fixed label
    Result,       // a label the Compute run writes
    RSquaredBox,  // an R² entry, white
    NumberBox,    // n or d, in the toolkit's own box colours
    Button,
};

// The sheet field a control shows, if any; a row field's row is the
// control's item.
enum class Field { None, Lmr, Lmesq, Lme, Smr, Smesq, Sme, N, D, Nfitl, Nfits, Nq, Nw, Np };

// A rectangle in twips (1/1440 inch), the layout's unit.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const TwipsRect&) const = default;
};

inline constexpr int kNoItem = -1;

// The parts of the screen in the order a reader meets them when the screen
// stands in one column, as a phone shows it: what to do, then each model's
// rows, N and d, Compute, and what the press gives.
enum class ScreenPart { Instruction, LargerModel, SmallerModel, Sizes, Compute, Results };

// One control of the screen as the layout gives it: its name (with an item
// for the controls that repeat), what it is, its rectangle, its caption and,
// for boxes and results, what a screen reader calls it.
struct Control {
    std::string name;
    int item = kNoItem;
    ControlKind kind = ControlKind::Caption;
    Field field = Field::None;
    TwipsRect twips;
    std::string caption;
    std::string accessibleText;
    // For a caption whose last line names a box ("d ="): that box, which
    // the line stands level with.
    std::string lastLineBeside = {};
    ScreenPart part = ScreenPart::Instruction;
};

// "lmr(3)", "Label10(0)" or "nw": the control's full name.
std::string controlName(const Control& control);

// Every control of the screen, the rows of both models expanded, in the
// order they are created; the R² boxes in the order Tab takes them.
const std::vector<Control>& screenControls();

// The box among `controls` that the last line of `caption` stands level
// with, or null for a caption with no such line.
const Control* besideOf(const std::vector<Control>& controls, const Control& caption);

// The index in screenControls() of the control showing `field` (in `row`
// for a row field), if there is one.
std::optional<std::size_t> controlIndex(Field field, int row = kNoItem);

// The text of `sheet` that `control` shows; null for a control that shows
// none of the sheet's fields.
std::string* fieldText(ComparisonSheet& sheet, const Control& control);
const std::string* fieldText(const ComparisonSheet& sheet, const Control& control);

// The rows stand one pitch apart from the first row's top; the bottom block
// follows the last row, so every top below the rows follows from kRows.
inline constexpr int kFirstRowTopTwips = 2040;
inline constexpr int kRowPitchTwips = 480;
inline constexpr int kLastRowTopTwips = kFirstRowTopTwips + kRowPitchTwips * (kRows - 1);
inline constexpr int kFitTopTwips = kLastRowTopTwips + 600;
inline constexpr int kTestTopTwips = kFitTopTwips + 480;

// A twip is 1/1440 inch, so 15 to a pixel at 96 dpi, the layout's own scale.
inline constexpr double kTwipsPerPixel = 15.0;

// The client area in twips.
inline constexpr int kClientWidthTwips = 5772;
inline constexpr int kClientHeightTwips = kTestTopTwips + 504;

// The backgrounds the layout fixes: orange behind the labels, white in the
// R² boxes, green on the button.
inline constexpr Rgb kOrange{255, 128, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightGreen{128, 255, 128};

// The commands that put a press's results, or its result line alone, on the
// clipboard.
inline constexpr const char* kCopyResultsText = "Copy results";
inline constexpr const char* kCopyLineText = "Copy result line";

// The tooltip of a result left from an earlier press.
inline constexpr const char* kEarlierTip = "From an earlier computation: this press did not reach this result.";

}  // namespace trelvin
