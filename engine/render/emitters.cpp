/*
 * Maps behaviour classes to their emitter functions through one table built on first use, so that
 * emitters can be added during start-up in any order.
 */
#include "engine/render/emitters.h"

#include <map>

namespace rc {

namespace {
std::map<std::type_index, Emitter>& table() {
    static std::map<std::type_index, Emitter> emitters;
    return emitters;
}
}  // namespace

bool addEmitter(std::type_index type, Emitter emitter) {
    table()[type] = emitter;
    return true;
}

Emitter emitterFor(const Behaviour& b) {
    // Looks for the exact class, so one derived from a class with an emitter needs an entry of its
    // own.
    const auto it = table().find(typeid(b));
    return it == table().end() ? nullptr : it->second;
}

}  // namespace rc
