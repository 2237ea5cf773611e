#pragma once
// Rasterises draw lists with an SDL renderer: triangles through SDL_RenderGeometry, texts
// through SDL_ttf (DejaVu Sans), images through SDL_image. Keeps the textures it made
// while they are used; a text not drawn for a frame is dropped.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/tessellate.h"

namespace rc {

class Painter {
public:
    /// `renderer` must outlive this; images are read below `contentRoot`. With `target`, the
    /// surface a software `renderer` draws on, plain triangles are written straight into it.
    Painter(SDL_Renderer* renderer, std::filesystem::path contentRoot,
            SDL_Surface* target = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Draws `list`, whose space `toPixels` maps to target pixels (y down).
    void paint(const DrawList& list, const tessellate::Affine& toPixels);
    /// Drops the texts that were not drawn since the last call.
    void endFrame();

private:
    void paintMesh(const Mesh& mesh, const tessellate::Affine& toPixels);
    void fillOffscreen(const std::vector<int>& indices);
    void paintText(const TextItem& item, const tessellate::Affine& toPixels);
    SDL_Texture* image(const std::string& path);
    TTF_Font* font(int pixels, bool bold);
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool used = true;
    };
    TextTexture* textTexture(const std::string& line, int pixels, bool bold);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    std::filesystem::path contentRoot_;
    std::vector<SDL_Vertex> scratch_;
    std::map<std::string, SDL_Texture*> images_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool>, TextTexture> texts_;
};

}  // namespace rc
