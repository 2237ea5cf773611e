/*
 * Passes a behaviour's delayed calls, routines and enabled switch on to the current World, which
 * holds them under this behaviour. Operations are named by text and looked up in the class's
 * reflection data, so invoke() needs a behaviour whose class is registered.
 */
#include "platform/engine/behaviour.h"

#include <stdexcept>

#include "engine/engine_access.h"
#include "engine/world.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace rc {

const ClassInfo& Behaviour::classInfo() const {
    if (!class_) throw std::logic_error("behaviour of an unregistered class");
    return *class_;
}

void Behaviour::setEnabled(bool enabled) {
    // In a scene the World makes the change; outside one there is just the flag to set.
    if (owner_ && EngineAccess::inScene(*owner_)) {
        World::current().setEnabled(*this, enabled);
        return;
    }
    enabled_ = enabled;
}

void Behaviour::invoke(std::string_view operation, float delay) {
    const OperationInfo* op = classInfo().operation(operation);
    if (!op || op->arg != ArgKind::None) {
        log::error(classInfo().name + " has no operation '" + std::string(operation) +
                   "' without argument to call later");
        return;
    }
    auto& world = World::current();
    // A negative delay counts as 0: at time 12.5, delays of -1 and 0 both fall due at 12.5.
    const double due = world.clock().time + std::max(0.0f, delay);
    world.delayedCalls().schedule(*this, *op, due, world.clock().frame);
}

void Behaviour::cancelInvoke(std::string_view operation) {
    World::current().delayedCalls().cancel(*this, operation);
}

void Behaviour::cancelInvoke() {
    World::current().delayedCalls().cancelAll(*this);
}

bool Behaviour::isInvoking(std::string_view operation) const {
    return World::current().delayedCalls().pending(*this, operation);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    // A refused routine is dropped unrun and the caller gets an empty handle.
    if (!isActiveAndEnabled() || destroyed_) {
        log::error("startRoutine: '" + name() + "' is inactive; the routine does not run");
        return {};
    }
    auto& world = World::current();
    return world.routines().start(*this, std::move(routine), world.clock().frame);
}

void Behaviour::stopRoutine(RoutineHandle handle) {
    World::current().routines().stop(*this, handle);
}

void Behaviour::stopAllRoutines() {
    World::current().routines().stopAll(*this);
}

}  // namespace rc
