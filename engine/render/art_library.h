#pragma once
// Art recipes and images of content/, loaded on first use and kept. A recipe
// (content/art/*.json) lists shapes in its own units, drawn in order:
//
//   {"art": {"shapes": [
//     {"type": "circle", "center": [0, 1.6], "radius": 0.3, "color": "#1e2430ff"},
//     {"type": "ring", "center": [0, 1.6], "radius": 0.3, "width": 0.08, "color": "#000"},
//     {"type": "line", "from": [0, 1.3], "to": [0, 0.4], "width": 0.1, "color": "#1e2430"},
//     {"type": "rectangle", "center": [0, 0], "size": [1, 0.2], "color": "#8a5a2bff"},
//     {"type": "roundedRectangle", "center": [0, 0], "size": [1, 1], "radius": 0.2, …},
//     {"type": "polygon", "points": [[0, 0], [1, 0], [0, 1]], "color": "#…"}]}}
//
// A pattern recipe covers a rectangle of any size (a SpriteRenderer in "tiled" draw mode
// gives it; drawn alone it covers one tile), centred on the object:
//
//   {"art": {"pattern": {
//     "fill": "#6d6a66",                       the whole rectangle
//     "tile": [1.2, 0.5], "shapes": [ … ],     repeated from the top-left corner; a tile's
//                                              shapes are in [0, w] x [0, h], y up
//     "edges": [{"side": "top", "width": 0.06, "color": "#ffffff40"}]}}}
//                                              bands along the sides, drawn last
//
// Rectangles and lines that cross the rectangle's border are cut at it; other shapes that
// would cross it are left out, so nothing is drawn outside the rectangle.
//
// A PNG is drawn at 100 pixels per unit. A bad file is logged once and draws nothing.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/tessellate.h"

namespace rc {

struct ArtShape {
    enum class Type { Circle, Ring, Line, Rectangle, RoundedRectangle, Polygon };
    Type type = Type::Circle;
    Vector2 a{0};  ///< centre, or the line's start
    Vector2 b{0};  ///< size, or the line's end
    float radius = 0;
    float width = 0;
    std::vector<Vector2> points;
    Color color;
};

/// A band along one side of a pattern's rectangle.
struct ArtEdge {
    enum class Side { Top, Bottom, Left, Right };
    Side side = Side::Top;
    float width = 0;
    Color color;
};

/// What a pattern recipe repeats over a rectangle.
struct ArtPattern {
    Color fill{0, 0, 0, 0};
    Vector2 tile{1};
    std::vector<ArtShape> shapes;
    std::vector<ArtEdge> edges;
};

struct Art {
    std::vector<ArtShape> shapes;
    /// Set for a pattern recipe (then `shapes` is empty).
    std::unique_ptr<ArtPattern> pattern;
    /// A PNG's path inside content/ ("" for a recipe) and its size in units.
    std::string image;
    Vector2 imageSize{0};
    /// The bounding box of the drawing, units.
    Vector2 min{0}, max{0};
};

/// A material file: {"material": {"color": "#rrggbbaa", "texture": "art/…"}}.
struct Material {
    Color color;
    std::string texture;
};

class ArtLibrary {
public:
    /// The library of content folder `root`; one per folder for the app's life.
    static ArtLibrary& of(const std::filesystem::path& root);
    explicit ArtLibrary(std::filesystem::path root) : root_(std::move(root)) {}

    /// The art at `path` inside content/; nullptr when it cannot be loaded (logged once).
    const Art* art(const std::string& path);
    const Material* material(const std::string& path);
    const std::filesystem::path& root() const { return root_; }

    /// Appends `art` mapped by `to` and multiplied by `tint`.
    static void emit(const Art& art, const tessellate::Affine& to, Color tint, DrawList& out);
    /// Appends a pattern recipe over a rectangle of `size` centred on the origin; other art
    /// is drawn as `emit` draws it.
    static void emitTiled(const Art& art, const tessellate::Affine& to, Color tint, Vector2 size,
                          DrawList& out);

private:
    std::unique_ptr<Art> load(const std::string& path);

    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Art>> arts_;
    std::map<std::string, std::unique_ptr<Material>> materials_;
};

Color multiply(Color a, Color b);

}  // namespace rc
