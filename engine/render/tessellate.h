#pragma once
// Shapes as triangles appended to a mesh. `to` maps the shape's local points into the
// mesh's space (an affine 2D transform).

#include <glm/mat3x3.hpp>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/engine/transform.h"

namespace rc::tessellate {

using Affine = glm::mat3;

Vector2 apply(const Affine& to, Vector2 p);
/// The local-to-world transform of an object's position, rotation and scale, flattened to
/// the x-y plane.
Affine objectTransform(const Transform& t);

/// A convex or simple polygon (ear-clipped), corners in order.
void polygon(Mesh& mesh, const Affine& to, const std::vector<Vector2>& corners, Color color);
void rectangle(Mesh& mesh, const Affine& to, Vector2 center, Vector2 size, Color color);
void roundedRectangle(Mesh& mesh, const Affine& to, Vector2 center, Vector2 size, float radius,
                      Color color);
void circle(Mesh& mesh, const Affine& to, Vector2 center, float radius, Color color);
/// A ring of width `width` centred on the circle of `radius`.
void ring(Mesh& mesh, const Affine& to, Vector2 center, float radius, float width, Color color);
/// A segment of width `width` with square ends.
void line(Mesh& mesh, const Affine& to, Vector2 from, Vector2 to2, float width, Color color);
/// An axis-aligned textured quad; uv from (0,0) top-left to (1,1) bottom-right.
void quad(Mesh& mesh, const Affine& to, Vector2 min, Vector2 max, Color color);

}  // namespace rc::tessellate
