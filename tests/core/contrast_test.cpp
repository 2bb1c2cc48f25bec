#include "contrast.h"

#include <gtest/gtest.h>

#include "screen_table.h"

namespace trelvin {
namespace {

TEST(ContrastRatio, MatchesWcagsFigures) {
    const struct {
        Rgb a;
        Rgb b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48},  // WCAG's "#777 on white just fails"
        {{118, 118, 118}, {255, 255, 255}, 4.54},
        {{0, 0, 0}, {255, 128, 0}, 8.34},
        {{255, 128, 0}, {255, 128, 0}, 1.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
}

TEST(ReadableOn, KeepsTheDesktopsColourWhereItReads) {
    const struct {
        Rgb background;
        Rgb preferred;
        Rgb chosen;
    } cases[] = {
        {kOrange, {0, 0, 0}, {0, 0, 0}},
        {kOrange, {20, 20, 60}, {20, 20, 60}},
        {kOrange, {238, 238, 236}, {0, 0, 0}},  // a dark palette's light text
        {{20, 20, 20}, {30, 30, 30}, {255, 255, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(readableOn(c.background, c.preferred), c.chosen);
}

// An earlier result reads at 4.5:1 on its background, yet lighter than the
// current text beside it, on each background and text a desktop may bring.
TEST(EarlierColour, StandsApartAndStillReads) {
    const struct {
        Rgb background;
        Rgb text;
    } cases[] = {
        {kOrange, {0, 0, 0}},
        {kOrange, {20, 20, 60}},
        {kWhite, {0, 0, 0}},
        {{20, 20, 20}, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        const Rgb earlier = earlierColour(c.background, c.text);
        EXPECT_GE(contrastRatio(earlier, c.background), kReadableContrast);
        EXPECT_LT(contrastRatio(earlier, c.background), contrastRatio(c.text, c.background));
    }
    // A text that barely reads is not dimmed at all.
    EXPECT_EQ(earlierColour(kWhite, {118, 118, 118}), (Rgb{118, 118, 118}));
}

}  // namespace
}  // namespace trelvin
