// Where the window opens: fitted to the desktop, as the player left it, or as asked.
#include "engine/sdl/window_placement.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/kit/log_capture.h"
#include "tests/kit/temp_dir.h"

namespace rc::test {
namespace {

// x and y left empty mean that no position is set and the window is centred.
WindowPlacement sized(int width, int height, std::optional<int> x = std::nullopt,
                      std::optional<int> y = std::nullopt, bool fullscreen = false) {
    WindowPlacement p;
    p.width = width;
    p.height = height;
    p.x = x;
    p.y = y;
    p.fullscreen = fullscreen;
    return p;
}

// 16:9 on landscape desktops; a portrait desktop's whole usable area, whose height the
// interface's tall layout uses.
TEST(WindowPlacement, TheLargestWindowOfTheDesktopsOrientationThatFits) {
    struct Case {
        DesktopArea area;
        int width, height;
    };
    // The two landscape results are whole multiples of 16 by 9: 784x441 is 49 times and 1776x999
    // is 111 times. The portrait one is its area less 8 in width and 40 in height. The last
    // desktop is too small, so the minimum size wins over fitting.
    const Case cases[] = {
        {{0, 0, 800, 560}, 784, 441},      // an 800x600 screen with a task bar
        {{0, 40, 1920, 1040}, 1776, 999},  // 1080p
        {{0, 0, 720, 1240}, 712, 1200},    // a portrait screen
        {{0, 0, 300, 200}, 320, 180},      // smaller than the smallest window
    };
    for (const Case& c : cases) {
        const WindowPlacement p = fitToDesktop(c.area);
        EXPECT_EQ(p.width, c.width) << c.area.width << "x" << c.area.height;
        EXPECT_EQ(p.height, c.height) << c.area.width << "x" << c.area.height;
        EXPECT_FALSE(p.x) << "centred";
    }
}

TEST(WindowPlacement, TheSavedWindowOpensWhereItWasWhileItStillFits) {
    const DesktopArea desktop{0, 0, 1920, 1040};
    struct Case {
        const char* what;
        std::optional<WindowPlacement> saved;
        WindowPlacement opens;
    };
    // At x 100 a width of 1280 ends at 1380, inside 1920, so all is kept. At x 1500 it would end
    // at 2780, so the size stays and the position goes. A width of 2560 cannot fit at all, so the
    // default size is used, but fullscreen is still honoured.
    const Case cases[] = {
        {"nothing saved", std::nullopt, sized(1776, 999)},
        {"as left", sized(1280, 720, 100, 50, true), sized(1280, 720, 100, 50, true)},
        {"off the desktop now", sized(1280, 720, 1500, 50), sized(1280, 720)},
        {"larger than the desktop now", sized(2560, 1440, 0, 0, true),
         sized(1776, 999, std::nullopt, std::nullopt, true)},
    };
    for (const Case& c : cases) EXPECT_EQ(placeOnDesktop(c.saved, desktop), c.opens) << c.what;
}

TEST(WindowPlacement, TheCommandLineSizeIsWidthByHeight) {
    EXPECT_EQ(parseWindowSize("1600x900"), sized(1600, 900));
    EXPECT_EQ(parseWindowSize("720x1280"), sized(720, 1280));
    // The list holds missing numbers, trailing text, spaces, a sign, and sizes that are too small
    // or too large. The whole text has to match, not just its beginning.
    for (const char* bad : {"", "1600", "1600x", "x900", "1600x900x", "100x100", "9000x900",
                            "-1600x900", "abcxdef", "1600 x 900"})
        EXPECT_FALSE(parseWindowSize(bad)) << bad;
}

TEST(WindowPlacement, SettingsRoundTripAndABadFileIsIgnoredWithAnError) {
    TempDir dir;
    const auto file = windowSettingsFile(dir.path());
    LogCapture log;
    EXPECT_FALSE(readWindowSettings(file)) << "none yet";
    EXPECT_TRUE(log.lines().empty());

    // The second placement overwrites the first and has no position, so x and y must read back as
    // absent and not as the earlier 10 and 20.
    for (const WindowPlacement& p : {sized(1600, 900, 10, 20, true), sized(800, 450)}) {
        writeWindowSettings(file, p);
        EXPECT_EQ(readWindowSettings(file), p);
    }
    // Only the first is broken JSON. The others parse but have a width out of range, an array for
    // an object, or text for a number.
    for (const char* bad : {"not json", R"({"width": 50, "height": 900})", R"([1600, 900])",
                            R"({"width": "1600", "height": 900})"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is read.
        std::ofstream(file, std::ios::trunc) << bad;
        log.clear();
        EXPECT_FALSE(readWindowSettings(file)) << bad;
        ASSERT_EQ(log.lines().size(), 1u) << bad;
        EXPECT_NE(log.lines()[0].text.find("window.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace rc::test
