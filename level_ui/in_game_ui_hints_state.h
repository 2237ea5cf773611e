#pragma once
// The hints and tutorials of the level: the hint bulb, the helping hands, the shop guide and
// the texts of single levels. Part of InGameUI; its operations are in in_game_ui.cpp.

#include "platform/engine.h"

namespace rc {

/// What the hints show.
struct InGameUIHints {
    Ref<GameObject> shoothelphand;
    Ref<GameObject> StoreGuide;
};

}  // namespace rc
