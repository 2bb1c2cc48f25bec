/*
 * Tests the table of screen controls. Each row column (lmr, lmesq, lme, smr, smesq, sme) has kRows
 * controls spaced kRowPitchTwips apart, and the bottom block is placed from the last row. Names
 * are unique, every control lies inside the client area, and controlIndex maps a field and row to
 * its control. The table's order of focusable controls must also be Tab's order and must not go
 * back through the screen parts.
 */
#include "screen_table.h"

#include <gtest/gtest.h>

#include <set>

namespace trelvin {
namespace {

// The control of that name; null if there is none.
const Control* find(const std::string& name) {
    for (const Control& control : screenControls())
        if (controlName(control) == name) return &control;
    return nullptr;
}

// A missing name records a failure and falls back to the first control, so the test goes on
// checking instead of dereferencing null.
const Control& named(const std::string& name) {
    const Control* control = find(name);
    if (!control) ADD_FAILURE() << "no control " << name;
    return control ? *control : screenControls().front();
}

// Every row is there once, one pitch below the last, and the bottom block
// follows the last row however many rows there are.
TEST(ScreenTable, TheRowsAndTheBlockBelowFollowTheRowCount) {
    for (const char* name : {"lmr", "lmesq", "lme", "smr", "smesq", "sme"}) {
        SCOPED_TRACE(name);
        const int firstTop = named(std::string(name) + "(1)").twips.top;
        for (int row = 1; row <= kRows; ++row)
            EXPECT_EQ(named(std::string(name) + "(" + std::to_string(row) + ")").twips.top,
                      firstTop + kRowPitchTwips * (row - 1));
        // A row one past kRows must not exist, so the row count is exact.
        EXPECT_EQ(find(std::string(name) + "(" + std::to_string(kRows + 1) + ")"), nullptr);
    }
    const int lastRowTop = named("lmr(" + std::to_string(kRows) + ")").twips.top;
    // The bottom block hangs from the last row's top. With kRows 12 that top is 7320, which puts
    // nfitl at 7920 and nq at 8400, the same top as np, and the client height at 8400 + 504 =
    // 8904.
    EXPECT_EQ(named("nfitl").twips.top, lastRowTop + 600);
    EXPECT_EQ(named("nq").twips.top, lastRowTop + 1080);
    EXPECT_EQ(kClientHeightTwips, named("np").twips.top + 504);
    if (kRows == 12) {  // the layout as drawn
        EXPECT_EQ(lastRowTop, 7320);
        EXPECT_EQ(named("Label5").twips, (TwipsRect{120, 7920, 1212, 252}));
        EXPECT_EQ(named("np").twips, (TwipsRect{3840, 8400, 852, 252}));
        EXPECT_EQ(kClientHeightTwips, 8904);
    }
}

TEST(ScreenTable, EveryControlHasItsOwnNameAndLiesInTheClientArea) {
    std::set<std::string> names;
    for (const Control& control : screenControls()) {
        SCOPED_TRACE(controlName(control));
        // insert reports false on a name already seen, which catches a duplicate.
        EXPECT_TRUE(names.insert(controlName(control)).second);
        EXPECT_GE(control.twips.left, 0);
        EXPECT_GE(control.twips.top, 0);
        EXPECT_LE(control.twips.left + control.twips.width, kClientWidthTwips);
        EXPECT_LE(control.twips.top + control.twips.height, kClientHeightTwips);
        // Captions and buttons carry a visible caption and no accessible text; every other kind
        // must have accessible text and an empty caption.
        const bool named = control.kind == ControlKind::Caption || control.kind == ControlKind::Button;
        EXPECT_EQ(control.caption.empty(), !named);
        EXPECT_EQ(control.accessibleText.empty(), named);
        if (!control.lastLineBeside.empty()) {
            EXPECT_NE(find(control.lastLineBeside), nullptr);
        }
    }
    // That is 10 controls above the rows, 6 per row and 3 + 10 below; with kRows 12 this gives 95.
    EXPECT_EQ(names.size(), 10 + 6 * static_cast<std::size_t>(kRows) + 3 + 10);
}

TEST(ScreenTable, FindsTheControlOfEachField) {
    const struct {
        Field field;
        int row;
        const char* name;
        const char* accessibleText;
    } cases[] = {
        {Field::Lmr, 1, "lmr(1)", "Larger model, sub-model 1, R²"},
        {Field::Smesq, 12, "smesq(12)", "Smaller model, sub-model 12, 1-R²"},
        {Field::N, kNoItem, "n", "Sample size N"},
        {Field::Np, kNoItem, "np", "p"},
    };
    for (const auto& c : cases) {
        const std::optional<std::size_t> index = controlIndex(c.field, c.row);
        ASSERT_TRUE(index) << c.name;
        const Control& control = screenControls()[*index];
        EXPECT_EQ(controlName(control), c.name);
        EXPECT_EQ(control.accessibleText, c.accessibleText);
    }
    // A row past kRows and Field::None both give no index.
    EXPECT_FALSE(controlIndex(Field::Lmr, kRows + 1));
    EXPECT_FALSE(controlIndex(Field::None));
}

// Tab and a screen reader take the boxes in the order the instruction asks
// for them: the larger model's R², the smaller model's, N, d, Compute.
TEST(ScreenTable, TakesTheBoxesInTheOrderTheInstructionAsks) {
    std::vector<std::string> order;
    for (const Control& control : screenControls())
        if (control.kind != ControlKind::Caption && control.kind != ControlKind::Result)
            order.push_back(controlName(control));
    std::vector<std::string> expected;
    for (const char* model : {"lmr", "smr"})
        for (int row = 1; row <= kRows; ++row) expected.push_back(std::string(model) + "(" + std::to_string(row) + ")");
    // Both models' R² boxes, row by row, come before N, d and Compute.
    expected.insert(expected.end(), {"n", "d", "Command1"});
    EXPECT_EQ(order, expected);
}

// In one column the parts follow the instruction, so the boxes must meet
// them in Tab's order, and each row's controls stand in its model's part.
TEST(ScreenTable, PutsEachControlInThePartThatOneColumnShowsInTabOrder) {
    ScreenPart last = ScreenPart::Instruction;
    for (const Control& control : screenControls()) {
        SCOPED_TRACE(controlName(control));
        if (control.kind != ControlKind::Caption && control.kind != ControlKind::Result) {
            // Parts may stay the same or rise in table order, never fall back.
            EXPECT_GE(control.part, last);
            last = control.part;
        }
        // The base name, without the row index, picks out the row columns.
        const std::string name = control.name;
        if (name == "lmr" || name == "lmesq" || name == "lme") {
            EXPECT_EQ(control.part, ScreenPart::LargerModel);
        } else if (name == "smr" || name == "smesq" || name == "sme") {
            EXPECT_EQ(control.part, ScreenPart::SmallerModel);
        } else if (control.kind == ControlKind::Result) {
            EXPECT_EQ(control.part, ScreenPart::Results);
        }
    }
    EXPECT_EQ(named("Label3").part, ScreenPart::Instruction);
    EXPECT_EQ(named("Label4").part, ScreenPart::Sizes);
    EXPECT_EQ(named("Command1").part, ScreenPart::Compute);
    EXPECT_EQ(named("Label10(1)").part, ScreenPart::SmallerModel);
}

}  // namespace
}  // namespace trelvin
