/*
 * Starts one routine that activates its object 3 seconds after the start and deactivates it at 6.
 */
#include "level_ui/hint.h"

namespace rc {
namespace {

const bool registered = registerClass<Hint>("Hint", [](ClassBuilder<Hint>&) {});

}  // namespace

void Hint::start() {
    startRoutine(ShowandHideHint());
}

Routine Hint::ShowandHideHint() {
    co_await WaitForSeconds{3};
    gameObject().setActive(true);
    co_await WaitForSeconds{3};
    gameObject().setActive(false);
}

}  // namespace rc
