/*
 * Draws a flat coloured shape chosen by name, tessellated into the shared mesh through the
 * object's transform. Static registration ties the class, its content fields and emit together.
 */
#include "platform/rendering/shape_renderer.h"

#include "engine/render/drawable_fields.h"
#include "engine/render/emitters.h"
#include "engine/render/tessellate.h"
#include "platform/engine/log.h"

namespace rc {

namespace {

void emit(const Behaviour& b, EmitContext& ctx) {
    const auto& s = static_cast<const ShapeRenderer&>(b);
    const auto to = tessellate::objectTransform(s.transform());
    Mesh& mesh = ctx.out.mesh();
    // Shapes other than the polygon are centred on the object's origin; a polygon takes its points
    // as local positions.
    if (s.shape == "rectangle") return tessellate::rectangle(mesh, to, {0, 0}, s.size, s.color);
    if (s.shape == "roundedRectangle")
        return tessellate::roundedRectangle(mesh, to, {0, 0}, s.size, s.cornerRadius, s.color);
    // size.x is the diameter and size.y has no effect: a size of (4, 1) gives radius 2.
    if (s.shape == "circle") return tessellate::circle(mesh, to, {0, 0}, s.size.x / 2, s.color);
    if (s.shape == "polygon") return tessellate::polygon(mesh, to, s.points, s.color);
    // One flag serves all shape renderers, so only the first unknown shape is logged, not one per
    // object and frame.
    static bool told = false;
    if (!std::exchange(told, true))
        log::error("ShapeRenderer on '" + s.name() + "': unknown shape '" + s.shape + "'");
}

const bool registered =
    registerClass<ShapeRenderer>("ShapeRenderer",
                                 [](ClassBuilder<ShapeRenderer>& c) {
                                     drawableFields(c);
                                     c.field("shape", &ShapeRenderer::shape)
                                         .field("size", &ShapeRenderer::size)
                                         .field("cornerRadius", &ShapeRenderer::cornerRadius)
                                         .field("points", &ShapeRenderer::points);
                                 }) &&
    addEmitter(typeid(ShapeRenderer), &emit);

}  // namespace

}  // namespace rc
