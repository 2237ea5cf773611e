// Pattern recipes drawn over rectangles of any size: walls and floors of the levels.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/art_library.h"
#include "platform/rendering.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

// An ofstream does not create folders, so they are made first. The temporary stream closes at the
// end of its statement, so the text is in the file before a library reads it.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// One-unit tiles, each a block and a pebble; the last column is cut by the border.
constexpr const char* blocks = R"({"art": {"pattern": {"fill": "#000000", "tile": [1, 1],
    "shapes": [{"type": "rectangle", "center": [0.5, 0.5], "size": [0.8, 0.8], "color": "#ff0000"},
               {"type": "circle", "center": [0.5, 0.5], "radius": 0.1, "color": "#00ff00"}],
    "edges": [{"side": "top", "width": 0.1, "color": "#0000ff"}]}}})";

TEST(ArtPattern, CoversItsRectangleAndCutsOrLeavesOutWhatCrossesTheBorder) {
    test::TempDir dir;
    write(dir.path() / "art/blocks.json", blocks);
    ArtLibrary library(dir.path());
    const Art* art = library.art("art/blocks.json");
    ASSERT_NE(art, nullptr);
    DrawList list;
    // The rectangle is centred on the origin, from -1.25 to 1.25, so the columns start at -1.25,
    // -0.25 and 0.75. The third block would span 0.85 to 1.65 and is cut at 1.25; the third pebble
    // is centred on 1.25 itself.
    ArtLibrary::emitTiled(*art, tessellate::Affine(1), Color{1, 1, 1, 1}, {2.5f, 1}, list);
    ASSERT_EQ(list.items().size(), 1u);
    const Mesh& mesh = list.meshAt(0);
    float right = -10;
    int pebbles = 0;
    for (const Vertex& v : mesh.vertices) {
        EXPECT_LE(std::abs(v.position.x), 1.25f + 1e-5f);
        EXPECT_LE(std::abs(v.position.y), 0.5f + 1e-5f);
        if (v.color.r == 1 && v.color.g == 0) right = std::max(right, v.position.x);
        // Counts vertices, not pebbles: two whole pebbles of 32 vertices each make 64, so dividing
        // circles differently changes the expected number.
        if (v.color.g == 1) ++pebbles;
    }
    EXPECT_NEAR(right, 1.25f, 1e-5f) << "the third block is cut at the border";
    EXPECT_EQ(pebbles, 2 * 32) << "the third pebble would cross the border: left out";
}

TEST(ArtPattern, ARecipeWithTilesTooSmallIsRefusedWithItsReason) {
    // No scene is loaded; the world is here for its log.
    test::TestWorld w;
    test::TempDir dir;
    write(dir.path() / "art/dust.json", R"({"art": {"pattern": {"tile": [0.001, 1]}}})");
    ArtLibrary library(dir.path());
    EXPECT_EQ(library.art("art/dust.json"), nullptr);
    EXPECT_TRUE(w.logContains("tile: under 0.01"));
}

TEST(ArtPattern, ASpriteTiledWithoutASizeOrInAnUnknownModeIsAContentError) {
    test::TestWorld w;
    // Each text holds a single mistake, an unknown mode or a width of zero, and must give exactly
    // one error.
    for (const char* fields :
         {R"("drawMode": "stretched")", R"("drawMode": "tiled", "size": [0, 1])"}) {
        const auto errors = w.errorsOf(std::string(R"({"objects": [{"name": "Wall", "components": [
            {"class": "SpriteRenderer", "fields": {"sprite": "art/stone_wall.json", )") +
                                       fields + "}}]}]}");
        EXPECT_EQ(errors.size(), 1u) << fields;
    }
}

}  // namespace
}  // namespace rc
