/*
 * Offers the move to the next scene as a registered operation, ignoring its result.
 */
#include "level/loading.h"

#include "level/start_up_scenes.h"

namespace rc {
namespace {

const bool registered = registerClass<Loading>(
    "Loading", [](ClassBuilder<Loading>& c) { RC_OPERATIONS(c, LoadLevel); });

}  // namespace

void Loading::LoadLevel() {
    scenes::loadAfterThis();
}

}  // namespace rc
