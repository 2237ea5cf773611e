/*
 * Turns queued input events into the state the game reads for one frame. Injected and window
 * events gather in pending_; beginFrame clears the last frame's edges, puts owed releases at the
 * front and applies the queue in order. Each kind of event has its handler, and the primary
 * finger's touches also drive the pointer. The functions in namespace Input read the newest system
 * and answer with neutral values when there is none.
 */
#include "engine/input/input_system.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/device/device_control.h"
#include "engine/sdl/window.h"
#include "engine/world.h"
#include "platform/engine/log.h"
#include "platform/rendering/screen.h"

namespace rc {

namespace {

InputSystem*& currentSystem() {
    static InputSystem* system = nullptr;
    return system;
}

// Events carry y down, like every window system; the game's screen has y up like its world.
Vector2 gamePoint(const InputEvent& e) {
    // At a height of 720, an event at y 100 becomes 620.
    return {e.x, Screen::height() - e.y};
}

constexpr float axisPerPoint = 0.1f;

}  // namespace

InputSystem::InputSystem(World& world, bool reportStartFocus)
    : world_(world), previous_(currentSystem()), focusReported_(!reportStartFocus) {
    currentSystem() = this;
    world_.addSystem(*this);
}

InputSystem::~InputSystem() {
    world_.removeSystem(*this);
    // Gives the place back to the system that was current before, so nested systems must be
    // destroyed newest first.
    currentSystem() = previous_;
}

InputSystem* InputSystem::current() {
    return currentSystem();
}

void InputSystem::inject(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Clock || event.kind == InputEvent::Kind::Wait) return;
    pending_.push_back(event);
}

void InputSystem::beginFrame() {
    if (!focusReported_) {
        focusReported_ = true;
        world_.queueFocus(true);
    }
    // Has to run before any release or event is applied, since it would wipe the edges they set.
    clearEdges();
    // Releases owed from the last frame come before anything that arrived since.
    pending_.insert(pending_.begin(), nextFrame_.begin(), nextFrame_.end());
    nextFrame_.clear();
    // Follows clearEdges, which would erase backUp_, and precedes the queue, so a new Back press
    // in this frame leaves the key held with both its up and down edges set.
    if (backReleasePending_) releaseBack();
    pumpWindow();
    // The loop ends because a Tap puts its release into nextFrame_, not back into this queue.
    while (!pending_.empty()) {
        const InputEvent e = pending_.front();
        pending_.pop_front();
        apply(e);
    }
}

void InputSystem::clearEdges() {
    // Saved before the frame's events, so pointerDelta covers all the movement of the frame.
    previousPointer_ = pointer_;
    primaryDown_ = primaryUp_ = backDown_ = backUp_ = spaceDown_ = false;
    edges_.clear();
    // Fingers that went up last frame are gone; the others stand still until they move.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{0};
    }
}

void InputSystem::releaseBack() {
    backReleasePending_ = false;
    backHeld_ = false;
    backUp_ = true;
}

void InputSystem::pumpWindow() {
    if (!window_) return;
    // Window events go behind those already injected, which are therefore applied first.
    for (const auto& e : window_->pollEvents()) pending_.push_back(e);
    if (window_->closeRequested()) quitRequested_ = true;
}

void InputSystem::apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Move:
        case InputEvent::Kind::Up:
            if (e.finger >= 0)
                applyTouch(e, gamePoint(e));
            else
                applyPointer(e, gamePoint(e));
            return;
        case InputEvent::Kind::Tap:
            applyTap(e);
            return;
        case InputEvent::Kind::Key:
            applyKey(e);
            return;
        case InputEvent::Kind::Focus:
            world_.queueFocus(e.focused);
            return;
        case InputEvent::Kind::Clock:
        case InputEvent::Kind::Wait:
            return;
    }
}

// The position follows every event, but a Down while held or an Up while not held makes no edge,
// so presses and releases in edges_ alternate.
void InputSystem::applyPointer(const InputEvent& e, Vector2 at) {
    pointer_ = at;
    if (e.kind == InputEvent::Kind::Down && !primaryHeld_) {
        primaryHeld_ = primaryDown_ = true;
        edges_.push_back({true, at});
    } else if (e.kind == InputEvent::Kind::Up && primaryHeld_) {
        primaryHeld_ = false;
        primaryUp_ = true;
        edges_.push_back({false, at});
    }
}

