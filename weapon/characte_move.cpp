#include "weapon/characte_move.h"

namespace rc {
namespace {

const bool registered = registerClass<CharacteMove>(
    "CharacteMove", [](ClassBuilder<CharacteMove>& c) { RC_FIELDS(c, walkableCharacter); });

}  // namespace

}  // namespace rc
