/*
 * Renders a piece of art into a square picture without a window and saves pictures as PNG. drawArt
 * paints onto a surface four times larger each way through a software renderer, fitSquare supplies
 * the transform for that, and average shrinks the result to straight RGBA. writePng works on the
 * finished picture alone and needs no renderer.
 */
#include "tools/art_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/render/art_library.h"
#include "engine/render/painter.h"
#include "engine/sdl/sdl_session.h"

namespace rc::tools {
namespace {

// SDL's software renderer draws hard edges; four by four samples a pixel smooth them.
constexpr int Supersample = 4;

// Art units (y up) to the pixels of a square of `pixels` (y down), the art centred.
tessellate::Affine fitSquare(const Art& art, int pixels) {
    const Vector2 extent = art.max - art.min;
    // The longer side decides the scale; the tiny floor keeps art without extent from dividing by
    // zero.
    const float scale = static_cast<float>(pixels) / std::max({extent.x, extent.y, 1e-6f});
    const Vector2 centre = (art.min + art.max) * 0.5f;
    const float half = static_cast<float>(pixels) / 2;
    // glm takes columns, so the last vector is the translation. Art from (0, 0) to (2, 1) in 64
    // pixels has scale 32 and translation (0, 48): its top left (0, 1) lands on (0, 16).
    return glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, -scale, 0),
                     glm::vec3(half - centre.x * scale, half + centre.y * scale, 1));
}

// Blending onto transparent black leaves premultiplied colours, so the samples of a pixel
// average as they are and only the mean is divided by its alpha.
Picture average(const SDL_Surface& big, int size) {
    Picture picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const int n = Supersample * Supersample;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < Supersample; ++sy) {
                // Rows are stepped by pitch, in bytes, because a surface may pad them.
                const auto* row = static_cast<const std::uint8_t*>(big.pixels) +
                                  (y * Supersample + sy) * big.pitch + x * Supersample * 4;
                for (int i = 0; i < Supersample * 4; ++i) sum[i % 4] += row[i];
            }
            std::uint8_t* out = &picture.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            out[3] = static_cast<std::uint8_t>((sum[3] + n / 2) / n);
            // With 4 of 16 samples opaque red, red and alpha both sum to 1020: alpha becomes 64
            // and red 255, not a darkened 64. A pixel with no alpha keeps its initial zeros, which
            // also avoids dividing by zero.
            for (int c = 0; c < 3 && sum[3] > 0; ++c)
                out[c] =
                    static_cast<std::uint8_t>(std::min(255, (sum[c] * 255 + sum[3] / 2) / sum[3]));
        }
    }
    return picture;
}

}  // namespace

Picture drawArt(const Art& art, const std::filesystem::path& contentRoot, int size) {
    SdlSession session;
    const int pixels = size * Supersample;
    SDL_Surface* big =
        SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = big ? SDL_CreateSoftwareRenderer(big) : nullptr;
    if (!renderer) {
        // SDL_FreeSurface accepts null, so this covers a failure of either the surface or the
        // renderer.
        SDL_FreeSurface(big);
        throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    DrawList list;
    ArtLibrary::emit(art, tessellate::Affine(1), Color{1, 1, 1, 1}, list);
    {
        // The painter's textures must go before their renderer.
        Painter painter(renderer, contentRoot);
        painter.paint(list, fitSquare(art, pixels));
    }
    // SDL may queue drawing commands; presenting flushes them to the surface before average reads
    // its pixels.
    SDL_RenderPresent(renderer);
    Picture picture = average(*big, size);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(big);
    return picture;
}

std::optional<std::string> writePng(const Picture& picture, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot create " + file.parent_path().string() + ": " + error.message();
    // The surface borrows the picture's bytes, so freeing it leaves them alone. Saving just reads
    // them, hence the const_cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgba.data()), picture.size, picture.size, 32,
        picture.size * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (written) return std::nullopt;
    return "cannot write " + file.string() + ": " + SDL_GetError();
}

}  // namespace rc::tools
