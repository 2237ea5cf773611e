/*
 * Turns recipes, PNGs and material files into cached records and appends art to a draw list as
 * triangles. The parsing helpers report bad input by throwing; the loaders catch that, log it and
 * cache a null, so a failed path is not read again. Loading also works out each drawing's bounding
 * box. Drawing chooses between an image quad, a pattern laid over a rectangle and a plain list of
 * shapes, with points mapped by the caller's transform and colours multiplied by its tint.
 */
#include "engine/render/art_library.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/content/content_files.h"
#include "platform/engine/log.h"

namespace rc {

namespace {

using nlohmann::json;

// A missing key or an element that is not a number throws from the json library, and so ends up in
// the same catch as the error raised here.
Vector2 vec2(const json& j, const char* key) {
    const json& v = j.at(key);
    if (!v.is_array() || v.size() != 2) throw std::runtime_error(std::string(key) + ": not [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// Reads two hex digits as a value from 0 to 1: "80" is 128, which gives about 0.502.
float hexByte(const std::string& s, std::size_t at) {
    return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
}

Color color(const json& j) {
    if (!j.contains("color")) return {};
    const json& c = j["color"];
    if (c.is_array() && c.size() == 4)
        return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
    const std::string s = c.get<std::string>();
    if (s.size() == 4 && s[0] == '#') {
        // Doubles each digit, so "#1af" is read as "#11aaff"; this short form has no alpha and is
        // opaque.
        const std::string wide{'#', s[1], s[1], s[2], s[2], s[3], s[3]};
        return {hexByte(wide, 1), hexByte(wide, 3), hexByte(wide, 5), 1};
    }
    if (s.size() != 7 && s.size() != 9) throw std::runtime_error("color: not #rgb, #rrggbb(aa)");
    return {hexByte(s, 1), hexByte(s, 3), hexByte(s, 5), s.size() == 9 ? hexByte(s, 7) : 1};
}

// Throws on an unknown type or a missing required key, so one bad shape rejects the whole recipe.
ArtShape shape(const json& j) {
    const std::string type = j.at("type").get<std::string>();
    ArtShape s;
    s.color = color(j);
    if (type == "circle" || type == "ring") {
        s.type = type == "circle" ? ArtShape::Type::Circle : ArtShape::Type::Ring;
        s.a = vec2(j, "center");
        s.radius = j.at("radius").get<float>();
        s.width = j.value("width", 0.0f);
        // The diameter on both axes, which lets measure treat circles and rings as centred boxes,
        // just like rectangles.
        s.b = Vector2{s.radius * 2};
    } else if (type == "line") {
        s.type = ArtShape::Type::Line;
        s.a = vec2(j, "from");
        s.b = vec2(j, "to");
        s.width = j.at("width").get<float>();
    } else if (type == "rectangle" || type == "roundedRectangle") {
        s.type = type == "rectangle" ? ArtShape::Type::Rectangle : ArtShape::Type::RoundedRectangle;
        s.a = vec2(j, "center");
        s.b = vec2(j, "size");
        s.radius = j.value("radius", 0.0f);
    } else if (type == "polygon") {
        s.type = ArtShape::Type::Polygon;
        for (const auto& p : j.at("points"))
            s.points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
        if (s.points.size() < 3) throw std::runtime_error("polygon: fewer than 3 points");
    } else {
        throw std::runtime_error("unknown shape type '" + type + "'");
    }
    return s;
}

ArtEdge::Side side(const std::string& name) {
    if (name == "top") return ArtEdge::Side::Top;
    if (name == "bottom") return ArtEdge::Side::Bottom;
    if (name == "left") return ArtEdge::Side::Left;
    if (name == "right") return ArtEdge::Side::Right;
    throw std::runtime_error("edge side '" + name + "': not top, bottom, left or right");
}

std::unique_ptr<ArtPattern> pattern(const json& j) {
    auto p = std::make_unique<ArtPattern>();
    // The value is wrapped in an object because color looks it up under "color". Without a fill
    // the pattern keeps its transparent default, and emitTiled then draws no background.
    if (j.contains("fill")) p->fill = color(json{{"color", j["fill"]}});
    // emitTiled divides by the tile's sides, so the limit below also has to keep out zero and
    // negative ones.
    if (j.contains("tile")) p->tile = vec2(j, "tile");
    // Tiles much smaller than a pixel would only cost time.
    if (p->tile.x < 0.01f || p->tile.y < 0.01f) throw std::runtime_error("tile: under 0.01");
    for (const auto& s : j.value("shapes", json::array())) p->shapes.push_back(shape(s));
    for (const auto& e : j.value("edges", json::array()))
        p->edges.push_back(
            {side(e.at("side").get<std::string>()), e.at("width").get<float>(), color(e)});
    return p;
}

// The first box replaces the zero defaults of min and max; merging with them would pull the origin
// into the bounds of a drawing that lies away from it.
void grow(Art& art, Vector2 lo, Vector2 hi, bool& first) {
    art.min = first ? lo : glm::min(art.min, lo);
    art.max = first ? hi : glm::max(art.max, hi);
    first = false;
}

// Art without shapes keeps its zero bounds.
void measure(Art& art) {
    bool first = true;
    for (const auto& s : art.shapes) {
        // A line from (0, 1.3) to (0, 0.4) of width 0.1 has a pad of 0.05 and measures (-0.05,
        // 0.35) to (0.05, 1.35).
        const float pad = s.width / 2;
        switch (s.type) {
            case ArtShape::Type::Line:
                grow(art, glm::min(s.a, s.b) - pad, glm::max(s.a, s.b) + pad, first);
                break;
            case ArtShape::Type::Polygon:
                for (Vector2 p : s.points) grow(art, p, p, first);
                break;
            // Circles, rings and both kinds of rectangle hold their centre in a and their full
            // size in b.
            default:
                grow(art, s.a - s.b * 0.5f - pad, s.a + s.b * 0.5f + pad, first);
        }
    }
}

// The colour to draw is c, which callers have already tinted; s.color is not read here.
void emitShape(Mesh& mesh, const tessellate::Affine& to, const ArtShape& s, Color c) {
    switch (s.type) {
        case ArtShape::Type::Circle:
            return tessellate::circle(mesh, to, s.a, s.radius, c);
        case ArtShape::Type::Ring:
            return tessellate::ring(mesh, to, s.a, s.radius, s.width, c);
        case ArtShape::Type::Line:
            return tessellate::line(mesh, to, s.a, s.b, s.width, c);
        case ArtShape::Type::Rectangle:
            return tessellate::rectangle(mesh, to, s.a, s.b, c);
        case ArtShape::Type::RoundedRectangle:
            return tessellate::roundedRectangle(mesh, to, s.a, s.b, s.radius, c);
        case ArtShape::Type::Polygon:
            return tessellate::polygon(mesh, to, s.points, c);
    }
}

// A tile's shape moved by `origin`, cut at the rectangle [lo, hi] when it is a rectangle or
// a line along an axis, and nothing when any other shape would cross the border.
std::optional<ArtShape> insideRectangle(const ArtShape& shape, Vector2 origin, Vector2 lo,
                                        Vector2 hi) {
    // A copy, because the pattern's own shape is placed again for the next tile.
    ArtShape s = shape;
    for (Vector2& p : s.points) p += origin;
    s.a += origin;
    // Only a line's b is a point. For the other types it is a size, which must not move with the
    // tile.
    if (s.type == ArtShape::Type::Line) s.b += origin;
    const bool straight = s.type == ArtShape::Type::Line && (s.a.x == s.b.x || s.a.y == s.b.y);
    if (s.type == ArtShape::Type::Rectangle || straight) {
        // Half the width is added on both axes, as in measure: an upright line from (0, 0) to (0,
        // 1) of width 0.2 gets half sizes 0.1 and 0.6, so its ends reach 0.1 past its end points.
        const Vector2 half = straight ? glm::abs(s.b - s.a) / 2.0f + s.width / 2 : s.b / 2.0f;
        const Vector2 center = straight ? (s.a + s.b) / 2.0f : s.a;
        const Vector2 from = glm::max(center - half, lo), to = glm::min(center + half, hi);
        if (from.x >= to.x || from.y >= to.y) return std::nullopt;
        // A straight line becomes a rectangle even when nothing was cut off, so from here on a is
        // a centre and b a size.
        s.type = ArtShape::Type::Rectangle;
        s.a = (from + to) / 2.0f;
        s.b = to - from;
        return s;
    }
    // Borrows measure through a temporary Art to get the shape's bounds. The test is inclusive, so
    // a shape that just touches the border is kept.
    Art bounds;
    bounds.shapes.push_back(s);
    measure(bounds);
    const bool inside = bounds.min.x >= lo.x && bounds.min.y >= lo.y && bounds.max.x <= hi.x &&
                        bounds.max.y <= hi.y;
    return inside ? std::optional<ArtShape>(s) : std::nullopt;
}

json readJson(const std::filesystem::path& file) {
    ContentErrors errors;
    auto doc = readJsonFile(file, file.string(), errors);
    // Relies on readJsonFile having reported at least one error whenever it returns no document;
    // only the first is passed on.
    if (!doc) throw std::runtime_error(errors.front().text());
    return std::move(*doc);
}

}  // namespace

// Works channel by channel, alpha included, so opaque white leaves the other colour unchanged.
Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

ArtLibrary& ArtLibrary::of(const std::filesystem::path& root) {
    static std::map<std::filesystem::path, std::unique_ptr<ArtLibrary>> libraries;
    // Libraries are keyed by the path as written, so two spellings of one folder get separate
    // libraries with separate caches.
    auto& lib = libraries[root];
    if (!lib) lib = std::make_unique<ArtLibrary>(root);
    return *lib;
}

// Entries are not erased or replaced here, so a returned pointer holds for as long as the library
// does.
const Art* ArtLibrary::art(const std::string& path) {
    auto it = arts_.find(path);
    if (it == arts_.end()) it = arts_.emplace(path, load(path)).first;
    return it->second.get();
}

std::unique_ptr<Art> ArtLibrary::load(const std::string& path) {
    auto art = std::make_unique<Art>();
    try {
        if (path.ends_with(".png")) {
            // The surface serves only to prove that the file loads and to give its size. What is
            // kept is the path, which emit uses as the mesh's texture name.
            SDL_Surface* surface = IMG_Load((root_ / path).string().c_str());
            if (!surface) throw std::runtime_error(IMG_GetError());
            art->image = path;
            // An image of 256 by 128 pixels becomes 2.56 by 1.28 units.
            art->imageSize = Vector2{surface->w, surface->h} / 100.0f;
            SDL_FreeSurface(surface);
            art->min = -art->imageSize / 2.0f;
            art->max = art->imageSize / 2.0f;
            return art;
        }
        const json j = readJson(root_ / path);
        if (j.at("art").contains("pattern")) {
            art->pattern = pattern(j["art"]["pattern"]);
            // The box of a single tile, which is what emit draws for a pattern.
            art->min = -art->pattern->tile / 2.0f;
            art->max = art->pattern->tile / 2.0f;
            return art;
        }
        for (const auto& s : j.at("art").at("shapes")) art->shapes.push_back(shape(s));
        measure(*art);
        return art;
    } catch (const std::exception& e) {
        log::error("art '" + path + "': " + e.what());
        return nullptr;
    }
}

const Material* ArtLibrary::material(const std::string& path) {
    auto it = materials_.find(path);
    if (it != materials_.end()) return it->second.get();
    std::unique_ptr<Material> m;
    try {
        // Held by value because at returns a reference into a temporary document that is gone
        // after this statement.
        const json j = readJson(root_ / path).at("material");
        m = std::make_unique<Material>(Material{color(j), j.value("texture", std::string())});
    } catch (const std::exception& e) {
        log::error("material '" + path + "': " + e.what());
    }
    return materials_.emplace(path, std::move(m)).first->second.get();
}

void ArtLibrary::emit(const Art& art, const tessellate::Affine& to, Color tint, DrawList& out) {
    if (!art.image.empty()) {
        tessellate::quad(out.mesh(art.image), to, art.min, art.max, tint);
        return;
    }
    if (art.pattern) return emitTiled(art, to, tint, art.pattern->tile, out);
    // The reference stays good through the loop because nothing in it asks the list for another
    // mesh, which could move the stored ones.
    Mesh& mesh = out.mesh();
    for (const auto& s : art.shapes) emitShape(mesh, to, s, multiply(s.color, tint));
}

void ArtLibrary::emitTiled(const Art& art, const tessellate::Affine& to, Color tint, Vector2 size,
                           DrawList& out) {
    // emit comes here only for art with a pattern, so the two functions cannot call each other
    // endlessly.
    if (!art.pattern) return emit(art, to, tint, out);
    const ArtPattern& p = *art.pattern;
    const Vector2 lo = -size / 2.0f, hi = size / 2.0f;
    if (size.x <= 0 || size.y <= 0) return;
    Mesh& mesh = out.mesh();
    if (p.fill.a > 0) tessellate::rectangle(mesh, to, {0, 0}, size, multiply(p.fill, tint));
    // Rounded up so that a part of a tile covers the remainder: a size of (3, 1) with tiles of
    // (1.2, 0.5) gives 3 columns and 2 rows, the last column reaching past the right border.
    const int columns = static_cast<int>(std::ceil(size.x / p.tile.x));
    const int rows = static_cast<int>(std::ceil(size.y / p.tile.y));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The tile's bottom-left corner, with rows counted down from the top. In the same
            // example row 0, column 2 starts at x = -1.5 + 2.4 = 0.9 and y = 0.5 - 0.5 = 0.
            const Vector2 origin{lo.x + static_cast<float>(column) * p.tile.x,
                                 hi.y - static_cast<float>(row + 1) * p.tile.y};
            for (const auto& s : p.shapes)
                if (const auto placed = insideRectangle(s, origin, lo, hi))
                    emitShape(mesh, to, *placed, multiply(s.color, tint));
        }
    for (const auto& e : p.edges) {
        // Bands run the full length of their side, so they overlap in the corners, where the later
        // one in the list is drawn over the earlier.
        const Vector2 along = e.side == ArtEdge::Side::Top || e.side == ArtEdge::Side::Bottom
                                  ? Vector2{size.x, e.width}
                                  : Vector2{e.width, size.y};
        // Half the width inwards from the side, so the band's outer edge lies on the border: with
        // hi.y at 0.5 and a width of 0.06, a top band is centred at y = 0.47.
        const Vector2 center = e.side == ArtEdge::Side::Top      ? Vector2{0, hi.y - e.width / 2}
                               : e.side == ArtEdge::Side::Bottom ? Vector2{0, lo.y + e.width / 2}
                               : e.side == ArtEdge::Side::Left   ? Vector2{lo.x + e.width / 2, 0}
                                                                 : Vector2{hi.x - e.width / 2, 0};
        tessellate::rectangle(mesh, to, center, along, multiply(e.color, tint));
    }
}

}  // namespace rc
