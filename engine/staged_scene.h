#pragma once
// A scene built from its file but not yet in the world: its objects exist, their
// references are resolved, and no behaviour has been woken.

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rc {

class GameObject;

struct StagedScene {
    std::string name;
    int buildIndex = -1;
    std::vector<std::shared_ptr<GameObject>> roots;
    /// Roots that survive later scene changes.
    std::set<const GameObject*> persistent;
};

}  // namespace rc
