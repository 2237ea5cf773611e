#pragma once
// Draws the world at the drawing point of every frame: each camera in depth order (its
// clear, its layers' drawables sorted by layer and order, then the interfaces drawn
// through it), then the overlay interfaces. The target is the window or, headless, an
// offscreen software surface of any size; the world's 16:9 screen is letterboxed into it,
// and the interfaces lay out in the frame that covers it (engine/ui/interface_frame.h).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/sdl/sdl_session.h"
#include "engine/world_system.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace rc {

class Painter;
class World;
class Window;
class Camera;
class Canvas;
class Drawable;
class ArtLibrary;
struct InterfaceFrame;

class Renderer : public WorldSystem {
public:
    /// Draws into `window` and presents it; both must outlive this.
    Renderer(World& world, Window& window);
    /// Draws into an offscreen surface of `width` x `height` pixels (> 0); no display needed.
    Renderer(World& world, int width, int height);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw() override;
    /// While off, a frame's drawing only lays the interfaces out for the target, so that a
    /// headless run that captures a few frames does not paint all the others.
    void setPainting(bool on) { painting_ = on; }

    /// Writes the last drawn frame to a PNG file; false (and a log line) when it cannot. In
    /// a window the frame is read back at the next drawing instead, and true means queued.
    bool writePng(const std::string& path);
    /// Headless: the colour of pixel (x, y) of the last frame (y down from the top).
    Color pixel(int x, int y) const;

private:
    /// A drawable in the order of drawing: sorting layer, order in it, waking order.
    struct SortEntry {
        int layer, order;
        std::size_t index;
        const Drawable* drawable;
    };

    void drawCamera(Camera& camera);
    void drawCanvas(Canvas& canvas);
    void drawShareNotice();
    void useTargetFrames();
    void clearBars();
    void clipTo(const InterfaceFrame& frame);
    void clearScreen(Color color);
    int layerIndex(const std::string& name);
    void readSortingLayers();

    World& world_;
    SdlSession session_;
    Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    ArtLibrary* art_ = nullptr;
    DrawList list_;
    // Kept between frames so that drawing does not allocate once they have grown.
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;
    std::vector<SortEntry> entries_;
    std::vector<std::string> sortingLayers_;
    std::optional<std::string> pendingCapture_;
    bool painting_ = true;
};

}  // namespace rc
