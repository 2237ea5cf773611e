#pragma once
// The input state of the frame behind platform/input.h. Events come from the window's SDL
// pump or are injected (replays, tests); beginFrame applies those that arrived since the
// last frame, so the game sees a state that changes only between frames.
//
// A Tap is a press in one frame and the release in the next, at the centre of the named
// active object: its interface rectangle, else its position seen by the main camera. Two
// frames, so that code polling "held" and code waiting for "down" or "up" all see it.

#include <deque>
#include <optional>
#include <vector>

#include "engine/input_event.h"
#include "engine/world_system.h"
#include "platform/input.h"

namespace rc {

class World;
class Window;

class InputSystem : public WorldSystem {
public:
    /// Joins `world`'s systems; `world` must outlive this. With `reportStartFocus` focus
    /// gained is reported once, at the first frame, as an app's window gets it. The newest
    /// input system is the one platform/input.h reads.
    explicit InputSystem(World& world, bool reportStartFocus = true);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The input system that platform/input.h reads; nullptr when there is none.
    static InputSystem* current();

    /// Reads the window's events at every frame from now on (pass nullptr to stop).
    /// `window` must outlive this or be detached first.
    void attachWindow(Window* window) { window_ = window; }
    /// Queues an event for the next frame. Clock events are the caller's, and are ignored.
    void inject(const InputEvent& event);
    /// Whether the window was asked to close (or the app to quit).
    bool quitRequested() const { return quitRequested_; }

    void beginFrame() override;

    // The frame's state, read through platform/input.h.
    bool button(int b) const { return b == 0 && primaryHeld_; }
    bool buttonDown(int b) const { return b == 0 && primaryDown_; }
    bool buttonUp(int b) const { return b == 0 && primaryUp_; }
    Vector2 pointer() const { return pointer_; }
    Vector2 pointerDelta() const { return pointer_ - previousPointer_; }
    const std::vector<Touch>& touches() const { return touches_; }
    /// The primary button's presses (true) and releases (false) of this frame, in order,
    /// with where they happened; several when a release and a press fell in one frame.
    struct Edge {
        bool down;
        Vector2 at;
    };
    const std::vector<Edge>& primaryEdges() const { return edges_; }
    bool backHeld() const { return backHeld_; }
    bool backDown() const { return backDown_; }
    bool backUp() const { return backUp_; }
    bool spaceDown() const { return spaceDown_; }

private:
    void clearEdges();
    void pumpWindow();
    void apply(const InputEvent& event);
    void applyPointer(const InputEvent& event, Vector2 at);
    void applyTouch(const InputEvent& event, Vector2 at);
    void applyKey(const InputEvent& event);
    void applyTap(const InputEvent& event);
    void releaseBack();

    World& world_;
    Window* window_ = nullptr;
    InputSystem* previous_ = nullptr;
    std::deque<InputEvent> pending_;
    std::vector<InputEvent> nextFrame_;
    bool focusReported_ = false;
    bool quitRequested_ = false;

    Vector2 pointer_{0};
    Vector2 previousPointer_{0};
    bool primaryHeld_ = false;
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    std::vector<Edge> edges_;
    // The finger that drives the primary pointer, as a phone's first touch does.
    std::optional<int> primaryFinger_;
    std::vector<Touch> touches_;
    bool backHeld_ = false;
    bool backDown_ = false;
    bool backUp_ = false;
    bool backReleasePending_ = false;
    bool spaceDown_ = false;
};

/// Where a Tap on the active object `name` lands, in screen points (y up); nullopt when no
/// active object has that name.
std::optional<Vector2> tapPoint(const std::string& name);

}  // namespace rc
