#include "engine/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace rc {

namespace {
int sessions = 0;
}  // namespace

SdlSession::SdlSession() {
    if (sessions++ > 0) return;
    // Headless machines have no display or sound device; the window asks for video itself.
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        --sessions;
        throw std::runtime_error(std::string("SDL start-up failed: ") + SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
}

SdlSession::~SdlSession() {
    if (--sessions > 0) return;
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace rc
