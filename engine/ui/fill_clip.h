#pragma once
// The part of an image that a fill shows: its triangles cut against straight edges.

#include "engine/render/draw_list.h"
#include "platform/ui/rect_transform.h"

namespace rc::fillClip {

/// Appends `from` to `to` unchanged.
void copy(const DrawList& from, DrawList& to);
/// Keeps the part of `from` left of `amount` (0..1) of the width of `r`.
void horizontal(const DrawList& from, const Rect& r, float amount, DrawList& to);
/// Keeps the part of `from` within `amount` (0..1) of a turn, clockwise from the top,
/// around the centre of `r`.
void radial(const DrawList& from, const Rect& r, float amount, DrawList& to);

}  // namespace rc::fillClip
