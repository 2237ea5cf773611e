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
    ArtLibrary::emit(*art, tessellate::objectTransform(r.transform()) * flip, r.color, ctx.out);
}

const bool registered =
    registerClass<SpriteRenderer>("SpriteRenderer",
                                  [](ClassBuilder<SpriteRenderer>& c) {
                                      drawableFields(c);
                                      c.field("sprite", &SpriteRenderer::sprite)
                                          .field("flipX", &SpriteRenderer::flipX)
                                          .field("flipY", &SpriteRenderer::flipY);
                                      c.contentCheck([](const SpriteRenderer& r, const auto& root) {
                                          return unusableArt(r.sprite, "sprite", root);
                                      });
                                  }) &&
    addEmitter(typeid(SpriteRenderer), &emit);

}  // namespace

}  // namespace rc
