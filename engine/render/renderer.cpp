/*
 * Runs a frame's drawing as a series of passes that share one DrawList: cameras by depth, each
 * followed by the canvases bound to it, then the other canvases and the share notice. Each pass
 * sets the clip, refills the list in its own units and paints it through a matrix to pixels, so it
 * must be painted before the next one begins. The interface frames are refreshed first because the
 * passes read them. A capture queued in a window is taken last, just before the frame is
 * presented.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/content/content_files.h"
#include "engine/content_dir.h"
#include "engine/content_library.h"
#include "engine/device/device_control.h"
#include "engine/render/art_library.h"
#include "engine/render/emitters.h"
#include "engine/render/painter.h"
#include "engine/sdl/window.h"
#include "engine/ui/interface_frame.h"
#include "engine/world.h"
#include "platform/engine/log.h"
#include "platform/rendering.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace rc {

namespace {

std::filesystem::path contentRoot(const World& world) {
    return world.content() ? world.content()->root() : contentDir();
}

// World units to screen points, then screen points to pixels.
tessellate::Affine cameraToPixels(const Camera& camera, const Letterbox& box) {
    // Screen points per world unit: orthographicSize is half the visible height, so 5 gives 720 /
    // 10 = 72.
    const float k = Screen::height() / (2 * camera.orthographicSize);
    const Vector3 eye = camera.transform().position();
    const Vector3 right = glm::inverse(camera.transform().rotation()) * Vector3{1, 0, 0};
    const float cosA = right.x, sinA = -right.y;
    // The third column moves the camera's position to the centre of the screen, (640, 360) in
    // points.
    const glm::mat3 view(glm::vec3(cosA * k, sinA * k, 0), glm::vec3(-sinA * k, cosA * k, 0),
                         glm::vec3(-(cosA * eye.x - sinA * eye.y) * k + Screen::width() / 2,
                                   -(sinA * eye.x + cosA * eye.y) * k + Screen::height() / 2, 1));
    // The negative y scale turns y-up points into y-down pixels; point y 0 lands on the bottom
    // edge of the box.
    return glm::mat3(glm::vec3(box.scale, 0, 0), glm::vec3(0, -box.scale, 0),
                     glm::vec3(box.offset.x, box.offset.y + Screen::height() * box.scale, 1)) *
           view;
}

tessellate::Affine pointsToPixels(const InterfaceFrame& frame) {
    return glm::mat3(glm::vec3(frame.scale, 0, 0), glm::vec3(0, -frame.scale, 0),
                     glm::vec3(frame.offset.x, frame.offset.y + frame.size.y * frame.scale, 1));
}

// One target pixel in the units of a pass drawn through `toPixels`, the width of soft edges.
float pixelIn(const tessellate::Affine& toPixels) {
    // The length of the first column is the pixels per unit, whatever the rotation: 108 pixels to
    // a unit give a fringe of 1/108. A scale of 0 gives 0, which makes the tessellator leave soft
    // edges out.
    const float scale = std::hypot(toPixels[0][0], toPixels[0][1]);
    return scale > 0 ? 1 / scale : 0;
}

bool drawable(const Behaviour* b) {
    return b->isActiveAndEnabled() && !b->gameObject().destroyPending();
}

}  // namespace

Renderer::Renderer(World& world, Window& window)
    : world_(world), window_(&window), renderer_(window.renderer()) {
    // SDL draws untextured geometry with the renderer's own blend mode, so translucent shapes
    // depend on this.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<Painter>(renderer_, contentRoot(world));
    art_ = &ArtLibrary::of(contentRoot(world));
    readSortingLayers();
    // Sets the frames before the first draw, so that input and layout have them from the start.
    useTargetFrames();
    world_.addSystem(*this);
}

Renderer::Renderer(World& world, int width, int height) : world_(world) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is released here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("offscreen renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    painter_ = std::make_unique<Painter>(renderer_, contentRoot(world), surface_);
    art_ = &ArtLibrary::of(contentRoot(world));
    readSortingLayers();
    useTargetFrames();
    world_.addSystem(*this);
}

Renderer::~Renderer() {
    world_.removeSystem(*this);
    InterfaceFrame::reset();
    // The painter's textures belong to the renderer, so they go before it is destroyed.
    painter_.reset();
    // Without a surface the SDL renderer came from the window and is not destroyed here.
    if (!surface_) return;
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

namespace {

std::string clipped(const std::string& path) {
    return path.size() > 200 ? path.substr(0, 200) + "…" : path;
}

// SDL_image cannot tell a write that the system refused at the close (a full disk,
// /dev/full): the stream is ours so that every error of it is seen.
bool savePng(SDL_Surface* shot, const std::string& path) {
    // Drops any earlier error, so that the message logged after a failure comes from this write.
    SDL_ClearError();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        SDL_SetError("%s", std::strerror(errno));
        return false;
    }
    // SDL_FALSE leaves the file open when the encoder closes the stream, so that the flush and the
    // close can be checked below.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_FALSE);
    const bool encoded = stream && IMG_SavePNG_RW(shot, stream, 1) == 0;
    const bool flushed = std::fflush(file) == 0;
    // Saved at once because fclose may change errno.
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    // If encoding failed, SDL's own message is kept; otherwise the error of the first failing
    // step, flush or close, is reported.
    if (encoded && !(flushed && closed))
        SDL_SetError("%s", std::strerror(flushed ? errno : flushError));
    return encoded && flushed && closed;
}

}  // namespace

void Renderer::readSortingLayers() {
    const auto file = contentRoot(world_) / "art/sorting_layers.json";
    // A file that cannot be read, lacks "layers" or holds the wrong type ends in the same
    // single-layer fallback.
    try {
        ContentErrors errors;
        const auto doc = readJsonFile(file, file.string(), errors);
        if (!doc) throw std::runtime_error(errors.front().message);
        sortingLayers_ = doc->at("layers").get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        log::error(file.string() + ": " + e.what() + "; every drawable sorts as \"Default\"");
        sortingLayers_ = {"Default"};
    }
}

// The position in the list is the sorting rank: with Back, Default, Front, the name Front gives 2
// and an unknown name gives 1. If the list has no Default, an unknown name gets the list's size
// and sorts after every known layer.
int Renderer::layerIndex(const std::string& name) {
    const auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    if (it != sortingLayers_.end()) return static_cast<int>(it - sortingLayers_.begin());
    const auto fallback = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
    return static_cast<int>(fallback - sortingLayers_.begin());
}

// The window may have changed size since the last frame; input and layout read the frames
// until the next drawing.
void Renderer::useTargetFrames() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Letterboxing needs sizes above 0, and a failed size query leaves both at 0.
    InterfaceFrame::useTarget(std::max(w, 1), std::max(h, 1));
}

void Renderer::clearBars() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Renderer::clipTo(const InterfaceFrame& frame) {
    const SDL_Rect area{static_cast<int>(frame.offset.x), static_cast<int>(frame.offset.y),
                        static_cast<int>(std::lround(frame.size.x * frame.scale)),
                        static_cast<int>(std::lround(frame.size.y * frame.scale))};
    SDL_RenderSetClipRect(renderer_, &area);
}

void Renderer::clearScreen(Color color) {
    // An opaque fill: blending it would cost a read of every pixel for nothing.
    const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), 255);
    // Unlike SDL_RenderClear, a fill respects the clip rectangle, so the bars outside it stay
    // black.
    SDL_RenderFillRect(renderer_, nullptr);
    // Later passes need blending again for translucent shapes and soft edges.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::draw() {
    // With painting off, the frames still follow the target's size, and a queued capture waits for
    // a painted frame.
    if (!painting_) return useTargetFrames();
    cameras_.clear();
    canvases_.clear();
    for (Behaviour* b : world_.behavioursOf<Camera>())
        if (drawable(b)) cameras_.push_back(static_cast<Camera*>(b));
    for (Behaviour* b : world_.behavioursOf<Canvas>())
        if (drawable(b)) canvases_.push_back(static_cast<Canvas*>(b));
    // The stable sort keeps cameras of equal depth in the order the world lists them, so they do
    // not swap between frames.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    useTargetFrames();
    clearBars();
    for (Camera* camera : cameras_) drawCamera(*camera);
    // A canvas with a camera is left to drawCamera, so it does not appear at all in a frame where
    // that camera is not drawn.
    for (Canvas* canvas : canvases_)
        if (!canvas->worldCamera) drawCanvas(*canvas);
    drawShareNotice();
    // Called once after all the passes, as a text used by any of them must be kept.
    painter_->endFrame();
    if (pendingCapture_) {
        // Reads the frame before it is presented, since the back buffer's content is undefined
        // afterwards. The path must still be set during the call, or writePng would queue it
        // again.
        writePng(*pendingCapture_);
        pendingCapture_.reset();
    }
    if (window_) SDL_RenderPresent(renderer_);
}

void Renderer::drawCamera(Camera& camera) {
    const InterfaceFrame& playfield = InterfaceFrame::currentPlayfield();
    clipTo(playfield);
    // A camera that does not clear draws over what earlier cameras left.
    if (camera.clearColor) clearScreen(camera.backgroundColor);
    entries_.clear();
    const auto& drawables = world_.behavioursOf<Drawable>();
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        const auto* d = static_cast<const Drawable*>(drawables[i]);
        if (!drawable(d) || !camera.sees(d->gameObject().layer())) continue;
        entries_.push_back({layerIndex(d->sortingLayerName), d->sortingOrder, i, d});
    }
    // The index settles ties in layer and order, and as no two entries share one, the plain sort
    // gives a fixed result. Order 0 at index 7 comes before order 2 at index 3 in the same layer.
    std::sort(entries_.begin(), entries_.end(), [](const SortEntry& a, const SortEntry& b) {
        return std::tie(a.layer, a.order, a.index) < std::tie(b.layer, b.order, b.index);
    });
    const tessellate::Affine toPixels = cameraToPixels(camera, playfield.playfield);
    list_.clear();
    list_.setFringe(pixelIn(toPixels));
    EmitContext ctx{list_, *art_};
    for (const auto& e : entries_)
        if (Emitter emit = emitterFor(*e.drawable)) emit(*e.drawable, ctx);
    // Painted before the canvases, which have to lie on top and which clear and reuse list_.
    painter_->paint(list_, toPixels);
    for (Canvas* canvas : canvases_)
        if (canvas->worldCamera.get() == &camera) drawCanvas(*canvas);
}

void Renderer::drawCanvas(Canvas& canvas) {
    const InterfaceFrame& frame = InterfaceFrame::of(canvas.gameObject());
    clipTo(frame);
    const tessellate::Affine toPixels = pointsToPixels(frame);
    list_.clear();
    list_.setFringe(pixelIn(toPixels));
    EmitContext ctx{list_, *art_};
    // The lambda takes itself as a parameter because it cannot name itself. Parents are emitted
    // before children and siblings in order, so later ones cover earlier ones; an inactive object
    // hides its whole subtree.
    const auto walk = [&](auto& self, GameObject& object) -> void {
        if (!object.activeInHierarchy()) return;
        for (const auto& b : object.behaviours())
            if (dynamic_cast<const Graphic*>(b.get()) && b->enabled())
                if (Emitter emit = emitterFor(*b)) emit(*b, ctx);
        for (int i = 0; i < object.transform().childCount(); ++i)
            self(self, object.transform().getChild(i)->gameObject());
    };
    walk(walk, canvas.gameObject());
    painter_->paint(list_, toPixels);
}

// Desktops have no share sheet: the text went to the clipboard, and the player is told so
// over everything else, near the bottom of the interface.
void Renderer::drawShareNotice() {
    const auto notice = DeviceControl::shareNotice();
    if (!notice) return;
    const InterfaceFrame& frame = InterfaceFrame::current();
    clipTo(frame);
    // Measured in y-up points: a height of 64 around 90 spans 58 to 122 above the frame's bottom.
    const Vector2 center{frame.size.x / 2, 90};
    constexpr Vector2 size{760, 64};
    const tessellate::Affine toPixels = pointsToPixels(frame);
    list_.clear();
    list_.setFringe(pixelIn(toPixels));
    tessellate::roundedRectangle(list_.mesh(), tessellate::Affine(1), center, size, 18,
                                 Color{0.1f, 0.12f, 0.16f, 0.88f});
    list_.text({*notice, 26, Color{1, 1, 1, 1}, false, center - size / 2.0f, size, 0});
    painter_->paint(list_, toPixels);
}

bool Renderer::writePng(const std::string& path) {
    // In a window the first call only stores the path; draw calls again with it still set and so
    // reaches the readback below.
    if (window_ && !pendingCapture_) {
        pendingCapture_ = path;
        return true;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const bool read = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                   shot->pixels, shot->pitch) == 0;
    const bool ok = read && savePng(shot, path);
    if (!ok) log::error("cannot write '" + clipped(path) + "': " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

Color Renderer::pixel(int x, int y) const {
    // In a window there is no surface, so the result is transparent black, as it is for positions
    // outside the surface.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are stepped by pitch, which may exceed width * 4. RGBA32 stores the bytes as r, g, b, a
    // on either byte order.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace rc
