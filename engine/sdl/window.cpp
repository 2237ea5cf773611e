/*
 * Owns the SDL window and renderer and turns SDL's event queue into the game's input events.
 * pollEvents() feeds each event to translate(), which handles window keys and close requests
 * itself and converts pointer positions from window units to pixels, then through the letterbox to
 * screen points. Touches take a separate path that also maps SDL's finger ids to small indices.
 * The windowed size and place are remembered across fullscreen so that they can be restored and
 * saved.
 */
#include "engine/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/rendering/screen.h"

namespace rc {

namespace {

InputEvent keyEvent(InputEvent::Key key) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    return e;
}

InputEvent focusEvent(bool focused) {
    InputEvent e;
    e.kind = InputEvent::Kind::Focus;
    e.focused = focused;
    return e;
}

}  // namespace

Window::Window(const std::string& title, const WindowPlacement& placement) {
    // The session starts only SDL's events, so video is started here. SDL counts these starts, and
    // each needs its own SDL_QuitSubSystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    const int x = placement.x.value_or(SDL_WINDOWPOS_CENTERED);
    const int y = placement.y.value_or(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(title.c_str(), x, y, placement.width, placement.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // -1 lets SDL pick the first driver that supports the flags; presenting then waits for the
    // display's refresh.
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        // Copied before the clean-up, whose SDL calls may replace the message. The clean-up is
        // done by hand because the destructor does not run when a constructor throws.
        const std::string reason = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + reason);
    }
    windowed_ = placement;
    windowed_.fullscreen = false;
    // The window is created windowed and then switched, so leaving fullscreen has a size and place
    // to return to.
    if (placement.fullscreen) toggleFullscreen();
}

std::optional<DesktopArea> Window::usableDesktop() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
    SDL_Rect usable{};
    const bool known = SDL_GetNumVideoDisplays() > 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0;
    // Balances the start above on success and failure alike; a window that is already open keeps
    // its own count, so video stays up for it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known || usable.w <= 0 || usable.h <= 0) return std::nullopt;
    return DesktopArea{usable.x, usable.y, usable.w, usable.h};
}

WindowPlacement Window::placement() const {
    WindowPlacement p = windowed_;
    // While fullscreen, SDL would report the size of the whole display, so the remembered values
    // are used instead.
    if (!fullscreen_) {
        int x = 0, y = 0;
        SDL_GetWindowSize(window_, &p.width, &p.height);
        SDL_GetWindowPosition(window_, &x, &y);
        p.x = x;
        p.y = y;
    }
    p.fullscreen = fullscreen_;
    return p;
}

Window::~Window() {
    // The renderer goes before its window and video last; session_ is destroyed after this body,
    // so SDL is still up here.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<InputEvent> Window::pollEvents() {
    std::vector<InputEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, out);
    return out;
}

void Window::toggleFullscreen() {
    if (!fullscreen_) {
        // Must come before the flag flips, since placement() reads the live size only while
        // windowed.
        windowed_ = placement();
        windowed_.fullscreen = false;
    }
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Letterbox Window::letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // At least one pixel a side, so the fit never works with a zero size.
    return Letterbox::fit(std::max(w, 1), std::max(h, 1));
}

void Window::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    // Mouse coordinates are in window units, which differ from pixels on high-density screens.
    const auto pointerEvent = [&](InputEvent::Kind kind, int x, int y) {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        // On a screen with two pixels per unit, a window 1280 wide has 2560 pixels, so x = 100
        // becomes 100 * 2560 / 1280 = 200.
        const Vector2 pixel{static_cast<float>(x * pw) / static_cast<float>(std::max(ww, 1)),
                            static_cast<float>(y * ph) / static_cast<float>(std::max(wh, 1))};
        const Vector2 p = letterbox().toPoints(pixel);
        InputEvent e;
        e.kind = kind;
        e.x = p.x;
        // Turns the vertical axis over: SDL counts y down from the top, the game up from the
        // bottom.
        e.y = Screen::height() - p.y;
        out.push_back(e);
    };
    switch (event.type) {
        case SDL_QUIT:
            // Only remembered; the window stays open until its owner reads closeRequested() and
            // acts on it.
            closeRequested_ = true;
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            pointerEvent(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::Down : InputEvent::Kind::Up,
                event.button.x, event.button.y);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            pointerEvent(InputEvent::Kind::Move, event.motion.x, event.motion.y);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(event, out);
            return;
        case SDL_KEYDOWN:
            // A held key repeats, which would flip fullscreen or the overlay back and forth.
            if (event.key.repeat) return;
            if (event.key.keysym.sym == SDLK_F11) toggleFullscreen();
            if (event.key.keysym.sym == SDLK_F3) frameRateShown_ = !frameRateShown_;
            // SDLK_AC_BACK is the back button on Android; both keys give the same event.
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                out.push_back(keyEvent(InputEvent::Key::Back));
            if (event.key.keysym.sym == SDLK_SPACE) out.push_back(keyEvent(InputEvent::Key::Space));
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                out.push_back(focusEvent(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED));
            return;
        default:
            return;
    }
}

void Window::translateFinger(const SDL_Event& event, std::vector<InputEvent>& out) {
    int pw = 1, ph = 1;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Finger positions come as fractions of the window from 0 to 1, so they scale straight to
    // pixels: 0.5 of 2560 is 1280.
    const Vector2 p = letterbox().toPoints(
        {event.tfinger.x * static_cast<float>(pw), event.tfinger.y * static_cast<float>(ph)});
    InputEvent e;
    e.kind = event.type == SDL_FINGERDOWN ? InputEvent::Kind::Down
             : event.type == SDL_FINGERUP ? InputEvent::Kind::Up
                                          : InputEvent::Kind::Move;
    e.x = p.x;
    e.y = Screen::height() - p.y;
    e.finger = fingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERUP);
    // A release of a finger that holds no index gives -1 and is dropped.
    if (e.finger >= 0) out.push_back(e);
}

// Gives a finger the lowest free index and keeps it until release; -1 in fingers_ marks a free
// place. If A and B hold 0 and 1 and A lifts, the next finger C gets 0 while B stays 1. Places are
// never erased, because that would shift the indices of fingers still down.
int Window::fingerIndex(long long sdlFinger, bool release) {
    // SDL's finger ids are large and arbitrary; the game counts fingers from 0.
    auto it = std::find(fingers_.begin(), fingers_.end(), sdlFinger);
    if (it == fingers_.end()) {
        if (release) return -1;
        it = std::find(fingers_.begin(), fingers_.end(), -1LL);
        if (it == fingers_.end())
            it = fingers_.insert(fingers_.end(), sdlFinger);
        else
            *it = sdlFinger;
    }
    const int index = static_cast<int>(it - fingers_.begin());
    // Freed only after the index is worked out, so the release event still carries the finger's
    // own number.
    if (release) *it = -1;
    return index;
}

}  // namespace rc
