/*
 * Draws an Image and registers its class, fields, content check and emitter. emit picks a colour
 * and a look from the material and sprite, draws them into a list of its own, and passes that list
 * through fillClip, which appends the visible part to the frame's output.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/art_check.h"
#include "engine/render/emitters.h"
#include "engine/ui/fill_clip.h"
#include "engine/ui/graphic_rect.h"
#include "platform/engine/log.h"

namespace rc {

namespace {

// Maps the art's bounding box onto the rectangle.
tessellate::Affine fitArt(const Art& art, const Rect& r) {
    // The floor keeps art with no width or height from dividing by zero.
    const Vector2 span = glm::max(art.max - art.min, Vector2{1e-6f});
    const Vector2 k = r.size / span;
    // Columns, not rows: the last one is the shift. Art from x = -1 to 3 on a rectangle from x =
    // 10, 200 wide, has k.x = 50 and shift 60, so -1 lands on 10 and 3 on 210.
    return glm::mat3(glm::vec3(k.x, 0, 0), glm::vec3(0, k.y, 0),
                     glm::vec3(r.min.x - art.min.x * k.x, r.min.y - art.min.y * k.y, 1));
}

void emit(const Behaviour& b, EmitContext& ctx) {
    const auto& image = static_cast<const Image&>(b);
    const Rect r = graphicRect(image);
    const Material* material =
        image.material.empty() ? nullptr : ctx.art.material(image.material.path);
    const Color c = material ? multiply(material->color, graphicColor(image)) : graphicColor(image);
    // A material's texture takes the place of the sprite; a material without one only tints it.
    const std::string& look =
        material && !material->texture.empty() ? material->texture : image.sprite.path;
    // Kept apart from ctx.out because the fill must cut this image's triangles and no others.
    DrawList own;
    // Without a look the image is a plain coloured rectangle; a look the library returns no art
    // for draws nothing.
    if (look.empty()) {
        tessellate::rectangle(own.mesh(), glm::mat3(1), r.center(), r.size, c);
    } else if (const Art* art = ctx.art.art(look)) {
        ArtLibrary::emit(*art, fitArt(*art, r), c, own);
    }
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod == "horizontal") return fillClip::horizontal(own, r, amount, ctx.out);
    if (image.fillMethod == "radial") return fillClip::radial(own, r, amount, ctx.out);
    if (image.fillMethod != "none")
        log::warning("Image on '" + image.name() + "': unknown fill '" + image.fillMethod + "'");
    // Reached by "none" and, after the warning, by an unknown method, which therefore shows the
    // image whole whatever its fillAmount.
    fillClip::copy(own, ctx.out);
}

const bool registered =
    registerClass<Image>("Image",
                         [](ClassBuilder<Image>& c) {
                             graphicFields(c);
                             c.field("sprite", &Image::sprite)
                                 .field("material", &Image::material)
                                 .field("fillMethod", &Image::fillMethod)
                                 .field("fillAmount", &Image::fillAmount);
                             c.contentCheck([](const Image& i, const auto& root) {
                                 // Reports one problem at a time: the material is checked only
                                 // when the sprite has no complaint.
                                 const std::string sprite = unusableArt(i.sprite, "sprite", root);
                                 return sprite.empty() ? unusableMaterial(i.material, root)
                                                       : sprite;
                             });
                         }) &&
    addEmitter(typeid(Image), &emit);

}  // namespace

}  // namespace rc
