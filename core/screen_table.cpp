/*
 * Builds the table of every screen control once and looks controls and sheet texts up in it.
 * buildTable sets the controls out in reading order: the fixed captions, each model's rows
 * expanded from the RowControl templates, the N and d boxes with Compute, and then the results and
 * their captions. screenControls keeps that table in a function-local static, so an index into it,
 * as controlIndex returns and ControlView stores, stays valid for the whole run. fieldText maps a
 * control's field and item to the sheet string it shows, and controlName builds the full names
 * that besideOf searches by.
 */
#include "screen_table.h"

#include <array>

namespace trelvin {
namespace {

// A control repeated in each row of a model: its top in row 1, and what its
// accessible text names after the model and the row.
struct RowControl {
    const char* name;
    Field field;
    ControlKind kind;
    int left;
    // The top in row 1; buildTable adds kRowPitchTwips for each later row.
    int top;
    int width;
    int height;
    // With `what`, makes the accessible text: "Larger model, sub-model 3, R²".
    const char* model;
    const char* what;
    ScreenPart part;
};

// The smaller model's results sit 120 twips lower than its boxes; the larger
// model's stand level with theirs.
constexpr int kTop = kFirstRowTopTwips;
const std::array<RowControl, 3> kLargerModel = {{
    {"lmr", Field::Lmr, ControlKind::RSquaredBox, 120, kTop, 612, 372, "Larger", "R²", ScreenPart::LargerModel},
    {"lmesq", Field::Lmesq, ControlKind::Result, 960, kTop, 492, 252, "Larger", "1-R²", ScreenPart::LargerModel},
    {"lme", Field::Lme, ControlKind::Result, 1680, kTop, 612, 252, "Larger", "e", ScreenPart::LargerModel},
}};
const std::array<RowControl, 3> kSmallerModel = {{
    {"smr", Field::Smr, ControlKind::RSquaredBox, 3000, kTop, 612, 372, "Smaller", "R²", ScreenPart::SmallerModel},
    {"smesq", Field::Smesq, ControlKind::Result, 3840, kTop + 120, 492, 252, "Smaller", "1-R²", ScreenPart::SmallerModel},
    {"sme", Field::Sme, ControlKind::Result, 4560, kTop + 120, 732, 252, "Smaller", "e", ScreenPart::SmallerModel},
}};

// A fixed label with no field, no accessible text and no box beside it.
Control caption(const char* name, int item, ScreenPart part, TwipsRect twips, const char* text) {
    return {name, item, ControlKind::Caption, Field::None, twips, text, {}, {}, part};
}

// A result label with no item and an empty caption, its description used as its accessible text.
Control result(const char* name, Field field, TwipsRect twips, const char* description) {
    return {name, kNoItem, ControlKind::Result, field, twips, {}, description, {}, ScreenPart::Results};
}

// The order is the one in which a reader meets the controls, and the boxes'
// order is the one Tab takes: lmr from row 1 down, smr, n, d, then Compute.
std::vector<Control> buildTable() {
    // Label4 is written out because it alone names a box, "d", in lastLineBeside. The column
    // captions carry items 0 and 1, so each model's copy gets its own name, such as "Label10(0)"
    // and "Label10(1)".
    std::vector<Control> table = {
        caption("Label3", kNoItem, ScreenPart::Instruction, {120, 120, 3252, 852},
                "Enter the R² for each sub model of the larger (with more paths) and smaller (with fewer paths) "
                "models.  Enter the sample size and the number of deleted paths.  Press \"Compute\"."),
        {"Label4", kNoItem, ControlKind::Caption, Field::None, {3720, 120, 372, 612}, "N =               d =", {}, "d",
         ScreenPart::Sizes},
        caption("Label1", kNoItem, ScreenPart::LargerModel,
                {240, 1200, 2052, 372}, "  Type the R² for each sub- model in the larger model"),
        caption("Label2", kNoItem, ScreenPart::SmallerModel,
                {3000, 1200, 2052, 372}, "  Type the R² for each sub- model in the smaller model. "),
        caption("Label10", 0, ScreenPart::LargerModel, {240, 1680, 492, 252}, "    R²"),
        caption("Label11", 0, ScreenPart::LargerModel, {960, 1680, 612, 372}, "  1-R²"),
        caption("Label12", 0, ScreenPart::LargerModel, {1800, 1680, 492, 252}, "     e"),
        caption("Label10", 1, ScreenPart::SmallerModel, {3120, 1680, 492, 252}, "    R²"),
        caption("Label11", 1, ScreenPart::SmallerModel, {3840, 1680, 612, 372}, "  1-R²"),
        caption("Label12", 1, ScreenPart::SmallerModel, {4680, 1680, 492, 252}, "     e"),
    };
    // Row by row, each row's three controls before the next row's, so the R² boxes run lmr(1) to
    // lmr(12) and then smr(1) to smr(12). Row 3 of the larger model has its top at 2040 + 480 × 2
    // = 3000; the smaller model's results in that row stand at 3120.
    for (const auto& model : {kLargerModel, kSmallerModel})
        for (int row = 1; row <= kRows; ++row)
            for (const RowControl& c : model)
                table.push_back({c.name, row, c.kind, c.field,
                                 {c.left, c.top + kRowPitchTwips * (row - 1), c.width, c.height}, {},
                                 std::string(c.model) + " model, sub-model " + std::to_string(row) + ", " + c.what, {},
                                 c.part});
    // Added after every row, so Tab goes from smr(12) to n, then d, then Compute.
    const std::vector<Control> boxes = {
        {"n", kNoItem, ControlKind::NumberBox, Field::N, {4080, 120, 492, 288}, {}, "Sample size N", {},
         ScreenPart::Sizes},
        {"d", kNoItem, ControlKind::NumberBox, Field::D, {4080, 480, 492, 288}, {}, "Deleted paths d", {},
         ScreenPart::Sizes},
        {"Command1", kNoItem, ControlKind::Button, Field::None, {4680, 120, 852, 372}, "Compute", {}, {},
         ScreenPart::Compute},
    };
    table.insert(table.end(), boxes.begin(), boxes.end());
    // Their tops follow from kRows: with 12 rows the fit line stands at 7920 and the Q, W and p
    // line at 8400.
    const std::vector<Control> bottom = {
        caption("Label5", kNoItem, ScreenPart::Results, {120, kFitTopTwips, 1212, 252}, "Fit of the model ="),
        result("nfitl", Field::Nfitl, {1440, kFitTopTwips, 612, 252}, "Fit of the larger model"),
        caption("Label6", kNoItem, ScreenPart::Results, {3000, kFitTopTwips, 1212, 252}, "Fit of the model ="),
        result("nfits", Field::Nfits, {4320, kFitTopTwips, 612, 252}, "Fit of the smaller model"),
        caption("Label7", kNoItem, ScreenPart::Results, {120, kTestTopTwips, 252, 252}, "Q ="),
        result("nq", Field::Nq, {480, kTestTopTwips, 852, 252}, "Q"),
        caption("Label8", kNoItem, ScreenPart::Results, {1680, kTestTopTwips, 372, 252}, "W ="),
        result("nw", Field::Nw, {2160, kTestTopTwips, 852, 252}, "W"),
        caption("Label9", kNoItem, ScreenPart::Results, {3360, kTestTopTwips, 372, 252}, "p ="),
        result("np", Field::Np, {3840, kTestTopTwips, 852, 252}, "p"),
    };
    table.insert(table.end(), bottom.begin(), bottom.end());
    return table;
}

}  // namespace

std::string controlName(const Control& control) {
    // A control without an item keeps its bare name ("nw"); one with an item gets "lmr(3)".
    if (control.item == kNoItem) return control.name;
    return control.name + "(" + std::to_string(control.item) + ")";
}

const Control* besideOf(const std::vector<Control>& controls, const Control& caption) {
    if (caption.lastLineBeside.empty()) return nullptr;
    for (const Control& control : controls)
        if (controlName(control) == caption.lastLineBeside) return &control;
    return nullptr;
}

const std::vector<Control>& screenControls() {
    // Built on the first call only; later calls return the same vector, so indices and pointers
    // into it stay valid.
    static const std::vector<Control> table = buildTable();
    return table;
}

std::string* fieldText(ComparisonSheet& sheet, const Control& control) {
    // Rows::operator() uses at(item - 1), so a row field with an item outside 1..kRows throws
    // std::out_of_range; buildTable gives every row control an item in that range.
    switch (control.field) {
        case Field::Lmr: return &sheet.lmr(control.item);
        case Field::Lmesq: return &sheet.lmesq(control.item);
        case Field::Lme: return &sheet.lme(control.item);
        case Field::Smr: return &sheet.smr(control.item);
        case Field::Smesq: return &sheet.smesq(control.item);
        case Field::Sme: return &sheet.sme(control.item);
        case Field::N: return &sheet.n;
        case Field::D: return &sheet.d;
        case Field::Nfitl: return &sheet.nfitl;
        case Field::Nfits: return &sheet.nfits;
        case Field::Nq: return &sheet.nq;
        case Field::Nw: return &sheet.nw;
        case Field::Np: return &sheet.np;
        case Field::None: break;
    }
    return nullptr;
}

const std::string* fieldText(const ComparisonSheet& sheet, const Control& control) {
    // Only takes an address and writes nothing, so the const overload can share the mutable one.
    return fieldText(const_cast<ComparisonSheet&>(sheet), control);
}

std::optional<std::size_t> controlIndex(Field field, int row) {
    const std::vector<Control>& controls = screenControls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (field != Field::None && controls[i].field == field && controls[i].item == row) return i;
    return std::nullopt;
}

}  // namespace trelvin
