// Draws the desktop icons from an art recipe at build time:
//   rc_draw_icons <content folder> <recipe inside it> <icon theme folder> <size>...
// writes <icon theme folder>/<size>x<size>/apps/ricochet.png for each size.

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/render/art_library.h"
#include "tools/art_picture.h"

namespace {

// Returns 0 for whatever is not a usable size. The number must span the whole text: "48px" stops
// at the p and is refused, as are "-5" and a value too large for int.
int parseSize(const std::string& text) {
    int size = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    const bool whole = ec == std::errc() && end == text.data() + text.size();
    // At 4096, drawArt's enlarged surface is already 16384 pixels a side, 1 GiB at four bytes a
    // pixel.
    return whole && size > 0 && size <= 4096 ? size : 0;
}

// Relies on main having checked argc. Sizes are parsed and drawn one by one, so a bad one stops
// the run but leaves the icons already written.
int drawAll(int argc, char** argv) {
    rc::ArtLibrary library(argv[1]);
    const rc::Art* art = library.art(argv[2]);
    if (!art) {
        std::fprintf(stderr, "rc_draw_icons: cannot read the recipe %s in %s\n", argv[2], argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = parseSize(argv[i]);
        if (size == 0) {
            std::fprintf(stderr, "rc_draw_icons: %s is not a size in pixels\n", argv[i]);
            return 1;
        }
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto file = std::filesystem::path(argv[3]) / folder / "apps/ricochet.png";
        // writePng returns its reason, while drawArt throws and ends in main's catch.
        if (const auto failure =
                rc::tools::writePng(rc::tools::drawArt(*art, library.root(), size), file)) {
            std::fprintf(stderr, "rc_draw_icons: %s\n", failure->c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, three paths and at least one size make five.
    if (argc < 5) {
        std::fprintf(stderr, "usage: rc_draw_icons CONTENT RECIPE ICON_FOLDER SIZE...\n");
        return 2;
    }
    try {
        return drawAll(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rc_draw_icons: %s\n", e.what());
        return 1;
    }
}
