/*
 * Checks the search for the content folder, which goes through three candidates in a fixed order
 * and takes the first that holds a scene list. The result carries the folder found, if there is
 * one, and the places tried, from which the error text for the user is made. The last test checks
 * the folder this build finds by itself.
 */
#include "engine/content_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

// Folders of the temp folder: "game/" holds a scene list, "empty/" is a folder without one
// and "none/" does not exist; "" is a place not given.
struct Search {
    const char* name;
    const char* beside;
    const char* prefix;
    const char* environment;
    const char* found;  ///< nullptr: none
    // In search order, and including the folder that was found.
    std::vector<std::string> tried;
};

class ContentDir : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp_.path() / "game");
        // A second valid folder, so that a search in the wrong order ends in "other" instead of
        // "game" and shows.
        fs::create_directories(temp_.path() / "other");
        fs::create_directories(temp_.path() / "empty");
        std::ofstream(temp_.path() / "game/scenes.json") << R"({"scenes": []})";
        std::ofstream(temp_.path() / "other/scenes.json") << R"({"scenes": []})";
    }

    // An empty name must stay an empty path: joined to the temp folder it would name that folder
    // itself and no longer mean a place not given.
    fs::path place(const std::string& name) const {
        return name.empty() ? fs::path() : temp_.path() / name;
    }

    test::TempDir temp_;
};

TEST_F(ContentDir, TakesTheFirstPlaceThatHoldsASceneList) {
    const Search cases[] = {
        {"beside the executable first", "game", "other", "other", "game", {"game"}},
        {"then the install prefix", "empty", "game", "other", "game", {"empty", "game"}},
        {"then the environment", "none", "empty", "game", "game", {"none", "empty", "game"}},
        {"a place not given is skipped", "", "", "game", "game", {"game"}},
        {"a place is tried once", "empty", "empty", "game", "game", {"empty", "game"}},
        {"none has content", "none", "empty", "", nullptr, {"none", "empty"}},
    };
    // For example, with "empty" given twice and then "game", the second "empty" is dropped and
    // tried holds two paths, not three.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto search =
            findContentDir({place(c.beside), place(c.prefix), place(c.environment)});
        const auto found = c.found ? std::optional(place(c.found)) : std::nullopt;
        EXPECT_EQ(search.found, found);
        std::vector<fs::path> tried;
        for (const auto& name : c.tried) tried.push_back(place(name));
        EXPECT_EQ(search.tried, tried);
    }
}

TEST_F(ContentDir, TheErrorNamesEveryPlaceTriedAndTheVariable) {
    const auto search = findContentDir({place("none"), place("empty"), place("elsewhere")});
    ASSERT_FALSE(search.found);
    const std::string error = search.error();
    for (const char* name : {"none", "empty", "elsewhere"})
        EXPECT_NE(error.find(place(name).string()), std::string::npos) << error;
    EXPECT_NE(error.find("RICOCHET_CONTENT_DIR"), std::string::npos) << error;
}

TEST(ContentDirOfTheBuild, IsTheSourceTreesContent) {
    // Both sides are made canonical because the same folder can be spelled with links or dots in
    // its path.
    EXPECT_EQ(fs::canonical(contentDir()), fs::canonical(RC_CONTENT_DIR));
}

}  // namespace
}  // namespace rc
