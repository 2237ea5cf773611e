#pragma once
// Our own filler of plain triangles for offscreen targets. SDL's software renderer spends
// a temporary surface and a blit on every blended triangle, which the thin soft edges of
// every shape would multiply; writing the pixels ourselves costs only the pixels.

#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

namespace rc::raster {

/// Whether `target` is a surface these functions can write (32-bit RGBA).
bool canFill(const SDL_Surface& target);
/// Fills the triangles of `indices` (three a triangle) over `vertices` (pixel positions,
/// straight-alpha colours interpolated across each triangle), blended over what `target`
/// holds, inside `clip`. Pixels whose centre lies on an edge shared by two triangles are
/// filled once.
void fillTriangles(SDL_Surface& target, const SDL_Rect& clip,
                   const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

}  // namespace rc::raster
