#pragma once
// Share buttons that share a link straight to the share sheet, one of them with a coin
// bonus, and the level jumps offered a few seconds after a share.

#include <string>

#include "platform/engine.h"

namespace rc {

class ShareNetwork : public Behaviour {
public:
    /// The text shared.
    std::string link;
    /// Not used.
    std::string subject;
    /// Build index of the first level jump; the others are 15 and 30 scenes further on.
    int num = 0;

    /// Pays 200 coins, then shares `link`.
    void shareText();
    void shareText1();
    void shareText2();
    /// Each schedules its level jump 4 s later.
    void level();
    void level1();
    void level2();
    /// Load the level `num`, `num` + 15 or `num` + 30, with the "crossButton" event when the
    /// level is one that can be loaded.
    void LevelNumber();
    void LevelNumber1();
    void LevelNumber2();

private:
    void jump(int scenesOn) const;
};

}  // namespace rc
