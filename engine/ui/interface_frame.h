#pragma once
// Where the interface lays out: a frame of interface points that covers the whole target,
// so that elements anchored to its edges sit at the window's edges, outside the letterboxed
// playfield. Its scale is the larger of two layouts' fits: the wide layout needs the
// 1280x720 screen, the tall one (portrait windows) a frame of 960x1320 points, whose
// elements narrower than the top bar's single row re-place themselves by `NarrowLayout`.
// A 16:9 target gets exactly the screen: same size, scale and place as the letterbox.

#include "engine/render/letterbox.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace rc {

struct InterfaceFrame {
    /// Target pixels per interface point.
    float scale = 1;
    /// The frame's size in interface points; at least 1280x720 or 960x1320.
    Vector2 size{1280, 720};
    /// Pixel position of the frame's top-left corner (0 but for rounding: the frame covers
    /// the target).
    Vector2 offset{0};
    /// Where the playfield's screen sits in the same target.
    Letterbox playfield;

    /// The frame of a target `width` x `height` pixels (both > 0).
    static InterfaceFrame fit(int width, int height);
    /// The playfield's screen as a frame of the same target: 1280x720, letterboxed.
    static InterfaceFrame ofPlayfield(int width, int height);
    /// The frame of the target being drawn: the renderer's, else that of a 1280x720 one.
    static const InterfaceFrame& current();
    /// The same target's playfield frame.
    static const InterfaceFrame& currentPlayfield();
    /// The frame `element`'s interface lays out in: the playfield's for a canvas that
    /// follows the playfield (Canvas::followsPlayfield), else the interface frame.
    static const InterfaceFrame& of(const GameObject& element);
    /// Makes the frame of a `width` x `height` target the current one (the renderer's call).
    static void useTarget(int width, int height);
    /// Back to the frame of a 1280x720 target.
    static void reset();

    /// Whether the frame is narrower than the wide layout's single-row top bar needs.
    bool narrow() const;
    /// Target pixels (y down) to interface points (y up).
    Vector2 toPoints(Vector2 pixel) const;
    /// Interface points (y up) to target pixels (y down).
    Vector2 toPixels(Vector2 point) const;
    /// A screen point of the playfield (where input arrives) to interface points; the
    /// identity when the frame is the screen.
    Vector2 fromScreen(Vector2 screen) const;
    /// Interface points to the screen point of the playfield at the same pixel.
    Vector2 toScreen(Vector2 point) const;
};

}  // namespace rc
