#pragma once
// Drawing straight onto an ARGB8888 canvas in memory, for the offscreen renderer: plain copies
// (a texture at its own size, no turn, no mirror), runs of one colour and the clear. SDL's
// software renderer takes slow generic paths for a copy with alpha or colour modulation and for
// filled shapes; these do the same arithmetic, pixel for pixel, with the common cases (clear and
// opaque source pixels) short-cut.
#include <cstdint>

#include <SDL.h>

namespace lf {

enum class SoftMode { replace, blend, add };

struct SoftCopy {
    const SDL_Surface* src = nullptr;  // ARGB8888
    int x = 0, y = 0;                  // where its top-left corner lands
    SDL_Rect clip{};                   // on the canvas; nothing is written outside it
    SDL_Color mod{255, 255, 255, 255};
    SoftMode mode = SoftMode::blend;
};

// A run of one colour: the pixels x0 <= x < x1 of row y, within the clip.
struct SoftRun {
    int y = 0, x0 = 0, x1 = 0;
};

// The SDL blend mode as a software copy; false for the modes this path does not do.
bool soft_mode(SDL_BlendMode blend, SoftMode& mode);
void soft_copy(const SoftCopy& c, SDL_Surface& canvas);
void soft_fill(const SoftRun& run, const SDL_Rect& clip, SDL_Color colour, SoftMode mode,
               SDL_Surface& canvas);
void soft_clear(SDL_Color colour, SDL_Surface& canvas);

}  // namespace lf
