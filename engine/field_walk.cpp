/*
 * Walks a behaviour's registered fields and hands over each reference as a mutable slot, so a
 * visitor can redirect it in place. forEachReference picks the fields and steps through arrays;
 * visitElement opens a single value.
 */
#include "engine/field_walk.h"

namespace rc {
namespace {

void visitElement(const FieldInfo& f, void* element, const std::function<void(RefBase&)>& visit) {
    switch (f.kind) {
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            visit(*static_cast<RefBase*>(element));
            break;
        case FieldKind::Calls:
            for (auto& c : static_cast<CallList*>(element)->calls) visit(c.target);
            break;
        default:
            break;
    }
}

// Must list the same kinds as the switch in visitElement: a kind missing here is skipped before
// the switch sees it.
bool holdsReferences(FieldKind kind) {
    return kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef ||
           kind == FieldKind::Calls;
}

}  // namespace

void forEachReference(Behaviour& behaviour, const std::function<void(RefBase&)>& visit) {
    for (const auto& f : behaviour.classInfo().fields) {
        if (!holdsReferences(f.kind)) continue;
        void* value = f.address(behaviour);
        if (!f.array) {
            visitElement(f, value, visit);
            continue;
        }
        for (std::size_t i = 0; i < f.count(value); ++i)
            visitElement(f, f.element(value, i), visit);
    }
}

}  // namespace rc
