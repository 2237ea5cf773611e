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

struct Art {
    std::vector<ArtShape> shapes;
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

private:
    std::unique_ptr<Art> load(const std::string& path);

    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Art>> arts_;
    std::map<std::string, std::unique_ptr<Material>> materials_;
};

Color multiply(Color a, Color b);

}  // namespace rc
