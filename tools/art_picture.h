#pragma once
// A square picture of one art recipe, drawn with the engine's own painter on an offscreen
// surface: how the desktop icons are made at build time.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rc {
struct Art;
}

namespace rc::tools {

/// Straight (not premultiplied) RGBA bytes, rows from the top.
struct Picture {
    int size = 0;
    std::vector<std::uint8_t> rgba;

    /// The four bytes of pixel (x, y); both in [0, size).
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(y * size + x) * 4]; }
};

/// Draws `art` centred in a square of `size` pixels (> 0), its longer side filling the
/// square, on a transparent background; an image art is read below `contentRoot`. Edges
/// are smoothed by drawing it larger and averaging. Throws std::runtime_error with SDL's
/// reason when no surface can be made.
Picture drawArt(const Art& art, const std::filesystem::path& contentRoot, int size);

/// Writes `picture` as a PNG file, creating its folder; the reason when it cannot.
std::optional<std::string> writePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace rc::tools
