/*
 * Builds the window's control list once, with every position in twips. The fixed captions, the n
 * and d boxes and Compute come first, then twelve rows of six controls made from one pattern, then
 * the fit and test results. windowControls returns that same table on every call.
 */
#include "control_table.h"

namespace trelvin {
namespace {

// A control repeated in each of the twelve rows: its top in row 1, and a
// pattern for its name and accessible text, where %1 is the row.
struct RowControl {
    const char* name;
    ControlKind kind;
    // These four fields give row 1's rectangle; each later row adds kRowPitch to the top.
    int left;
    int top;
    int width;
    int height;
    const char* accessibleText;
};

// The smaller model's results sit 120 twips lower than its boxes; the larger
// model's stand level with theirs.
const RowControl kRowControls[] = {
    {"lmr(%1)", ControlKind::RSquaredBox, 120, 2040, 612, 372, "Larger model, sub-model %1, R²"},
    {"lmesq(%1)", ControlKind::Result, 960, 2040, 492, 252, "Larger model, sub-model %1, 1-R²"},
    {"lme(%1)", ControlKind::Result, 1680, 2040, 612, 252, "Larger model, sub-model %1, e"},
    {"smr(%1)", ControlKind::RSquaredBox, 3000, 2040, 612, 372, "Smaller model, sub-model %1, R²"},
    {"smesq(%1)", ControlKind::Result, 3840, 2160, 492, 252, "Smaller model, sub-model %1, 1-R²"},
    {"sme(%1)", ControlKind::Result, 4560, 2160, 732, 252, "Smaller model, sub-model %1, e"},
};
// Row 12's boxes start at 2040 + 480 × 11 = 7320 twips and end at 7692, above the bottom block at
// 7920.
constexpr int kRowPitch = 480;

std::vector<Control> buildTable() {
    using K = ControlKind;
    // Only Label4 sets lastLineBeside, to d, which stands 360 twips below n.
    std::vector<Control> table = {
        {"Label3", K::Caption, {120, 120, 3252, 852},
         "Enter the R² for each sub model of the larger (with more paths) and smaller (with fewer paths) "
         "models.  Enter the sample size and the number of deleted paths.  Press \"Compute\".", {}},
        {"Label4", K::Caption, {3720, 120, 372, 612}, "N =               d =", {}, "d"},
        {"n", K::NumberBox, {4080, 120, 492, 288}, {}, "Sample size N"},
        {"d", K::NumberBox, {4080, 480, 492, 288}, {}, "Deleted paths d"},
        {"Command1", K::Button, {4680, 120, 852, 372}, "Compute", {}},
        {"Label1", K::Caption, {240, 1200, 2052, 372}, "  Type the R² for each sub- model in the larger model", {}},
        {"Label2", K::Caption, {3000, 1200, 2052, 372}, "  Type the R² for each sub- model in the smaller model. ",
         {}},
        {"Label10(0)", K::Caption, {240, 1680, 492, 252}, "    R²", {}},
        {"Label11(0)", K::Caption, {960, 1680, 612, 372}, "  1-R²", {}},
        {"Label12(0)", K::Caption, {1800, 1680, 492, 252}, "     e", {}},
        {"Label10(1)", K::Caption, {3120, 1680, 492, 252}, "    R²", {}},
        {"Label11(1)", K::Caption, {3840, 1680, 612, 372}, "  1-R²", {}},
        {"Label12(1)", K::Caption, {4680, 1680, 492, 252}, "     e", {}},
    };
    // The rows go in order, with each row's controls in kRowControls order. Row 1 gives lmr(1)
    // through sme(1), so the 72 generated controls follow the 13 fixed ones.
    for (int row = 1; row <= 12; ++row)
        for (const RowControl& c : kRowControls)
            table.push_back({QString::fromLatin1(c.name).arg(row), c.kind,
                             {c.left, c.top + kRowPitch * (row - 1), c.width, c.height}, {},
                             QString::fromUtf8(c.accessibleText).arg(row)});
    // The bottom block follows the rows, so the table holds 13 + 72 + 10 = 95 controls.
    const std::vector<Control> bottom = {
        {"Label5", K::Caption, {120, 7920, 1212, 252}, "Fit of the model =", {}},
        {"nfitl", K::Result, {1440, 7920, 612, 252}, {}, "Fit of the larger model"},
        {"Label6", K::Caption, {3000, 7920, 1212, 252}, "Fit of the model =", {}},
        {"nfits", K::Result, {4320, 7920, 612, 252}, {}, "Fit of the smaller model"},
        {"Label7", K::Caption, {120, 8400, 252, 252}, "Q =", {}},
        {"nq", K::Result, {480, 8400, 852, 252}, {}, "Q"},
        {"Label8", K::Caption, {1680, 8400, 372, 252}, "W =", {}},
        {"nw", K::Result, {2160, 8400, 852, 252}, {}, "W"},
        {"Label9", K::Caption, {3360, 8400, 372, 252}, "p =", {}},
        {"np", K::Result, {3840, 8400, 852, 252}, {}, "p"},
    };
    table.insert(table.end(), bottom.begin(), bottom.end());
    return table;
}

}  // namespace

const std::vector<Control>& windowControls() {
    // A function-local static is built once, even with concurrent first callers, and the returned
    // reference stays valid for the rest of the program.
    static const std::vector<Control> table = buildTable();
    return table;
}

}  // namespace trelvin
