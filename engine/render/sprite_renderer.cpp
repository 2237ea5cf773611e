/*
 * Draws a sprite's art at the object's transform, once or tiled over a size, optionally mirrored.
 * The content check registered with the class names the first problem it finds; emit itself skips
 * a sprite that is unset or has no art.
 */
#include "platform/rendering/sprite_renderer.h"

#include "engine/render/art_check.h"
#include "engine/render/drawable_fields.h"
#include "engine/render/emitters.h"

namespace rc {

namespace {

void emit(const Behaviour& b, EmitContext& ctx) {
    const auto& r = static_cast<const SpriteRenderer&>(b);
    if (r.sprite.empty()) return;
    const Art* art = ctx.art.art(r.sprite.path);
    if (!art) return;
    const glm::mat3 flip(glm::vec3(r.flipX ? -1 : 1, 0, 0), glm::vec3(0, r.flipY ? -1 : 1, 0),
                         glm::vec3(0, 0, 1));
    // Multiplied on the right, the flip acts first, about the sprite's own origin: with flipX,
    // local (2, 1) becomes (-2, 1) before the object's transform.
    const auto to = tessellate::objectTransform(r.transform()) * flip;
    if (r.drawMode == "tiled") return ArtLibrary::emitTiled(*art, to, r.color, r.size, ctx.out);
    ArtLibrary::emit(*art, to, r.color, ctx.out);
}

// Returns an empty string when the mode is usable. The size matters only to tiled sprites, as
// simple ones never read it.
std::string unusableDrawMode(const SpriteRenderer& r) {
    if (r.drawMode == "simple") return {};
    if (r.drawMode != "tiled") return "drawMode \"" + r.drawMode + "\" is not simple or tiled";
    if (r.size.x <= 0 || r.size.y <= 0) return "a tiled sprite needs a size above 0";
    return {};
}

const bool registered =
    registerClass<SpriteRenderer>(
        "SpriteRenderer",
        [](ClassBuilder<SpriteRenderer>& c) {
            drawableFields(c);
            c.field("sprite", &SpriteRenderer::sprite)
                .field("flipX", &SpriteRenderer::flipX)
                .field("flipY", &SpriteRenderer::flipY)
                .field("drawMode", &SpriteRenderer::drawMode)
                .field("size", &SpriteRenderer::size);
            c.contentCheck([](const SpriteRenderer& r, const auto& root) {
                // The draw mode's problem hides any problem with the art until it is solved.
                const std::string mode = unusableDrawMode(r);
                return mode.empty() ? unusableArt(r.sprite, "sprite", root) : mode;
            });
        }) &&
    addEmitter(typeid(SpriteRenderer), &emit);

}  // namespace

}  // namespace rc
