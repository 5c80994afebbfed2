// The software canvas copies against SDL's own blits of the same surfaces: the same pixels.
#include "platform/video/soft_blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace lf::test {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Every alpha from clear to opaque across the rows, colours varying along them.
SurfacePtr pattern(int w, int h, std::uint32_t seed) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                 SDL_FreeSurface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The unsigned product wraps, which scatters the bits while staying repeatable: the
            // same size and seed give identical surfaces, and the tests rely on that for their
            // reference canvases.
            const std::uint32_t v = (x * 37 + y * 11 + seed) * 2654435761u;
            // The first row is fully clear and the second fully opaque, so both extremes occur
            // whatever the seed. Later rows take alpha from the top byte of the product.
            const std::uint32_t a = y == 0 ? 0 : y == 1 ? 255 : (v >> 24);
            // The pitch is in bytes, so dividing by 4 gives the row length in pixels.
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = a << 24 | (v & 0xFFFFFF);
        }
    return s;
}

struct CopyCase {
    const char* name;
    SDL_BlendMode blend;
    SDL_Color mod;
};

TEST(SoftCopy, GivesThePixelsOfSdlsOwnBlit) {
    const CopyCase cases[] = {
        {"blend, alpha modulated", SDL_BLENDMODE_BLEND, {255, 255, 255, 140}},
        {"blend, colour modulated", SDL_BLENDMODE_BLEND, {200, 90, 10, 255}},
        {"blend, both", SDL_BLENDMODE_BLEND, {30, 250, 128, 77}},
        {"added", SDL_BLENDMODE_ADD, {255, 255, 255, 255}},
        {"added, modulated", SDL_BLENDMODE_ADD, {120, 255, 60, 200}},
        {"replaced, modulated", SDL_BLENDMODE_NONE, {99, 180, 255, 255}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr src = pattern(23, 17, 1);  // odd width: the four-at-a-time path and its tail
        // Both canvases start from the same seed, so a difference afterwards can come only from
        // the copying.
        SurfacePtr ours = pattern(40, 30, 2), sdls = pattern(40, 30, 2);
        SoftCopy copy;
        ASSERT_TRUE(soft_mode(c.blend, copy.mode));
        copy.src = src.get();
        copy.x = 5, copy.y = 6;
        copy.clip = {0, 0, 40, 30};
        copy.mod = c.mod;
        soft_copy(copy, *ours);
        // SDL keeps blend mode and modulation on the source surface, whereas soft_copy is given
        // them in the struct. They are set after our copy has run, from the same case values.
        SDL_SetSurfaceBlendMode(src.get(), c.blend);
        SDL_SetSurfaceColorMod(src.get(), c.mod.r, c.mod.g, c.mod.b);
        SDL_SetSurfaceAlphaMod(src.get(), c.mod.a);
        SDL_Rect at{5, 6, 23, 17};
        ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, sdls.get(), &at), 0);
        const auto* a = static_cast<const std::uint32_t*>(ours->pixels);
        const auto* b = static_cast<const std::uint32_t*>(sdls->pixels);
        int differing = 0;
        // The whole canvas is compared, so a stray write outside the 23 by 17 target counts too.
        // Counting gives one failure per case instead of one per pixel.
        for (int i = 0; i < 40 * 30; ++i)
            differing += a[i] != b[i];
        EXPECT_EQ(differing, 0);
    }
}

TEST(SoftCopy, WritesNothingOutsideTheClipOrTheCanvas) {
    SurfacePtr src = pattern(20, 20, 3), canvas = pattern(30, 30, 4), before = pattern(30, 30, 4);
    SoftCopy copy;
    copy.src = src.get();
    copy.x = -5, copy.y = 20;  // hangs over the left and bottom edges
    copy.clip = {0, 0, 10, 25};
    copy.mod = {255, 255, 255, 128};
    soft_copy(copy, *canvas);
    const auto* now = static_cast<const std::uint32_t*>(canvas->pixels);
    const auto* was = static_cast<const std::uint32_t*>(before->pixels);
    int changed_inside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            // The source would span x -5 to 14 and y 20 to 39. The clip leaves x 0 to 9 and y 20
            // to 24, 50 pixels in all.
            const bool inside = x < 10 && y >= 20 && y < 25;
            if (!inside) {
                EXPECT_EQ(now[y * 30 + x], was[y * 30 + x]) << x << "," << y;
            }
            changed_inside += inside && now[y * 30 + x] != was[y * 30 + x];
        }
    // A copy that did nothing would pass the checks outside the clip, so some pixel inside must
    // change. The exact number is left open, as a blend can leave a pixel as it was.
    EXPECT_GT(changed_inside, 0);
}

}  // namespace
}  // namespace lf::test
