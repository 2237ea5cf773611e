/*
 * Checks a bank that turns JSON sound recipes into PCM samples, both on the game's own content and
 * on small recipes written inline. An inline bank takes the JSON text, a label for its errors and
 * a ContentErrors list that the constructor fills, so the tests look at that list first and then
 * ask the bank by clip name. A name the bank does not hold gives a null or empty answer, not an
 * error.
 */
#include "engine/audio/clip_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content_library.h"

namespace rc {
namespace {

TEST(ClipBank, EverySoundOfTheGameIsSynthesisedAudibly) {
    const auto bank = ClipBank::forContent(RC_CONTENT_DIR);
    const char* names[] = {"shot_gun1",  "shot_gun2", "shot_gun3",  "shot_gun4",  "shot_gun5",
                           "shot_gun6",  "hit_body",  "hit_head",   "hit_miss",   "explosion",
                           "hit_metal",  "hit_wood",  "hit_ground", "no_ammo",    "sniper_shot",
                           "star",       "hint_bulb", "coins",      "clock_tick", "music_menu",
                           "music_level"};
    for (const char* name : names) {
        const ClipPcm* pcm = bank->pcm(name);
        ASSERT_NE(pcm, nullptr) << name;
        float peak = 0;
        double energy = 0;
        for (float s : pcm->samples) {
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        // The root mean square catches a clip that is a single click in silence, which the peak
        // alone would let through.
        const double rms = std::sqrt(energy / static_cast<double>(pcm->samples.size()));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(rms, 0.005) << name;
        EXPECT_NEAR(pcm->seconds(), *bank->length(name), 1e-3) << name;
    }
}

TEST(ClipBank, TunesLastTheirNotesAndRecipesRenderTheSameEveryTime) {
    ContentErrors errors;
    // A4 and the dash take one beat each and C5:2 takes two, so 1 + 1 + 2 = 4 beats of 60 / 120 =
    // 0.5 s each.
    ClipBank bank(R"({"clips": {"t": {"tune": {"bpm": 120, "voices": [
        {"wave": "sine", "step": 1, "notes": "A4 - C5:2"}]}},
        "n": {"layers": [{"wave": "noise", "decay": 0.1}]}}})",
                  "clips.json", errors);
    ASSERT_TRUE(errors.empty()) << errors[0].text();
    EXPECT_FLOAT_EQ(*bank.length("t"), 2.0f);  // four beats at 120 bpm
    ClipBank again(R"({"clips": {"n": {"layers": [{"wave": "noise", "decay": 0.1}]}}})", "c",
                   errors);
    // The second bank has another label and lacks clip "t", so the noise must depend neither on
    // these nor on a seed that changes between runs.
    EXPECT_EQ(bank.pcm("n")->samples, again.pcm("n")->samples);
    EXPECT_EQ(bank.pcm("absent"), nullptr);
    EXPECT_FALSE(bank.length("absent"));
}

TEST(ClipBank, ABadRecipeIsReportedWithItsPathAndLeftOut) {
    struct Case {
        const char* recipe;
        const char* where;
    };
    // Each path leads to the innermost value at fault. A bad note is reported at the whole "notes"
    // text, and a recipe with neither layers nor tune at the clip itself.
    const Case cases[] = {
        {R"({"layers": [{"wave": "hum"}]})", "/clips/x/layers/0/wave"},
        {R"({"layers": [{"wave": "sine", "decay": -1}]})", "/clips/x/layers/0/decay"},
        {R"({"layers": [{"wave": "sine", "from": 0}]})", "/clips/x/layers/0"},
        {R"({"tune": {"voices": [{"notes": "C4 H9"}]}})", "/clips/x/tune/voices/0/notes"},
        {R"({"length": 0, "layers": [{"wave": "sine"}]})", "/clips/x/length"},
        {R"({})", "/clips/x"},
        {R"({"volume": 1, "layers": [{"wave": "sine"}]})", "/clips/x/volume"},
    };
    for (const auto& c : cases) {
        ContentErrors errors;
        ClipBank bank(std::string(R"({"clips": {"ok": {"layers": [{"wave": "sine"}]}, "x": )") +
                          c.recipe + "}}",
                      "clips.json", errors);
        ASSERT_FALSE(errors.empty()) << c.recipe;
        EXPECT_EQ(errors[0].where, c.where) << errors[0].text();
        EXPECT_FALSE(bank.contains("x")) << c.recipe;
        EXPECT_TRUE(bank.contains("ok")) << c.recipe;
    }
}

TEST(ClipBank, TheGamesRecipesPassTheContentCheck) {
    ContentErrors errors;
    ClipBank::checkAll(RC_CONTENT_DIR, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    ContentErrors none;
    // A separate list keeps errors of the game's content from failing this second folder too.
    ClipBank::checkAll(RC_SOURCE_DIR "/tests/engine/animation/fixtures/content", none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace rc
