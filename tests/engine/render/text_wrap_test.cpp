/*
 * Checks wrapText against a table of texts, using a simple measure that needs no font.
 */
#include "engine/render/text_wrap.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

// Every character is 10 units wide.
float tenEach(const std::string& s) {
    return 10.0f * static_cast<float>(s.size());
}

TEST(TextWrap, BreaksAtSpacesToFitAndKeepsLineBreaks) {
    using Lines = std::vector<std::string>;
    // A line may fill the width exactly: "two words" has 9 characters, so it measures 90. Width 0
    // means no limit, and a word that is too wide stays whole.
    const struct {
        const char* text;
        float width;
        Lines expected;
    } cases[] = {
        {"short", 100, {"short"}},
        {"two words here", 90, {"two words", "here"}},
        {"one\ntwo three", 60, {"one", "two", "three"}},
        {"unbreakable-word ok", 50, {"unbreakable-word", "ok"}},
        {"no limit at all", 0, {"no limit at all"}},
        {"", 50, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, c.width, tenEach), c.expected) << c.text;
}

}  // namespace
}  // namespace rc