void InputSystem::applyTouch(const InputEvent& e, Vector2 at) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.finger; });
    if (e.kind == InputEvent::Kind::Down) {
        if (it != touches_.end()) return;
        touches_.push_back({e.finger, at, Vector2{0}, TouchPhase::Began});
        // The role is taken only on a Down, and only while neither another finger nor the mouse
        // holds the pointer. When the primary finger lifts, a second finger already down does not
        // inherit it.
        if (!primaryFinger_ && !primaryHeld_) primaryFinger_ = e.finger;
    } else {
        if (it == touches_.end() || it->phase == TouchPhase::Ended) return;
        // Adds up over the frame: moves of 5 and 3 points give a delta of 8.
        it->deltaPosition += at - it->position;
        it->position = at;
        // A touch stays Began for its whole first frame even if it moves, but an Up in that frame
        // makes it Ended.
        if (e.kind == InputEvent::Kind::Up)
            it->phase = TouchPhase::Ended;
        else if (it->phase != TouchPhase::Began)
            it->phase = TouchPhase::Moved;
    }
    // An empty primaryFinger_ also compares unequal, so other fingers never reach the pointer.
    if (primaryFinger_ != e.finger) return;
    if (e.kind == InputEvent::Kind::Up) primaryFinger_.reset();
    applyPointer(e, at);
}

void InputSystem::applyKey(const InputEvent& e) {
    if (e.key == InputEvent::Key::F11) {
        if (window_) window_->toggleFullscreen();
        return;
    }
    if (e.key == InputEvent::Key::Space) {
        // Space has a down edge only, with no held state or release; the next clearEdges resets
        // it.
        spaceDown_ = true;
        return;
    }
    // A key event is a press; its release is the next frame's, like a tap.
    backHeld_ = backDown_ = true;
    backReleasePending_ = true;
}

void InputSystem::applyTap(const InputEvent& e) {
    const auto at = tapPoint(e.target);
    if (!at) {
        log::error("tap: no active object named '" + e.target + "'");
        return;
    }
    // Copying the event keeps its finger, so a tap with finger 0 acts as a touch and one with -1
    // as the mouse.
    InputEvent press = e;
    press.kind = InputEvent::Kind::Down;
    press.x = at->x;
    // tapPoint answers with y up while events carry y down; gamePoint flips it back when the press
    // is applied, so 620 goes in as 100 and arrives as 620.
    press.y = Screen::height() - at->y;
    InputEvent release = press;
    release.kind = InputEvent::Kind::Up;
    apply(press);
    nextFrame_.push_back(release);
}

namespace Input {

namespace {
const InputSystem* system() {
    return InputSystem::current();
}
}  // namespace

bool getMouseButton(int button) {
    return system() && system()->button(button);
}
bool getMouseButtonDown(int button) {
    return system() && system()->buttonDown(button);
}
bool getMouseButtonUp(int button) {
    return system() && system()->buttonUp(button);
}
Vector2 mousePosition() {
    return system() ? system()->pointer() : Vector2{0};
}
Vector2 mouseDelta() {
    return system() ? system()->pointerDelta() : Vector2{0};
}

float getAxis(std::string_view name) {
    // A move of 30 points to the right gives 3. Names other than these two give 0.
    if (name == "Mouse X") return mouseDelta().x * axisPerPoint;
    if (name == "Mouse Y") return mouseDelta().y * axisPerPoint;
    return 0;
}

int touchCount() {
    return system() ? static_cast<int>(system()->touches().size()) : 0;
}

Touch getTouch(int index) {
    // Without a system touchCount is 0, so each index throws here and the access below has a
    // system to read.
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::getTouch(" + std::to_string(index) +
                                "): " + std::to_string(touchCount()) + " touches");
    return system()->touches()[static_cast<std::size_t>(index)];
}

bool backKey() {
    return system() && system()->backHeld();
}
bool backKeyDown() {
    return system() && system()->backDown();
}
bool backKeyUp() {
    return system() && system()->backUp();
}
bool spaceKeyDown() {
    return system() && system()->spaceDown();
}
bool gyroscopeAvailable() {
    return false;
}
// Headless there is no screen to touch, whatever the machine has; SDL knows its touch
// devices only once the window has started video.
bool touchScreenAvailable() {
    return DeviceControl::windowed() && SDL_GetNumTouchDevices() > 0;
}

}  // namespace Input

}  // namespace rc
