/*
 * Tests pressView, which turns a press into what each shown control displays: text, a TextState, a
 * tooltip and an accessible description. A press runs computeRunNotingWrites, which records in
 * WrittenResults the results it wrote. pressView then marks those Current, results it did not
 * write but that still hold text Earlier, and empty results Empty. Earlier views get a fixed
 * tooltip and a suffix on their description. The verdict's tooltip gives the exact p or the
 * no-test reason.
 */
#include "press_view.h"

#include <gtest/gtest.h>

#include "screen_table.h"
#include "worked_example.h"

namespace trelvin {
namespace {

// What a press shows in each control, found by its name.
struct Shown {
    // One view per control the press shows, identified by index into screenControls().
    std::vector<ControlView> views;

    const ControlView* find(const std::string& name) const {
        // Linear search by the control's name; nullptr when the press made no view for that
        // control.
        for (const ControlView& view : views)
            if (controlName(screenControls()[view.control]) == name) return &view;
        return nullptr;
    }
};

Shown press(ComparisonSheet& sheet) {
    WrittenResults written;
    // The writes must be noted during the run, since pressView needs them to tell Current from
    // Earlier.
    const RunOutcome outcome = computeRunNotingWrites(sheet, written);
    return {pressView(sheet, written, outcome)};
}

struct Expected {
    const char* name;
    const char* text;
    TextState state;
    const char* tooltip;
    const char* description;
};

void expectShown(const Shown& shown, const std::vector<Expected>& cases) {
    for (const Expected& c : cases) {
        // Names the control in any failure below; the ASSERT then ends only this control's check
        // rather than dereferencing null.
        SCOPED_TRACE(c.name);
        const ControlView* found = shown.find(c.name);
        ASSERT_NE(found, nullptr);
        const ControlView& view = *found;
        EXPECT_EQ(view.text, c.text);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.tooltip, c.tooltip);
        EXPECT_EQ(view.accessibleDescription, c.description);
    }
}

// Suffix added to the accessible description of any Earlier view.
const std::string kEarlier = std::string(". ") + kEarlierTip;

TEST(PressView, ShowsTheRunsResultsWithTheExactPOnTheVerdict) {
    ComparisonSheet sheet = workedExample();
    // The entry is shown by its leading number, so " 100 cases" displays as "100".
    sheet.n = " 100 cases";
    const Shown shown = press(sheet);
    using S = TextState;
    expectShown(shown, {
        {"n", "100", S::Current, "", ""},
        {"d", "2", S::Current, "", ""},
        {"lmesq(1)", "0.64", S::Current, "0.64", "Larger model, sub-model 1, 1-R²"},
        {"sme(1)", "0.707106781186548", S::Current, "0.707106781186548", "Smaller model, sub-model 1, e"},
        {"lmesq(3)", "", S::Empty, "", "Larger model, sub-model 3, 1-R²"},
        {"nw", "43.7361360575851", S::Current, "43.7361360575851", "W"},
        {"np", " p < .01", S::Current, "Exact p = 3.18E-10 (chi-square, 2 df)", "p"},
    });
    // One view for n, d and every result, none for the entries.
    EXPECT_EQ(shown.views.size(), 2 + 4 * static_cast<std::size_t>(kRows) + 5);
    EXPECT_EQ(shown.find("lmr(1)"), nullptr);
}

// A result the press did not reach keeps its text, marked as earlier, until
// a press writes it again.
TEST(PressView, MarksWhatThePressDidNotReachAsEarlier) {
    ComparisonSheet sheet = workedExample();
    // A first press makes every result Current, so the second press can show which ones it failed
    // to rewrite.
    press(sheet);
    // 1 − 1.2 = −0.2 is written, but its e has no value, so lme(1) and everything after it, down
    // to the verdict, keeps the first press's text.
    sheet.lmr(1) = "1.2";
    using S = TextState;
    expectShown(press(sheet), {
        {"lmesq(1)", "-0.2", S::Current, "-0.2", "Larger model, sub-model 1, 1-R²"},
        {"lme(1)", "0.8", S::Earlier, kEarlierTip, ("Larger model, sub-model 1, e" + kEarlier).c_str()},
        {"np", " p < .01", S::Earlier, kEarlierTip, ("p" + kEarlier).c_str()},
        {"lme(3)", "", S::Empty, "", "Larger model, sub-model 3, e"},
    });

    sheet.lmr(1) = "0.36";
    // Emptying row 2's entry leaves its earlier e unwritten.
    sheet.lmr(2) = "";
    expectShown(press(sheet), {
        {"lme(1)", "0.8", S::Current, "0.8", "Larger model, sub-model 1, e"},
        {"lme(2)", "0.707106781186548", S::Earlier, kEarlierTip, ("Larger model, sub-model 2, e" + kEarlier).c_str()},
        {"np", " p > .05", S::Current, "Exact p = 1 (chi-square, 2 df)", "p"},
    });
}

// Where the verdict is " no test" its tooltip says why, as the result line
// does, and never shows a p: an empty N reads as 0, which is no sample.
TEST(PressView, TheVerdictsTooltipFollowsTheTestOrItsAbsence) {
    struct Case {
        const char* n;
        const char* d;
        const char* verdict;
        const char* tooltip;
    };
    // An empty N reads as 0; each case pairs a verdict with the same reason text that the result
    // line gives.
    const Case cases[] = {
        {"100", "2", " p < .01", "Exact p = 3.18E-10 (chi-square, 2 df)"},
        {"", "2", " no test", "No test: N must be larger than d"},
        {"2", "2", " no test", "No test: N must be larger than d"},
        {"100", "0", " no test", "No test: d must be a whole number from 1 to 1,000,000"},
        {"0", "0", " no test", "No test: d must be a whole number from 1 to 1,000,000, and N must be larger than d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("N ") + c.n + ", d " + c.d);
        ComparisonSheet sheet = workedExample();
        sheet.n = c.n;
        sheet.d = c.d;
        const Shown shown = press(sheet);
        const ControlView* verdict = shown.find("np");
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->text, c.verdict);
        EXPECT_EQ(verdict->tooltip, c.tooltip);
    }
}

}  // namespace
}  // namespace trelvin
