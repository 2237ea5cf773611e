/*
 * Turns a draw list into pixels in list order, one mesh or text at a time. A mesh is transformed
 * into scratch_ and then handed to SDL or, when it has no texture and there is a usable target
 * surface, filled directly from scratch_. A text is wrapped with the font at its final pixel size
 * and drawn row by row from cached textures. endFrame belongs after the last paint of a frame,
 * since it drops the texts that none of those paints marked as used.
 */
#include "engine/render/painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/text_wrap.h"
#include "engine/render/triangle_fill.h"
#include "platform/engine/log.h"

namespace rc {

namespace {

Uint8 byte(float v) {
    // Clamping comes first because a value above 1 would wrap around in eight bits; 0.5 gives
    // 127.5, rounded to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color sdlColor(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path contentRoot, SDL_Surface* target)
    : renderer_(renderer),
      target_(target && raster::canFill(*target) ? target : nullptr),
      contentRoot_(std::move(contentRoot)) {}

Painter::~Painter() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [path, t] : images_) SDL_DestroyTexture(t);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void Painter::paint(const DrawList& list, const tessellate::Affine& toPixels) {
    for (const auto& item : list.items()) {
        if (item.isText)
            paintText(list.textAt(item.index), toPixels);
        else
            paintMesh(list.meshAt(item.index), toPixels);
    }
}

void Painter::paintMesh(const Mesh& mesh, const tessellate::Affine& toPixels) {
    if (mesh.indices.empty()) return;
    SDL_Texture* texture = mesh.texture.empty() ? nullptr : image(mesh.texture);
    // A mesh whose image failed to load is skipped, not drawn as a plain coloured shape.
    if (!mesh.texture.empty() && !texture) return;
    scratch_.clear();
    for (const auto& v : mesh.vertices) {
        const Vector2 p = tessellate::apply(toPixels, v.position);
        scratch_.push_back({{p.x, p.y}, sdlColor(v.color), {v.uv.x, v.uv.y}});
    }
    // scratch_ must be complete here, as both ways of drawing read it.
    if (!texture && target_) return fillOffscreen(mesh.indices);
    SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

void Painter::fillOffscreen(const std::vector<int>& indices) {
    // What SDL still holds (the clear, texts, images) lands first, as it was drawn first.
    SDL_RenderFlush(renderer_);
    // The whole surface is the default because SDL reports an empty rectangle while clipping is
    // off.
    SDL_Rect clip{0, 0, target_->w, target_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    raster::fillTriangles(*target_, clip, scratch_, indices);
}

void Painter::paintText(const TextItem& item, const tessellate::Affine& toPixels) {
    // The pass's scale decides the font's pixel size, so that text stays sharp when scaled.
    const float scale = std::abs(toPixels[1][1]);
    // A size of 26 at scale 1.5 gives 39 pixels; the minimum of 1 keeps tiny scales from asking
    // for a font of size 0.
    const int pixels = std::max(1, static_cast<int>(std::lround(item.size * scale)));
    // In y-up space the top edge is min.y + extent.y, which the flip in toPixels turns into the
    // smallest pixel y.
    const Vector2 topLeft = tessellate::apply(toPixels, {item.min.x, item.min.y + item.extent.y});
    const Vector2 box = item.extent * scale;
    TTF_Font* f = font(pixels, item.bold);
    if (!f) return;
    const auto rows = wrapText(item.text, box.x, [f](const std::string& line) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, line.c_str(), &w, &h);
        return static_cast<float>(w);
    });
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    // Centres the block of rows: two rows of 40 in a box 96 high start 8 below its top. Rows that
    // do not fit spill equally above and below.
    float y = topLeft.y + (box.y - lineHeight * static_cast<float>(rows.size())) / 2;
    for (const auto& row : rows) {
        // An empty row has no texture but still advances y, so blank lines keep their height.
        TextTexture* t = row.empty() ? nullptr : textTexture(row, pixels, item.bold);
        if (t) {
            const auto w = static_cast<float>(t->w);
            const float x = item.align < 0   ? topLeft.x
                            : item.align > 0 ? topLeft.x + box.x - w
                                             : topLeft.x + (box.x - w) / 2;
            const SDL_Color c = sdlColor(item.color);
            // The modulation stays on the cached texture, which items of other colours may share,
            // so it is set before each copy.
            SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t->texture, c.a);
            const SDL_FRect to{x, y, w, static_cast<float>(t->h)};
            SDL_RenderCopyF(renderer_, t->texture, nullptr, &to);
        }
        y += lineHeight;
    }
}

void Painter::endFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used) {
            // Clearing the mark here means the text must be drawn again before the next call to
            // survive it.
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        }
    }
}

SDL_Texture* Painter::image(const std::string& path) {
    auto it = images_.find(path);
    if (it != images_.end()) return it->second;
    SDL_Texture* t = IMG_LoadTexture(renderer_, (contentRoot_ / path).string().c_str());
    if (!t) log::error("image '" + path + "': " + IMG_GetError());
    // A failed load is stored as null too, so each bad path is tried and logged once.
    return images_.emplace(path, t).first->second;
}

TTF_Font* Painter::font(int pixels, bool bold) {
    auto& f = fonts_[{pixels, bold}];
    if (f) return f;
    const std::string file =
        std::string(RC_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    f = TTF_OpenFont(file.c_str(), pixels);
    if (!f) log::error("font '" + file + "': " + TTF_GetError());
    return f;
}

Painter::TextTexture* Painter::textTexture(const std::string& line, int pixels, bool bold) {
    auto key = std::make_tuple(line, pixels, bold);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* f = font(pixels, bold);
    // White glyphs, so that one texture serves every colour through the colour modulation.
    SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, line.c_str(), {255, 255, 255, 255}) : nullptr;
    if (!s) return nullptr;
    // used starts true, so that a new text outlives the endFrame of the frame that made it.
    TextTexture t{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, true};
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    // Map entries do not move when others are added, so the pointer holds until endFrame erases
    // the entry.
    return &texts_.emplace(std::move(key), t).first->second;
}

}  // namespace rc
