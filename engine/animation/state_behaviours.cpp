/*
 * Holds one process-wide registry of state behaviour classes by name: add() fills it and throws on
 * a duplicate, find() returns nullptr for an unknown name.
 */
#include <map>
#include <stdexcept>

#include "platform/animation.h"

namespace rc {
namespace {

// Built on first call, so add() also works from static initialisers in other files.
std::map<std::string, StateBehaviourClass, std::less<>>& table() {
    static std::map<std::string, StateBehaviourClass, std::less<>> classes;
    return classes;
}

}  // namespace

const StateFieldInfo* StateBehaviourClass::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

void StateBehaviours::add(StateBehaviourClass info) {
    // Copied before info is moved from; the error text still needs it.
    const std::string name = info.name;
    if (!table().emplace(name, std::move(info)).second)
        throw std::logic_error("state behaviour class registered twice: " + name);
}

const StateBehaviourClass* StateBehaviours::find(std::string_view name) {
    const auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

}  // namespace rc
