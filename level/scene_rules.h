#pragma once
// The running scene for the per-scene rules of the behaviours, which are keyed by build
// index, and the rows those rules are written in.

#include <algorithm>
#include <cstddef>
#include <limits>

#include "level/build_indices.h"
#include "platform/engine/scene_manager.h"

namespace rc::scenes {

/// The build index of the running scene.
inline int current() {
    return SceneManager::activeSceneBuildIndex();
}

/// The last scene of a rule that holds from its first scene on.
constexpr int andLater = std::numeric_limits<int>::max();

/// A row of a behaviour's per-scene rules: `rule` holds in the build indices `first` to
/// `last`.
template <class Rule>
struct SceneRule {
    int first;
    int last;
    Rule rule;
    constexpr SceneRule(int scene, Rule what) : first(scene), last(scene), rule(what) {}
    constexpr SceneRule(int from, int to, Rule what) : first(from), last(to), rule(what) {}
};

/// Whether a row of `table` says that `rule` holds in `scene`.
template <class Rule, std::size_t N>
bool holds(const SceneRule<Rule> (&table)[N], Rule rule, int scene = current()) {
    return std::any_of(table, table + N, [&](const SceneRule<Rule>& row) {
        return row.rule == rule && scene >= row.first && scene <= row.last;
    });
}

/// The row of a per-scene table (rows with a member `scene`) for `scene`; nullptr when the
/// table has none.
template <class Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], int scene) {
    for (const Row& row : table)
        if (row.scene == scene) return &row;
    return nullptr;
}

/// Loads the scene after the running one. Until every level is built, that is the next one
/// that has a scene file; false when none after it has.
inline bool loadNextBuilt() {
    for (int next = current() + 1; next < SceneManager::sceneCount(); ++next)
        if (SceneManager::loadScene(next)) return true;
    return false;
}

}  // namespace rc::scenes
