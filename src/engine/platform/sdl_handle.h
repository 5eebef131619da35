/*
 * Owning handles for SDL surfaces, textures, renderers and windows: one deleter, overloaded by
 * pointer type, calls the matching SDL function when a handle lets go. A renderer's handle must
 * outlive those of its textures.
 */
#pragma once

#include <SDL_render.h>

#include <memory>

namespace quib {

/// Gives each SDL object back to SDL.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace quib
