/*
 * Prepares random play tests: it lists the scenes with the object names that can be tapped in
 * them, and it writes a random input script for a seed. The scene half reads the scene list and
 * the demo folder, then walks the JSON of each scene and of the templates it uses to gather names.
 * The input half asks one Player for events frame by frame; the Player remembers whether the
 * pointer is held and the game focused, so that its events follow on from each other. Names are
 * kept sorted and the generator is seeded, so equal content, seed and length give equal scripts.
 */
#include "tests/app/monkey.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>

namespace rc::monkey {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Kind = InputEvent::Kind;

// Parsing runs with exceptions off. A missing file reads as empty input, which is no valid JSON
// either, so both cases end as nullopt.
std::optional<json> jsonOf(const fs::path& file) {
    std::ifstream in(file);
    auto doc = json::parse(in, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// The names of every object below `value`, following template instances into their files.
void collectNames(const json& value, const fs::path& templates, std::set<std::string>& names,
                  std::set<std::string>& seen) {
    if (value.is_array())
        for (const auto& item : value) collectNames(item, templates, names, seen);
    if (!value.is_object()) return;
    // A '#' would start a comment in the replay line.
    if (const auto name = value.find("name");
        name != value.end() && name->is_string() &&
        name->get<std::string>().find('#') == std::string::npos)
        names.insert(name->get<std::string>());
    if (const auto t = value.find("template"); t != value.end() && t->is_string()) {
        const std::string file = t->get<std::string>();
        // Each template file is opened once per scene. This saves work and also ends the recursion
        // when templates refer to each other in a circle.
        if (seen.insert(file).second)
            if (const auto doc = jsonOf(templates / (file + ".json")))
                collectNames(*doc, templates, names, seen);
    }
    // Objects are followed under any key, but arrays only under the four listed ones. An array
    // such as "position": [2, 0] is thus passed over.
    for (const auto& [key, member] : value.items())
        if (key == "objects" || key == "object" || key == "children" || key == "fields" ||
            member.is_object())
            collectNames(member, templates, names, seen);
}

Scene sceneFrom(std::string name, std::string argument, const fs::path& file,
                const fs::path& contentRoot) {
    std::set<std::string> names, seen;
    // When the file cannot be parsed the scene is still returned, with no names to tap.
    if (const auto doc = jsonOf(file)) collectNames(*doc, contentRoot / "templates", names, seen);
    return {std::move(name), std::move(argument), {names.begin(), names.end()}};
}

// Test names take letters, digits and underscores only.
std::string testName(std::string text) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold. "a-b 1" becomes "a_b_1".
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

class Player {
public:
    // Only a reference to the names is kept, so the caller's list must outlive the player.
    Player(std::uint64_t seed, const std::vector<std::string>& taps) : random_(seed), taps_(taps) {}

    void frame(long frame, std::vector<ReplayEvent>& events) {
        // One frame in ten stays without input; the others get one to three events.
        if (chance(10)) return;
        const int count = 1 + below(3);
        for (int i = 0; i < count; ++i) events.push_back({frame, next()});
    }

private:
    InputEvent next() {
        // The limits add up: 55% pointer, 15% tap, 8% Space, 6% Back, 1% F11, 7% focus and 8%
        // clock. Without names to tap, rolls 55 to 69 fall through to Space.
        const int roll = below(100);
        if (roll < 55) return pointer();
        if (roll < 70 && !taps_.empty()) return tap();
        if (roll < 78) return key(InputEvent::Key::Space);
        if (roll < 84) return key(InputEvent::Key::Back);
        if (roll < 85) return key(InputEvent::Key::F11);
        if (roll < 92) return focus();
        return clock();
    }

    InputEvent pointer() {
        InputEvent e;
        // A free pointer can only go down. A held one is released in 35% of cases and moved
        // otherwise, so a move or release always has a press before it.
        e.kind = !held_ ? Kind::Down : chance(35) ? Kind::Up : Kind::Move;
        held_ = e.kind != Kind::Up;
        // Mostly the screen, now and then the bars around it.
        e.x = static_cast<float>(below(1380) - 50);
        // y runs from -50 to 769, and x above from -50 to 1329.
        e.y = static_cast<float>(below(820) - 50);
        // The finger is chosen at the press alone, so the moves and the release that follow carry
        // the same one.
        if (e.kind == Kind::Down) finger_ = chance(25) ? below(2) : -1;
        e.finger = finger_;
        return e;
    }
    InputEvent tap() {
        InputEvent e;
        e.kind = Kind::Tap;
        // below() divides by its argument, so the list must not be empty; next() checks that
        // first.
        e.target = taps_[static_cast<std::size_t>(below(static_cast<int>(taps_.size())))];
        return e;
    }
    InputEvent key(InputEvent::Key which) {
        InputEvent e;
        e.kind = Kind::Key;
        e.key = which;
        return e;
    }
    InputEvent focus() {
        InputEvent e;
        e.kind = Kind::Focus;
        // Toggling makes the events alternate, beginning with a loss of focus.
        focused_ = !focused_;
        e.focused = focused_;
        return e;
    }
    InputEvent clock() {
        InputEvent e;
        e.kind = Kind::Clock;
        // From a few seconds to whole days, backwards too: the daily reward's cool-down.
        const double scale = chance(20) ? 1e7 : chance(50) ? 90'000 : 60;
        // The random part runs from -1 to 1 in steps of 0.001. A draw of 500 with scale 60 gives
        // -30 seconds.
        e.seconds = (static_cast<double>(below(2001)) / 1000.0 - 1) * scale;
        return e;
    }

    // A plain remainder is used because the standard fixes the output of mt19937_64 but not that
    // of its distributions. A seed thus gives the same numbers with each standard library.
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    std::mt19937_64 random_;
    const std::vector<std::string>& taps_;
    bool held_ = false;
    bool focused_ = true;
    int finger_ = -1;
};

}  // namespace

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

std::vector<Scene> scenesOf(const fs::path& contentRoot) {
    std::vector<Scene> scenes;
    if (const auto list = jsonOf(contentRoot / "scenes.json"))
        for (const auto& entry : list->value("scenes", json::array())) {
            const std::string name = entry.value("name", "");
            const fs::path file = contentRoot / "scenes" / (name + ".json");
            // A listed scene without a file is skipped.
            if (!name.empty() && fs::is_regular_file(file))
                scenes.push_back(sceneFrom(testName(name), name, file, contentRoot));
        }
    std::vector<fs::path> demos;
    for (const auto& entry : fs::directory_iterator(contentRoot / "demo"))
        if (entry.path().extension() == ".json") demos.push_back(entry.path());
    // The directory iterator has no fixed order, so the files are sorted to keep the tests in the
    // same order everywhere.
    std::sort(demos.begin(), demos.end());
    for (const auto& file : demos)
        scenes.push_back(
            sceneFrom("demo_" + testName(file.stem().string()), file.string(), file, contentRoot));
    return scenes;
}

std::vector<ReplayEvent> play(std::uint64_t seed, long frames,
                              const std::vector<std::string>& taps) {
    Player player(seed, taps);
    std::vector<ReplayEvent> events;
    for (long frame = 1; frame <= frames; ++frame) player.frame(frame, events);
    // The closing Wait carries the last frame number, so the script reaches `frames` even when the
    // final frames drew no input.
    InputEvent end;
    end.kind = Kind::Wait;
    events.push_back({frames, end});
    return events;
}

}  // namespace rc::monkey
