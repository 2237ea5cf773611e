/*
 * Draws a chain of positions as separate straight quads and guards indexed access to those
 * positions. The namespace-scope constant registers the class, its content fields and its emit
 * function during static initialisation, so that drawing can find emit by type.
 */
#include "platform/rendering/line_renderer.h"

#include <stdexcept>
#include <string>

#include "engine/render/drawable_fields.h"
#include "engine/render/emitters.h"
#include "engine/render/tessellate.h"

namespace rc {

namespace {

// Runs before the casts to size_t in setPosition and getPosition, where -1 would become a huge
// index.
void checkIndex(const LineRenderer& l, int index) {
    if (index < 0 || index >= l.positionCount())
        throw std::out_of_range("LineRenderer: position " + std::to_string(index) + " of " +
                                std::to_string(l.positionCount()));
}

void emit(const Behaviour& b, EmitContext& ctx) {
    const auto& l = static_cast<const LineRenderer&>(b);
    const glm::mat3 to =
        l.useWorldSpace ? glm::mat3(1) : tessellate::objectTransform(l.transform());
    Mesh& mesh = ctx.out.mesh();
    // Four positions give three segments; none or one draws nothing. The z of a position is
    // dropped.
    for (int i = 0; i + 1 < l.positionCount(); ++i) {
        const Vector3 a = l.positions[static_cast<std::size_t>(i)];
        const Vector3 c = l.positions[static_cast<std::size_t>(i) + 1];
        tessellate::line(mesh, to, {a.x, a.y}, {c.x, c.y}, l.width, l.color);
    }
}

const bool registered =
    registerClass<LineRenderer>("LineRenderer",
                                [](ClassBuilder<LineRenderer>& c) {
                                    drawableFields(c);
                                    c.field("positions", &LineRenderer::positions)
                                        .field("width", &LineRenderer::width)
                                        .field("useWorldSpace", &LineRenderer::useWorldSpace);
                                }) &&
    addEmitter(typeid(LineRenderer), &emit);

}  // namespace

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the list, as the cast would otherwise ask for an enormous size.
    // Growing adds positions at the origin and shrinking drops the last ones.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3{0});
}

void LineRenderer::setPosition(int index, const Vector3& position) {
    checkIndex(*this, index);
    positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::getPosition(int index) const {
    checkIndex(*this, index);
    return positions[static_cast<std::size_t>(index)];
}

}  // namespace rc
