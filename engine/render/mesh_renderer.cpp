/*
 * Draws a model or its material's texture as flat art at the object's transform. The same class
 * registration supplies the content check and the emit function; emit draws nothing when no art is
 * found.
 */
#include "platform/rendering/mesh_renderer.h"

#include "engine/render/art_check.h"
#include "engine/render/drawable_fields.h"
#include "engine/render/emitters.h"

namespace rc {

namespace {

void emit(const Behaviour& b, EmitContext& ctx) {
    const auto& m = static_cast<const MeshRenderer&>(b);
    const Material* material = m.material.empty() ? nullptr : ctx.art.material(m.material.path);
    // A material's texture takes precedence over the model; a material without one only
    // contributes its colour to the tint.
    const std::string& look =
        material && !material->texture.empty() ? material->texture : m.model.path;
    if (look.empty()) return;
    const Art* art = ctx.art.art(look);
    if (!art) return;
    const Color tint = material ? multiply(material->color, m.color) : m.color;
    ArtLibrary::emit(*art, tessellate::objectTransform(m.transform()), tint, ctx.out);
}

const bool registered =
    registerClass<MeshRenderer>(
        "MeshRenderer",
        [](ClassBuilder<MeshRenderer>& c) {
            drawableFields(c);
            c.field("model", &MeshRenderer::model).field("material", &MeshRenderer::material);
            c.contentCheck([](const MeshRenderer& m, const auto& root) {
                // The model's problem is reported first; the material is checked only when the
                // model has none.
                const std::string model = unusableArt(m.model, "model", root);
                return model.empty() ? unusableMaterial(m.material, root) : model;
            });
        }) &&
    addEmitter(typeid(MeshRenderer), &emit);

}  // namespace

}  // namespace rc
