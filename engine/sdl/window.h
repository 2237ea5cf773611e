#pragma once
// The game's window: resizable, placed as asked (engine/sdl/window_placement.h), with an
// accelerated renderer drawing at the screen's own pixel size. Its events become
// InputEvents in screen points of the reference layout.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input_event.h"
#include "engine/render/letterbox.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/window_placement.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace rc {

class Window {
public:
    /// Opens the window at `placement` (size in desktop units, centred when it has no
    /// place); throws std::runtime_error with SDL's reason when there is no display.
    explicit Window(const std::string& title, const WindowPlacement& placement = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drains SDL's queue: pointer, finger, back-key and focus events, in order. F11 toggles
    /// fullscreen here, F3 the frame-rate overlay, and a close request is remembered.
    std::vector<InputEvent> pollEvents();
    bool closeRequested() const { return closeRequested_; }
    /// Whether the player asked for the frame-rate overlay (F3 switches it).
    bool frameRateShown() const { return frameRateShown_; }
    void toggleFullscreen();
    /// The window's size and place as the player left them; while fullscreen, the size and
    /// place it returns to.
    WindowPlacement placement() const;
    /// The usable area of the first display (without task bars); nullopt without a display.
    static std::optional<DesktopArea> usableDesktop();

    SDL_Renderer* renderer() const { return renderer_; }
    /// The drawable size in pixels and where the reference screen sits in it.
    Letterbox letterbox() const;

private:
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);
    void translateFinger(const SDL_Event& event, std::vector<InputEvent>& out);
    int fingerIndex(long long sdlFinger, bool release);

    SdlSession session_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    /// The windowed size and place, kept while fullscreen.
    WindowPlacement windowed_;
    bool closeRequested_ = false;
    bool frameRateShown_ = false;
    std::vector<long long> fingers_;
};

}  // namespace rc
