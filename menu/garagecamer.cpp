/*
 * Registers the gun camera by name, taking its described members from `OrbitCamera`.
 */
#include "menu/garagecamer.h"

#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<garagecamer>(
    "garagecamer", [](ClassBuilder<garagecamer>& c) { OrbitCamera::describe(c); });

}  // namespace
}  // namespace rc
