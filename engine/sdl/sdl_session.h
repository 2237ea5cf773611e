#pragma once
// SDL, SDL_ttf and SDL_image stay initialised while any session object lives; windows and
// offscreen renderers each hold one.

namespace rc {

class SdlSession {
public:
    /// Initialises the libraries on first use; throws std::runtime_error with SDL's reason
    /// when that fails.
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace rc
