#include "weapon/characte_move.h"

namespace rc {
namespace {

const bool registered =
    registerClass<CharacteMove>("CharacteMove", [](ClassBuilder<CharacteMove>& c) {
        c.field("walkableCharacter", &CharacteMove::walkableCharacter);
    });

}  // namespace

}  // namespace rc
