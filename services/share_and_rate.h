#pragma once
// A share button that offers a subject and a link through the device's share chooser, when
// the device is online.

#include <string>

#include "platform/engine.h"

namespace rc {

class ShareAndRate : public Behaviour {
public:
    std::string subject;
    /// The text shared: a link to the game.
    std::string URL;

    /// Online, shares `subject` and `URL` through a chooser at the end of the frame;
    /// offline, nothing.
    void OnAndroidTextSharingClick();

private:
    Routine shareAtEndOfFrame();
};

}  // namespace rc
