#pragma once
// Visiting the reference slots of registered fields.

#include <functional>

#include "platform/engine/reflection.h"

namespace rc {

/// Calls `visit` with every reference slot (object, component, bound-call target) in
/// every registered field of `behaviour`.
void forEachReference(Behaviour& behaviour, const std::function<void(RefBase&)>& visit);

}  // namespace rc
