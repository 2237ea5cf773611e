/*
 * Checks which folder is chosen for the player's data: the option first, then RICOCHET_DATA_DIR,
 * XDG_DATA_HOME and HOME. Since the choice reads the environment of the whole process, the fixture
 * saves these variables before each test and puts them back afterwards. The chosen folder must
 * also exist once the call returns.
 */
#include "engine/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <optional>
#include <string>

#include "tests/kit/temp_dir.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

// The order matters: the same index is used for saved_ and for Choice::environment.
constexpr std::array<const char*, 3> Variables = {"RICOCHET_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Restores the variables the data folder depends on.
class DataDir : public testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An unset variable leaves its entry empty, which differs from a variable set to "".
            if (const char* value = getenv(Variables[i])) saved_[i] = value;
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            if (saved_[i]) {
                setenv(Variables[i], saved_[i]->c_str(), 1);
            } else {
                // A variable that was unset must be removed again; setting it to "" would not
                // restore that state.
                unsetenv(Variables[i]);
            }
        }
    }

private:
    std::array<std::optional<std::string>, 3> saved_;
};

struct Choice {
    const char* name;
    std::optional<std::string> option;
    // Values of RICOCHET_DATA_DIR, XDG_DATA_HOME and HOME, relative to the temp folder
    // unless absent (nullopt) or meant literally (starting with '!').
    std::array<std::optional<std::string>, 3> environment;
    const char* expected;
};

TEST_F(DataDir, ChoosesTheFirstSourceGivenAndCreatesTheFolder) {
    const Choice cases[] = {
        {"option wins", "opt", {"env", "xdg", "home"}, "opt"},
        {"empty option is no option", "", {"env", "xdg", "home"}, "env"},
        {"variable", std::nullopt, {"env", "xdg", "home"}, "env"},
        {"empty variable is unset", std::nullopt, {"!", "xdg", "home"}, "xdg/ricochet"},
        {"xdg", std::nullopt, {std::nullopt, "xdg", "home"}, "xdg/ricochet"},
        {"relative xdg is ignored",
         std::nullopt,
         {std::nullopt, "!rel", "home"},
         "home/.local/share/ricochet"},
        {"home", std::nullopt, {std::nullopt, std::nullopt, "home"}, "home/.local/share/ricochet"},
    };
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that a directory created by an earlier case cannot
        // satisfy the check below.
        test::TempDir dir;
        const auto resolve = [&](const std::string& value) {
            // "env" becomes a path in the temp folder, "!rel" becomes the relative "rel", and "!"
            // alone becomes an empty value.
            return value.starts_with('!') ? value.substr(1) : (dir.path() / value).string();
        };
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            if (c.environment[i]) {
                setenv(Variables[i], resolve(*c.environment[i]).c_str(), 1);
            } else {
                unsetenv(Variables[i]);
            }
        }
        // An empty option is passed on as it is, because resolve would turn it into the path of
        // the temp folder and the case would test something else.
        const std::optional<std::string> option =
            c.option && !c.option->empty() ? std::optional(resolve(*c.option)) : c.option;
        const fs::path chosen = resolveDataDir(option);
        EXPECT_EQ(chosen, dir.path() / c.expected);
        EXPECT_TRUE(fs::is_directory(chosen));
    }
}

TEST_F(DataDir, TheStoreIsSaveDbInTheDataFolder) {
    EXPECT_EQ(saveStorePath("/data/ricochet"), fs::path("/data/ricochet/save.db"));
}

}  // namespace
}  // namespace rc
