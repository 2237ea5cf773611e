/*
 * Draws a small art recipe as square pictures and checks their colours, their smoothed edges and
 * the PNG files written from them. The fixture saves the recipe in a temporary folder and loads it
 * through an ArtLibrary, draw turns it into a Picture of the asked size, and writePng stores that
 * or returns a reason. SetUp has to succeed first, since draw dereferences what the library
 * returns.
 */
#include "tools/art_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/art_library.h"
#include "tests/kit/temp_dir.h"

namespace rc::tools {
namespace {

// A recipe of 2 x 2 units: a translucent red square on the left half, blue on the right, and
// a white disc at the top right corner; nothing in the bottom-right quarter's corner.
constexpr const char* Recipe = R"({"art": {"shapes": [
  {"type": "rectangle", "center": [-0.5, 0], "size": [1, 2], "color": "#ff000080"},
  {"type": "rectangle", "center": [0.5, 0.5], "size": [1, 1], "color": "#0000ff"},
  {"type": "circle", "center": [0.5, 0.5], "radius": 0.25, "color": "#ffffff"}
]}})";

struct Expected {
    const char* name;
    int x, y;
    int r, g, b, a;
};

class ArtPicture : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp_.path() / "art");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the library reads it.
        std::ofstream(temp_.path() / "art/sample.json") << Recipe;
        library_ = std::make_unique<ArtLibrary>(temp_.path());
        ASSERT_NE(library_->art("art/sample.json"), nullptr);
    }

    Picture draw(int size) {
        return drawArt(*library_->art("art/sample.json"), temp_.path(), size);
    }

    // Declared before library_, so that the folder outlives the library.
    test::TempDir temp_;
    std::unique_ptr<ArtLibrary> library_;
};

TEST_F(ArtPicture, FillsTheSquareTheRightWayUpWithStraightColours) {
    const Picture picture = draw(16);
    ASSERT_EQ(picture.size, 16);
    // The recipe's y grows upwards, the picture's rows downwards. At 16 pixels for 2 units a unit
    // is 8 pixels, so the disc's centre (0.5, 0.5) falls on column (0.5 + 1) * 8 = 12 and row (1 -
    // 0.5) * 8 = 4. Alpha 80 hex is 128, and red stays 255 because the colour is not multiplied by
    // it.
    const Expected cases[] = {
        {"translucent red keeps its colour", 2, 8, 255, 0, 0, 128},
        {"blue at the top right", 9, 1, 0, 0, 255, 255},
        {"white disc centred in the blue", 12, 4, 255, 255, 255, 255},
        {"nothing at the bottom right", 14, 14, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint8_t* p = picture.pixel(c.x, c.y);
        EXPECT_NEAR(p[0], c.r, 2);
        EXPECT_NEAR(p[1], c.g, 2);
        EXPECT_NEAR(p[2], c.b, 2);
        EXPECT_NEAR(p[3], c.a, 2);
    }
}

TEST_F(ArtPicture, SmoothsEdgesThatCrossAPixel) {
    // The white disc on blue: a hard edge would leave each pixel of the blue quarter either
    // blue (red 0) or white (red 255).
    const Picture picture = draw(32);
    // A unit is 16 pixels here, so the disc has a radius of 4 and a rim of about 25 pixels; 8
    // blended ones are asked for.
    int between = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 16; x < 32; ++x) {
            const int red = picture.pixel(x, y)[0];
            if (red > 10 && red < 245) ++between;
        }
    }
    EXPECT_GE(between, 8);
}

TEST_F(ArtPicture, WritesAPngThatReadsBackAtItsSize) {
    // The test makes none of these folders, so writePng has to.
    const auto file = temp_.path() / "icons/16x16/apps/ricochet.png";
    ASSERT_EQ(writePng(draw(16), file), std::nullopt);
    std::ifstream in(file, std::ios::binary);
    std::string header(24, '\0');
    in.read(header.data(), 24);
    ASSERT_EQ(header.substr(1, 3), "PNG");
    const auto byte = [&](int i) { return static_cast<unsigned char>(header[i]); };
    // A PNG opens with 8 signature bytes, then the header chunk's length and type, 4 bytes each,
    // so the width is at 16 to 19 and the height at 20 to 23, highest byte first.
    EXPECT_EQ(byte(16) << 24 | byte(17) << 16 | byte(18) << 8 | byte(19), 16);
    EXPECT_EQ(byte(20) << 24 | byte(21) << 16 | byte(22) << 8 | byte(23), 16);
}

TEST_F(ArtPicture, AFolderThatCannotBeMadeIsAReason) {
    // A plain file in the folder's place keeps the folder from being made.
    std::ofstream(temp_.path() / "blocked") << "a file";
    const auto failure = writePng(draw(16), temp_.path() / "blocked/icon.png");
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("blocked"), std::string::npos);
}

}  // namespace
}  // namespace rc::tools
