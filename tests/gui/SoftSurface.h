// A w x h RGBA surface with SDL's software renderer on it, the target the drawing tests draw a
// scene into; frees both when it goes.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

struct SoftSurface {
  SoftSurface(int w, int h)
      : w(w),
        h(h),
        surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        sdl(SDL_CreateSoftwareRenderer(surface)) {}
  ~SoftSurface() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SoftSurface(const SoftSurface&) = delete;
  SoftSurface& operator=(const SoftSurface&) = delete;

  /// The frame as drawn so far, RGBA bytes row by row (empty when SDL cannot read it back).
  std::vector<uint8_t> read() const {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0)
      px.clear();
    return px;
  }

  int w, h;
  SDL_Surface* surface;
  SDL_Renderer* sdl;
};
