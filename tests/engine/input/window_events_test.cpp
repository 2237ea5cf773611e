/*
 * Pushes raw SDL events into SDL's queue and checks what Window::pollEvents makes of them. Mouse
 * and finger positions become points on the reference screen inside the bars, keys and focus
 * changes become input events, and a quit raises closeRequested without adding an event.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/window.h"
#include "tests/kit/scoped_env.h"

namespace rc {
namespace {

// A real window; with the dummy video driver set, no display is needed.
std::unique_ptr<Window> dummyWindow(int width, int height) {
    WindowPlacement size;
    size.width = width;
    size.height = height;
    // A failure to create the window becomes a null pointer, so the test can skip on a machine
    // without a usable driver.
    try {
        return std::make_unique<Window>("test", size);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

TEST(WindowEvents, BecomeInputEventsInReferencePoints) {
    // 1920x720 is wider than 16:9: the screen is 1280 pixels wide with 320-pixel bars.
    const test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy", false);
    // The driver variable has to be set before this, because SDL reads it when video starts. The
    // window is also destroyed before the variable is restored.
    auto window = dummyWindow(1920, 720);
    if (!window) GTEST_SKIP() << "no SDL video driver";
    // Empties the queue of events that creating the window may have left, which would upset the
    // count below.
    window->pollEvents();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Window x 960 less the 320-pixel bar is 640 on the reference screen.
    down.button.x = 320 + 640;
    down.button.y = 180;
    push(down);
    SDL_Event copy = down;
    // SDL also makes mouse events out of touches and marks them with this id. They must be
    // dropped, or one touch would count twice.
    copy.button.which = SDL_TOUCH_MOUSEID;
    push(copy);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    push(finger);
    push(key(SDLK_AC_BACK));
    push(key(SDLK_ESCAPE));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    const auto events = window->pollEvents();
    // Seven events were pushed; the touch-made mouse copy and the quit add none.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Down);
    EXPECT_FLOAT_EQ(events[0].x, 640);
    EXPECT_FLOAT_EQ(events[0].y, 180);
    EXPECT_EQ(events[0].finger, -1);
    // SDL's finger id is an arbitrary number and becomes a small index, while -1 stands for the
    // mouse. Finger positions are fractions of the window: 0.5 * 1920 - 320 = 640.
    EXPECT_EQ(events[1].finger, 0);
    EXPECT_FLOAT_EQ(events[1].x, 640);
    EXPECT_FLOAT_EQ(events[1].y, 360);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Key);
    // Escape is reported as the back key.
    EXPECT_EQ(events[3].key, InputEvent::Key::Back);
    EXPECT_EQ(events[4].kind, InputEvent::Kind::Focus);
    EXPECT_FALSE(events[4].focused);
    EXPECT_TRUE(window->closeRequested());
}

}  // namespace
}  // namespace rc
