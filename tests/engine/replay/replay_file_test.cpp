/*
 * Checks that replay text is parsed into input events stamped with a frame, that a bad line gives
 * an error naming it, and that formatted events match the text they came from. The result carries
 * either events or an error, so the tests look at the error first and stop there if it is not as
 * expected.
 */
#include "engine/replay/replay_file.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rc {
namespace {

using Kind = InputEvent::Kind;

TEST(ReplayFile, ReadsEveryKindOfEvent) {
    const auto script = parseReplay(R"(# a run of the demo
1 down 640 360
1 move 650.5 361          # same frame, after the press

2 up 650.5 361 0
3 tap Play Button
4 key back
4 key space
4 key f11
5 focus lost
6 focus gained
7 clock 90000
7 clock -1.5
9 wait
)");
    ASSERT_FALSE(script.error) << script.error->text("replay");
    const auto& e = script.events;
    // The comment and the blank line give no event, so 14 lines make 12 events. Several events may
    // share a frame and keep their order.
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e[0].frame, 1);
    EXPECT_EQ(e[0].input.kind, Kind::Down);
    // A press without a finger number gets -1, which keeps it apart from finger 0 in the third
    // event.
    EXPECT_EQ(e[0].input.finger, -1);
    EXPECT_FLOAT_EQ(e[1].input.x, 650.5f);
    EXPECT_FLOAT_EQ(e[1].input.y, 361.0f);
    EXPECT_EQ(e[1].input.kind, Kind::Move);
    EXPECT_EQ(e[2].input.kind, Kind::Up);
    EXPECT_EQ(e[2].input.finger, 0);
    EXPECT_EQ(e[3].input.kind, Kind::Tap);
    // The name runs to the end of the line, spaces included.
    EXPECT_EQ(e[3].input.target, "Play Button");
    EXPECT_EQ(e[4].input.key, InputEvent::Key::Back);
    EXPECT_EQ(e[5].input.key, InputEvent::Key::Space);
    EXPECT_EQ(e[6].input.key, InputEvent::Key::F11);
    EXPECT_FALSE(e[7].input.focused);
    EXPECT_TRUE(e[8].input.focused);
    EXPECT_EQ(e[9].input.kind, Kind::Clock);
    EXPECT_DOUBLE_EQ(e[9].input.seconds, 90000.0);
    EXPECT_DOUBLE_EQ(e[10].input.seconds, -1.5);
    EXPECT_EQ(e[11].input.kind, Kind::Wait);
    EXPECT_EQ(e[11].frame, 9);
}

struct BadLine {
    const char* text;
    int line;
    const char* says;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadLine;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ReplayErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ReplayErrors, NameTheLineAndKeepNoEvent) {
    const auto& c = GetParam();
    const auto script = parseReplay(c.text);
    ASSERT_TRUE(script.error) << c.text;
    EXPECT_EQ(script.error->line, c.line);
    EXPECT_NE(script.error->message.find(c.says), std::string::npos) << script.error->message;
    EXPECT_TRUE(script.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayErrors,
    testing::Values(BadLine{"1 down 1 2\n\n# fine\n3 jump 4 5\n", 4, "unknown event \"jump\""},
                    BadLine{"x down 1 2", 1, "frame must be a whole number"},
                    BadLine{"0 down 1 2", 1, "from 1"}, BadLine{"1 down 1", 1, "<x> <y>"},
                    BadLine{"1 down a 2", 1, "numbers"}, BadLine{"1 down 1 2 -1", 1, "finger"},
                    BadLine{"1 down 1 2 3 4", 1, "<x> <y>"}, BadLine{"1 tap", 1, "needs the name"},
                    BadLine{"1 tap   # nobody", 1, "needs the name"},
                    BadLine{"1 key escape", 1, "back, space, f11"},
                    BadLine{"1 focus maybe", 1, "lost or gained"},
                    BadLine{"1 clock soon", 1, "seconds"}, BadLine{"1 clock inf", 1, "seconds"},
                    BadLine{"1 wait 20", 1, "nothing after it"},
                    BadLine{"5 key back\n4 key back", 2, "comes after frame 5"},
                    BadLine{"1", 1, "expected <frame> <event>"}));

TEST(ReplayFile, FormattedLinesReadBackAsTheSameEvents) {
    const auto script = parseReplay(
        "1 down 640 360\n2 move 0.25 719.75 3\n3 up 1 2\n4 tap Shoot Button\n5 key f11\n"
        "6 focus lost\n7 clock 90000\n8 wait\n");
    ASSERT_FALSE(script.error);
    std::string text;
    for (const auto& e : script.events) text += formatReplayLine(e) + "\n";
    // The text must match exactly: a finger is written only if one was given, whole numbers have
    // no decimals, and 90000 does not turn into an exponent.
    EXPECT_EQ(text,
              "1 down 640 360\n2 move 0.25 719.75 3\n3 up 1 2\n4 tap Shoot Button\n5 key f11\n"
              "6 focus lost\n7 clock 90000\n8 wait\n");
}

TEST(ReplayFile, AMissingFileIsAnError) {
    const auto script = readReplayFile("/nonexistent/replay.txt");
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, 0);
}

}  // namespace
}  // namespace rc
