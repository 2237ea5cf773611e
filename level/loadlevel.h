#pragma once
// A loader that moves on to the next scene four seconds after its scene starts: always in
// the start-up scenes, elsewhere only until the player has once started a level from the
// menu.

#include "platform/engine.h"

namespace rc {

class loadlevel : public Behaviour {
public:
    void start() override;
    void LoadNextLevel();
};

}  // namespace rc
