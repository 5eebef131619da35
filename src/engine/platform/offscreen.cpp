/*
 * Renders a world with SDL's software renderer into a bitmap at double size, which is halved when
 * a picture is saved. The bitmap, the surface over it and both renderers live together in one
 * target, each built on the one before.
 */
#include "engine/platform/offscreen.h"

#include "engine/error.h"
#include "engine/platform/renderer.h"

namespace quib {
namespace {

SDL_Renderer* softwareRenderer(SDL_Surface* surface) {
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) fail("cannot draw into memory: {}", SDL_GetError());
    return renderer;
}

}  // namespace

/// Twice the canvas's size: halving it afterwards smooths what the software renderer leaves jagged.
struct Offscreen::Target {
    Target(Font& font, Loading loading) : renderer(*sdl, font, loading) {}

    // Order matters: the surface borrows these pixels without copying, and members are destroyed
    // in reverse, so the pixels go last.
    Bitmap bitmap{static_cast<int>(CANVAS_SIZE.x) * 2, static_cast<int>(CANVAS_SIZE.y) * 2};
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32)};
    RendererHandle sdl{softwareRenderer(surface.get())};
    Renderer renderer;
};

Offscreen::Offscreen(Font& font, Loading loading) : target_(std::make_unique<Target>(font, loading)) {}

Offscreen::~Offscreen() = default;

void Offscreen::render(World& world) {
    target_->renderer.render(world);
    // SDL may queue drawing commands; flushing puts them into the bitmap before it is read.
    SDL_RenderFlush(target_->sdl.get());
}

void Offscreen::savePng(const std::string& file) const {
    Bitmap shot = target_->bitmap.halved();
    for (Bitmap::Pixel& pixel : shot.pixels) pixel.a = 255;
    shot.savePng(file);
}

long Offscreen::linesRasterised() const {
    return target_->renderer.linesRasterised();
}

}  // namespace quib
