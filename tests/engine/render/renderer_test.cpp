/*
 * Draws small scenes and reads back pixels to see that shapes, text, interface and notices land
 * where they belong, and that missing art is reported. A test loads its scene, obtains the
 * renderer, and steps the world or calls renderFrame before reading, since pixels show the last
 * frame drawn. Colours are compared with a tolerance or by range, not exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/device/device_control.h"
#include "platform/rendering.h"
#include "tests/kit/fixture.h"
#include "tests/kit/temp_dir.h"
#include "tests/kit/test_world.h"

namespace rc {
namespace {

// 320x180 pixels: a quarter of the reference screen; the camera shows 72 points per unit.
const std::string scene = test::fixtureScene("engine/render/shapes_line_and_corner_image");

// One sampled pixel, with y counted down from the top row. The alpha is listed but not compared.
struct Expect {
    int x, y;
    Color color;
    const char* what;
};

TEST(Renderer, DrawsShapesLinesAndInterfaceWhereTheyBelong) {
    test::TestWorld w;
    w.loadSceneText(scene);
    Renderer& r = w.renderer(320, 180);
    w.step();
    // A quarter of 72 points is 18 pixels per unit, so (88, 90) lies 72 pixels, or four units,
    // left of the middle, and (232, 90) four units right of it.
    const Expect expected[] = {
        {88, 90, {1, 0, 0, 1}, "box over the black square (higher order)"},
        {232, 90, {0, 1, 0, 1}, "ball"},
        {160, 40, {1, 1, 0, 1}, "aim line"},
        {10, 170, {1, 1, 1, 1}, "image, filled half"},
        {40, 170, {0, 0, 1, 1}, "image, unfilled half"},
        {300, 170, {0, 0, 1, 1}, "background"},
        {88, 120, {0, 0, 1, 1}, "background above the box"},
    };
    for (const auto& e : expected) {
        const Color got = r.pixel(e.x, e.y);
        EXPECT_NEAR(got.r, e.color.r, 0.02) << e.what;
        EXPECT_NEAR(got.g, e.color.g, 0.02) << e.what;
        EXPECT_NEAR(got.b, e.color.b, 0.02) << e.what;
    }
}

// Outlines are soft: across the ball's edge the row passes through a pixel that is neither
// the ball's green nor the background's blue, but a blend of both.
TEST(Renderer, BlendsTheEdgesOfShapesIntoWhatLiesBehind) {
    test::TestWorld w;
    w.loadSceneText(scene);
    Renderer& r = w.renderer(320, 180);
    w.step();
    bool blended = false;
    // Searches nine columns in the ball's row, so the test does not depend on the exact pixel
    // where the edge falls. Both green and blue must be partly present, which neither plain colour
    // satisfies.
    for (int x = 246; x <= 254; ++x) {
        const Color c = r.pixel(x, 90);
        blended = blended || (c.g > 0.1f && c.g < 0.9f && c.b > 0.1f && c.b < 0.9f);
    }
    EXPECT_TRUE(blended);
}

TEST(Renderer, ShowsTheShareNoticeOverEverythingWhileItLasts) {
    test::TestWorld w;
    w.loadSceneText(scene);
    Renderer& r = w.renderer(320, 180);
    // The target is a quarter of the reference size, so x is 320 / 4 = 80. Reference y counts up
    // from the bottom, so the row is 180 - 90 / 4 = 157.5, which falls in pixel row 157.
    const int x = 80, y = 157;  // reference point (320, 90): inside the notice, beside its text
    w.step();
    EXPECT_NEAR(r.pixel(x, y).b, 1, 0.02) << "no notice: the background";
    DeviceControl::showShareNotice("Copied to the clipboard", 1.0);
    w.step();
    EXPECT_LT(r.pixel(x, y).b, 0.3) << "the notice's dark panel";
    w.stepSeconds(1.1);
    EXPECT_NEAR(r.pixel(x, y).b, 1, 0.02) << "gone after its time";
    // The notice is kept by static functions and not by this world, so it is cleared for the tests
    // that follow.
    DeviceControl::reset();
}

TEST(Renderer, WritesThePngOfTheLastFrame) {
    test::TestWorld w;
    w.loadSceneText(scene);
    test::TempDir dir;
    const auto file = dir.path() / "frame.png";
    EXPECT_TRUE(w.renderFrame().writePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    // The folder does not exist and is not created, so writing must report failure.
    EXPECT_FALSE(w.renderFrame().writePng((dir.path() / "missing/x.png").string()));
}

TEST(Renderer, BadArtRefusesTheSceneAndArtSetInCodeIsLoggedAndDrawsNothing) {
    test::TestWorld w;
    const auto errors = w.errorsOf(R"({"objects": [
        {"name": "S", "components": [{"class": "SpriteRenderer",
            "fields": {"sprite": "art/no_such_recipe.json"}}]}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].where, "/objects/0/components/0");
    w.loadSceneText(test::fixtureScene("engine/render/black_camera"));
    // Content naming this recipe would be refused on loading, so the sprite is set in code, where
    // the problem shows up only on drawing.
    GameObject::create("S")->addComponent<SpriteRenderer>()->sprite = {"art/no_such_recipe.json"};
    Renderer& r = w.renderFrame();
    EXPECT_TRUE(w.logContains("art 'art/no_such_recipe.json'"));
    EXPECT_NEAR(r.pixel(160, 90).r, 0, 0.01);
}

// The right and bottom limits are excluded, so 320 and 180 may be passed for the frame's far
// edges. The test is a plain function pointer, so a lambda given here must not capture anything.
bool anyPixel(Renderer& r, int x0, int y0, int x1, int y1, bool (*test)(Color)) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(r.pixel(x, y))) return true;
    return false;
}

TEST(Renderer, DrawsArtRecipesMaterialsAndText) {
    test::TestWorld w;
    w.loadSceneText(R"({"objects": [
        {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"class": "Camera", "fields": {"backgroundColor": [1, 1, 1, 1]}}]},
        {"name": "Hero", "position": [-3, -1.5], "scale": [1.5, 1.5], "components": [
            {"class": "SpriteRenderer", "fields": {"sprite": "art/stickman.json"}}]},
        {"name": "Crate", "position": [3, -1], "components": [
            {"class": "SpriteRenderer", "fields": {"sprite": "art/crate.json"}}]},
        {"name": "Gun", "position": [-2.5, 0.2], "scale": [2, 2], "components": [
            {"class": "MeshRenderer", "fields": {"model": "art/gun.json",
                                                 "material": "art/materials/gun_gold.json"}}]},
        {"name": "UI", "components": [{"class": "Canvas"}], "children": [
            {"name": "Title", "components": [
                {"class": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0.5, 1], "sizeDelta": [0, 120]}},
                {"class": "Text", "fields": {"text": "LEVEL 1", "fontSize": 64, "bold": true,
                                             "color": [0.1, 0.1, 0.1, 1]}}]}]}]})");
    Renderer& r = w.renderFrame();
    const auto dark = [](Color c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; };
    // Gold and wood are both reddish and are told apart by green: above 0.6 for gold, below it for
    // wood.
    const auto gold = [](Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.3f; };
    const auto wood = [](Color c) { return c.r > 0.5f && c.g > 0.3f && c.g < 0.6f && c.b < 0.4f; };
    // The title's box is anchored to the top edge and 120 reference points high, which is 30
    // pixels here, hence rows 0 to 29.
    EXPECT_TRUE(anyPixel(r, 120, 0, 200, 30, dark)) << "title text";
    EXPECT_TRUE(anyPixel(r, 60, 60, 110, 130, dark)) << "stick figure";
    EXPECT_TRUE(anyPixel(r, 100, 70, 160, 100, gold)) << "gun in its material";
    EXPECT_TRUE(anyPixel(r, 210, 95, 250, 130, wood)) << "crate";
    // Without this check, a frame that came out dark all over would pass as title and stick
    // figure.
    EXPECT_FALSE(anyPixel(r, 280, 150, 320, 180, dark)) << "empty corner";
}

}  // namespace
}  // namespace rc
