/*
 * Keeps one process-wide set of tables of behaviour classes, searched by name or by type and
 * listed in the order of registration, and runs operations by name on behaviours. A bound call
 * list resolves its target object and component at the moment it is invoked, then goes through the
 * same named call, which checks the operation and its argument before running it through the
 * guard. The searches at the end look in the current world and pass over objects that are inactive
 * in the hierarchy.
 */
#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/guarded_call.h"
#include "engine/world.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace rc {
namespace {

// byName owns the records. The other two hold plain pointers to them, which stay valid because
// each record has its own heap allocation and none is removed here.
struct Tables {
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName;
    std::map<std::type_index, const ClassInfo*> byType;
    std::vector<const ClassInfo*> ordered;
};

Tables& tables() {
    // Built on first use, so a class registered while another source file's globals are being
    // initialised finds the tables ready.
    static Tables t;
    return t;
}

// The types must match exactly: an int is not converted for a Float operation, and an operation
// without an argument takes only monostate.
bool argFits(ArgKind kind, const OpArg& arg) {
    switch (kind) {
        case ArgKind::None:
            return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Int:
            return std::holds_alternative<int>(arg);
        case ArgKind::Float:
            return std::holds_alternative<float>(arg);
        case ArgKind::Bool:
            return std::holds_alternative<bool>(arg);
        case ArgKind::String:
            return std::holds_alternative<std::string>(arg);
    }
    return false;
}

}  // namespace

const FieldInfo* ClassInfo::field(std::string_view n) const {
    const auto it =
        std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == n; });
    return it == fields.end() ? nullptr : &*it;
}

const OperationInfo* ClassInfo::operation(std::string_view n) const {
    const auto it = std::find_if(operations.begin(), operations.end(),
                                 [&](const auto& o) { return o.name == n; });
    return it == operations.end() ? nullptr : &*it;
}

namespace Registry {

void add(ClassInfo info) {
    auto& t = tables();
    // Checked before anything is stored, so a duplicate name leaves the tables as they were.
    if (t.byName.contains(info.name))
        throw std::logic_error("behaviour class registered twice: " + info.name);
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    // Taken before the owner moves into byName; moving a unique_ptr does not change the address it
    // holds.
    const ClassInfo* raw = owned.get();
    t.byType[raw->type] = raw;
    t.ordered.push_back(raw);
    t.byName.emplace(raw->name, std::move(owned));
}

const ClassInfo* find(std::string_view name) {
    const auto& t = tables();
    const auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const ClassInfo* find(std::type_index type) {
    const auto& t = tables();
    const auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const std::vector<const ClassInfo*>& classes() {
    return tables().ordered;
}

void resetAllStatics() {
    for (const auto* c : tables().ordered)
        if (c->resetStatics) c->resetStatics();
    resetRunStatics();
}

void resetRunStatics() {
    for (const auto* c : tables().ordered)
        if (c->resetRunStatics) c->resetRunStatics();
}

// False means that the operation is unknown or the argument does not fit. True means that the call
// went through guardedCall, whose outcome is not passed on.
bool call(Behaviour& target, std::string_view operation, const OpArg& arg) {
    const ClassInfo& info = target.classInfo();
    const OperationInfo* op = info.operation(operation);
    if (!op) {
        log::error(info.name + " has no operation '" + std::string(operation) + "'");
        return false;
    }
    if (!argFits(op->arg, arg)) {
        log::error(info.name + "." + op->name + ": the argument does not fit the operation");
        return false;
    }
    guardedCall(target, op->name.c_str(), [&] { op->call(target, arg); });
    return true;
}

}  // namespace Registry

void CallList::invoke() const {
    for (const auto& c : calls) {
        GameObject* target = c.target.get();
        // A target that resolves to null is skipped without a message, while a missing component
        // is logged; in both cases the calls after it still run.
        if (!target) continue;
        Behaviour* behaviour = target->getComponent(c.className);
        if (!behaviour) {
            log::error("bound call: '" + target->name() + "' has no " + c.className);
            continue;
        }
        Registry::call(*behaviour, c.operation, c.arg);
    }
}

namespace detail {

Behaviour* findBehaviour(BehaviourMatch match) {
    for (Behaviour* b : World::current().behavioursMatching(match))
        if (b->gameObject().activeInHierarchy()) return b;
    return nullptr;
}

std::vector<Behaviour*> findBehaviours(BehaviourMatch match) {
    std::vector<Behaviour*> found;
    for (Behaviour* b : World::current().behavioursMatching(match))
        if (b->gameObject().activeInHierarchy()) found.push_back(b);
    return found;
}

}  // namespace detail
}  // namespace rc
