#pragma once
// Calls into behaviours never take the engine down: an exception thrown by a
// behaviour is logged with its class and the call, and the frame goes on.

#include <exception>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace rc {

template <class F>
void guardedCall(const Behaviour& target, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error(target.classInfo().name + "." + what + " on '" + target.name() +
                   "': " + e.what());
    }
}

/// Runs `call` for code that is not a behaviour's (reports of the ad network, say): an
/// exception is logged as "<context>: <reason>" and goes no further.
template <class F>
void guardedRun(const char* context, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error(std::string(context) + ": " + e.what());
    } catch (...) {
        log::error(std::string(context) + ": unknown failure");
    }
}

}  // namespace rc
