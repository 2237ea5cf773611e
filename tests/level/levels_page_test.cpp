// docs/levels.md tells the level designers which rules each scene has. The rules live in the
// behaviours, keyed by the names of level/build_indices.h; this check reads the three and
// fails when a behaviour uses a name whose row on the page does not mention the behaviour's
// file, so that a new rule cannot be added without writing it on the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rc {
namespace {

namespace fs = std::filesystem;

const fs::path root = RC_SOURCE_DIR;
const std::string headerPath = "level/build_indices.h";
const std::string pagePath = "docs/levels.md";

// One game source file, read whole so that the rules can be searched in memory.
struct Source {
    std::string path;  ///< relative to the repository, such as "weapon/bullet_script.cpp"
    std::string text;
};

// A file that cannot be opened yields an empty string, not an error. For the page that means every
// named index is then reported as having no row.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the folders from the build's own list, so a folder added there is checked without touching
// this test.
std::vector<std::string> gameFolders() {
    const std::string list = readFile(root / "cmake/GameFolders.cmake");
    std::smatch found;
    // The group stops at the first closing parenthesis and also crosses line breaks, so the list
    // may span several lines; the stream below splits it at any white space. The match points into
    // `list`, which therefore has to be a named string that outlives it.
    std::regex_search(list, found, std::regex(R"(set\(RC_GAME_FOLDERS ([^)]*)\))"));
    std::istringstream words(found[1].str());
    std::vector<std::string> folders;
    for (std::string folder; words >> folder;) folders.push_back(folder);
    return folders;
}

std::vector<Source> gameSources() {
    std::vector<Source> sources;
    for (const std::string& folder : gameFolders())
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            // The generic form uses forward slashes on every platform, so the comparison with
            // headerPath holds and messages read the same everywhere.
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            // The header defines the names; it holds no rule that the page would have to mention.
            if (relative == headerPath) continue;
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                sources.push_back({relative, readFile(entry.path())});
        }
    return sources;
}

// Collects instead of stopping at the first finding, so one run tells everything that has to be
// written on the page.
struct Problems {
    std::vector<std::string> list;
    void add(const std::string& problem) { list.push_back(problem); }
};

// name → build index, and each build index named twice noted as a problem.
std::map<std::string, int> namedIndices(const std::string& header, Problems& problems) {
    std::map<std::string, int> names;
    std::map<int, std::string> nameOf;
    // Matches only this exact spelling of a constant, so a name declared in another form is not
    // seen. The iterator keeps a pointer to the regex, which is why it is a named object and not a
    // temporary.
    const std::regex constant(R"(constexpr int (\w+) = (\d+);)");
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const int index = std::stoi((*it)[2]);
        if (nameOf.count(index))
            problems.add(headerPath + ": build index " + std::to_string(index) + " is named " +
                         nameOf[index] + " and " + name + "; give it one name");
        // After a duplicate the later name takes over the index here, while both names stay in
        // `names`, so uses of either are still checked against the shared row.
        nameOf[index] = name;
        names[name] = index;
    }
    return names;
}

// build index → the row of the page's tables that starts with it.
std::map<int, std::string> pageRows(const std::string& page) {
    std::map<int, std::string> rows;
    // With multiline, ^ and $ match at each line, so a match is one table row. The first cell must
    // be a number: "| 8 | x |" is stored under 8, while headings and separator lines are passed
    // over. If an index has two rows, the later one replaces the earlier.
    const std::regex row(R"(^\| *(\d+) *\|.*$)", std::regex::multiline);
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
        rows[std::stoi((*it)[1])] = (*it)[0];
    return rows;
}

