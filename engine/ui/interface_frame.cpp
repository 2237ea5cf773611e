#include "engine/ui/interface_frame.h"

#include <algorithm>

#include "platform/rendering/screen.h"
#include "platform/ui/canvas.h"

namespace rc {

namespace {

// The tall layout's smallest frame: the widest centred panel and the top bar's two rows
// fit 960 points across; the completion panel with the video deal below it fits 1320 high.
constexpr Vector2 tallMinimum{960, 1320};

struct Fit {
    float scale;
    Vector2 size;
};

// The extent of `target` pixels at `scale`, but never under `minimum`. A target of the
// minimum's shape gets the minimum itself, whatever the division rounds to.
float atLeast(float minimum, float target, float scale) {
    const float extent = target / scale;
    return extent < minimum * (1 + 1e-5f) ? minimum : extent;
}

// The largest scale at which a frame of at least `minimum` points fills `target`; the axis
// that binds gets its minimum exactly, so that a 16:9 target gives 1280x720.
Fit fitAtLeast(Vector2 target, Vector2 minimum) {
    const Vector2 ratio = target / minimum;
    if (ratio.x <= ratio.y) return {ratio.x, {minimum.x, atLeast(minimum.y, target.y, ratio.x)}};
    return {ratio.y, {atLeast(minimum.x, target.x, ratio.y), minimum.y}};
}

// Playfield screen points to interface points: both are y up and uniformly scaled, so the
// map is a scale and a shift. Written as such, a frame equal to the screen maps every point
// to itself exactly.
struct ScreenMap {
    float k;
    Vector2 origin;
};

ScreenMap screenMap(const InterfaceFrame& f) {
    const float k = f.playfield.scale / f.scale;
    const Vector2 shift = (f.playfield.offset - f.offset) / f.scale;
    return {k, {shift.x, f.size.y - Screen::height() * k - shift.y}};
}

// The target being drawn, seen by both kinds of canvas.
struct Frames {
    InterfaceFrame interface;
    InterfaceFrame playfield;
};

Frames& currentFrames() {
    static Frames frames{InterfaceFrame::fit(1280, 720), InterfaceFrame::ofPlayfield(1280, 720)};
    return frames;
}

}  // namespace

InterfaceFrame InterfaceFrame::fit(int width, int height) {
    const Vector2 target{static_cast<float>(width), static_cast<float>(height)};
    const Fit wide = fitAtLeast(target, {Screen::width(), Screen::height()});
    const Fit tall = fitAtLeast(target, tallMinimum);
    // Ties go to the wide layout: the one the game was drawn for.
    const Fit& chosen = tall.scale > wide.scale ? tall : wide;
    InterfaceFrame frame;
    frame.scale = chosen.scale;
    frame.size = chosen.size;
    // The letterbox's own formula, so that a frame equal to the screen sits where it does.
    frame.offset = (target - frame.size * frame.scale) / 2.0f;
    frame.playfield = Letterbox::fit(width, height);
    return frame;
}

InterfaceFrame InterfaceFrame::ofPlayfield(int width, int height) {
    InterfaceFrame frame;
    frame.playfield = Letterbox::fit(width, height);
    frame.scale = frame.playfield.scale;
    frame.size = {Screen::width(), Screen::height()};
    frame.offset = frame.playfield.offset;
    return frame;
}

const InterfaceFrame& InterfaceFrame::current() {
    return currentFrames().interface;
}

const InterfaceFrame& InterfaceFrame::currentPlayfield() {
    return currentFrames().playfield;
}

const InterfaceFrame& InterfaceFrame::of(const GameObject& element) {
    const auto* canvas = element.getComponentInParent<Canvas>();
    return canvas && canvas->followsPlayfield ? currentPlayfield() : current();
}

void InterfaceFrame::useTarget(int width, int height) {
    currentFrames() = {fit(width, height), ofPlayfield(width, height)};
}

void InterfaceFrame::reset() {
    useTarget(1280, 720);
}

bool InterfaceFrame::narrow() const {
    return size.x < Screen::width();
}

Vector2 InterfaceFrame::toPoints(Vector2 pixel) const {
    const Vector2 p = (pixel - offset) / scale;
    return {p.x, size.y - p.y};
}

Vector2 InterfaceFrame::toPixels(Vector2 point) const {
    return offset + Vector2{point.x, size.y - point.y} * scale;
}

Vector2 InterfaceFrame::fromScreen(Vector2 screen) const {
    const ScreenMap m = screenMap(*this);
    return m.origin + screen * m.k;
}

Vector2 InterfaceFrame::toScreen(Vector2 point) const {
    const ScreenMap m = screenMap(*this);
    return (point - m.origin) / m.k;
}

}  // namespace rc