// Rows mention files without their folder, so "level_ui/hud.cpp" is looked up as "hud.cpp".
std::string fileName(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string described(const std::string& name, int index) {
    return "build index " + std::to_string(index) + " (" + name + ")";
}

// What keeps the page from telling the designers every rule of every scene.
std::vector<std::string> problemsOf(const std::string& header, const std::string& page,
                                    const std::vector<Source>& sources) {
    Problems problems;
    const std::map<std::string, int> names = namedIndices(header, problems);
    const std::map<int, std::string> rows = pageRows(page);
    // The distinct indices that have a name, for the reverse check of rows that no name leads to.
    std::set<int> named;
    for (const auto& [name, index] : names) {
        named.insert(index);
        if (!rows.count(index))
            problems.add(pagePath + ": " + described(name, index) + " has no row");
    }
    for (const auto& [index, row] : rows)
        if (!named.count(index))
            problems.add(pagePath + ": build index " + std::to_string(index) +
                         " has a row but no name in " + headerPath);
    const std::regex use(R"(scenes::(\w+)\b)");
    for (const Source& source : sources) {
        // A set, so a name used many times in one file gives one problem. Anything after scenes::
        // that the header does not define as a constant is ignored.
        std::set<std::string> used;
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), use), end; it != end;
             ++it)
            if (names.count((*it)[1])) used.insert((*it)[1]);
        for (const std::string& name : used) {
            const int index = names.at(name);
            const auto row = rows.find(index);
            // A missing row has already been reported above; reporting it again per file would
            // bury the cause. Otherwise the file name may stand anywhere in the row, as plain
            // text. A rule in a .h file needs that header's own name, since "hud.cpp" does not
            // contain "hud.h".
            if (row == rows.end() || row->second.find(fileName(source.path)) != std::string::npos)
                continue;
            problems.add(pagePath + ": " + described(name, index) + " has a rule in " +
                         source.path + ", but its row does not mention " + fileName(source.path));
        }
    }
    return problems.list;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(LevelsPage, TellsEveryRuleOfEveryScene) {
    const std::vector<std::string> problems =
        problemsOf(readFile(root / headerPath), readFile(root / pagePath), gameSources());
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(LevelsPage, ListsEveryLevelOfTheSceneList) {
    const std::map<int, std::string> rows = pageRows(readFile(root / pagePath));
    const std::string scenes = readFile(root / "content/scenes.json");
    // The custom delimiter is needed because the pattern itself contains a parenthesis followed by
    // a quote, which would end a plain raw string. Scenes with other names, such as the menu, do
    // not match and need no row.
    const std::regex level(R"re(\{"index": (\d+), "name": "((Adventure)?Level\d+)"\})re");
    for (std::sregex_iterator it(scenes.begin(), scenes.end(), level), end; it != end; ++it) {
        const auto row = rows.find(std::stoi((*it)[1]));
        // Stops the test here, since the next check reads through the iterator.
        ASSERT_NE(row, rows.end()) << pagePath << ": build index " << (*it)[1] << " has no row";
        // The cell borders are part of the search, so "| Level1 |" is not satisfied by a row for
        // Level10.
        EXPECT_NE(row->second.find("| " + (*it)[2].str() + " |"), std::string::npos)
            << pagePath << ": the row of build index " << (*it)[1] << " does not name scene "
            << (*it)[2];
    }
}

// The check itself, on a header of two names and a page of two rows.
struct PageCase {
    const char* what;
    const char* page;
    const char* source;
    const char* problem;  ///< a part of the one problem expected, or "" for none
};

// Each failing case breaks one thing in an otherwise complete page, so exactly one problem may
// come back; a second would mean that one mistake is reported twice.
TEST(LevelsPage, NamesTheSceneWhoseRuleIsMissing) {
    const std::string header = "constexpr int level1 = 3;\nconstexpr int level6 = 8;\n";
    const PageCase cases[] = {
        {"every rule written", "| 3 | x |\n| 8 | `hud.cpp` hides the slider |\n",
         "if (s == scenes::level6) hide();", ""},
        {"a new rule", "| 3 | x |\n| 8 | nothing |\n", "if (s == scenes::level6) hide();",
         "build index 8 (level6) has a rule in level_ui/hud.cpp, but its row does not mention "
         "hud.cpp"},
        {"a name without a row", "| 8 | `hud.cpp` |\n", "scenes::level6",
         "build index 3 (level1) has no row"},
        {"a row without a name", "| 3 | x |\n| 8 | `hud.cpp` |\n| 9 | x |\n", "scenes::level6",
         "build index 9 has a row but no name"},
    };
    for (const PageCase& c : cases) {
        const std::vector<std::string> problems =
            problemsOf(header, c.page, {{"level_ui/hud.cpp", c.source}});
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ":\n" << joined(problems);
            continue;
        }
        // Has to be an ASSERT, because the line below reads the first element.
        ASSERT_EQ(problems.size(), 1u) << c.what << ":\n" << joined(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
    }
}

TEST(LevelsPage, RefusesTwoNamesForOneScene) {
    const std::string header = "constexpr int level6 = 8;\nconstexpr int autoShootScene = 8;\n";
    // The page has row 8 and there are no sources, so the double name is the one thing left to
    // report.
    const std::vector<std::string> problems = problemsOf(header, "| 8 | x |\n", {});
    ASSERT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_NE(problems[0].find("build index 8 is named"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace rc
