// Index: scalar pixel (the reference arithmetic), the SSE2 blend of four pixels at a time, rows,
// and the copy with its clipping.
#include "platform/video/soft_blit.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lf {

namespace {

// Channel multipliers from 0 to 255, where 255 leaves a channel as it is. `any` must be true
// whenever a multiplier differs from 255, because the shortcuts for plain and opaque pixels skip
// modulation when it is false.
struct Mods {
    std::uint32_t r, g, b, a;
    bool any;
};

// x / 255 rounded down, for x up to 255 * 255 (a product of two channel values).
std::uint32_t div255(std::uint32_t x) {
    // Avoids a division: 65025 gives (65025 + 1 + 254) >> 8 = 255, 254 gives 255 >> 8 = 0, and 255
    // gives 256 >> 8 = 1.
    return (x + 1 + (x >> 8)) >> 8;
}

// Nothing is masked here, so each argument must already be at most 255 or it spills into the
// channel above it.
std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// One pixel, with SDL's arithmetic: modulate, then (blending or adding) premultiply by alpha.
std::uint32_t mix(std::uint32_t s, std::uint32_t d, const Mods& m, SoftMode mode) {
    std::uint32_t sa = div255((s >> 24) * m.a), sr = div255(((s >> 16) & 0xFF) * m.r),
                  sg = div255(((s >> 8) & 0xFF) * m.g), sb = div255((s & 0xFF) * m.b);
    // Replacing stores the modulated colour without premultiplying, even at alpha 0, so it has to
    // return before the next test, which keeps the destination.
    if (mode == SoftMode::replace) return pack(sa, sr, sg, sb);
    // Modulation can round a faint alpha down to nothing: 1 * 254 / 255 gives 0.
    if (sa == 0) return d;
    sr = div255(sr * sa), sg = div255(sg * sa), sb = div255(sb * sa);
    const std::uint32_t da = d >> 24, dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
    // Adding keeps the canvas's own alpha and clamps each colour, so 200 + 100 is stored as 255
    // and doesn't carry into the next channel.
    if (mode == SoftMode::add)
        return pack(da, std::min(255u, sr + dr), std::min(255u, sg + dg), std::min(255u, sb + db));
    // The blend needs no clamp: a premultiplied colour is at most sa and the destination's share
    // at most keep, which add up to 255. Source 0x80FF0000 over 0xFF0000FF has sa 128 and keep
    // 127, giving 0xFF80007F.
    const std::uint32_t keep = 255 - sa;
    return pack(sa + div255(keep * da), sr + div255(keep * dr), sg + div255(keep * dg),
                sb + div255(keep * db));
}

#if defined(__SSE2__)
__m128i div255x8(__m128i x) {
    // The formula of div255() in eight unsigned 16-bit lanes. The largest sum, 65280, still fits;
    // the shift must be the logical one, since lanes above 32767 would count as negative in an
    // arithmetic shift.
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16 bits a channel (b, g, r, a, b, g, r, a), blended as mix() does.
__m128i blend_two(__m128i s, __m128i d, __m128i mods) {
    s = div255x8(_mm_mullo_epi16(s, mods));
    // Copies lane 3 of each half, the modulated alpha, over all four lanes of its pixel, so one
    // multiply premultiplies every channel.
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // With 255 in the alpha lane, premultiplying leaves the alpha itself in it.
    s = _mm_or_si128(_mm_andnot_si128(alpha_lanes, s), alpha_lanes);
    // A pixel whose alpha is 0 needs no test here: its source part becomes 0 and keep is 255,
    // which returns the destination unchanged, as mix() does.
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
    return _mm_add_epi16(div255x8(_mm_mullo_epi16(s, sa)), div255x8(_mm_mullo_epi16(d, keep)));
}

// Modulated replacing, four pixels at a time; returns how many were done.
int modulate_row_sse2(const std::uint32_t* src, std::uint32_t* dst, int n, const Mods& m) {
    const __m128i zero = _mm_setzero_si128();
    const auto a = static_cast<short>(m.a), r = static_cast<short>(m.r),
               g = static_cast<short>(m.g), b = static_cast<short>(m.b);
    // The arguments run from the highest lane to the lowest, so b lands in lane 0, matching the b,
    // g, r, a byte order of an ARGB8888 pixel in little-endian memory.
    const __m128i mods = _mm_set_epi16(a, r, g, b, a, r, g, b);
    int i = 0;
    // Stops before a partial group: for n = 7 it does pixels 0 to 3 and returns 4, leaving three
    // to the caller.
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i lo = div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), mods));
        const __m128i hi = div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), mods));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    return i;
}

// Blending, four pixels at a time; returns how many were done.
int blend_row_sse2(const std::uint32_t* src, std::uint32_t* dst, int n, const Mods& m) {
    const __m128i zero = _mm_setzero_si128();
    const auto a = static_cast<short>(m.a), r = static_cast<short>(m.r),
               g = static_cast<short>(m.g), b = static_cast<short>(m.b);
    const __m128i mods = _mm_set_epi16(a, r, g, b, a, r, g, b);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, opaque);
        // A mask of 0xFFFF means all 16 bytes compared equal, so all four alphas are 0 and the
        // destination isn't even read.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;  // all clear
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        // Opaque pixels may be stored as they are only without modulation, which could change
        // their colour or lower their alpha.
        if (!m.any && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        const __m128i lo = blend_two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mods);
        const __m128i hi = blend_two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mods);
        _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
    }
    return i;
}
#endif

// Picks the quickest way that gives the same pixels as mix(). The SSE2 helpers return how far they
// got, and the scalar loop finishes from there; adding has no SSE2 helper, so it runs wholly in
// that loop.
void copy_row(const std::uint32_t* src, std::uint32_t* dst, int n, const Mods& m, SoftMode mode) {
    if (mode == SoftMode::replace && !m.any) {
        std::copy(src, src + n, dst);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    if (mode == SoftMode::blend) i = blend_row_sse2(src, dst, n, m);
    if (mode == SoftMode::replace) i = modulate_row_sse2(src, dst, n, m);
#endif
    for (; i < n; ++i) {
        const std::uint32_t s = src[i];
        // A clear source pixel leaves a blend or an add as it was.
        if (mode != SoftMode::replace && (s >> 24) == 0) continue;
        dst[i] = mix(s, dst[i], m, mode);
    }
}

// The pitch counts bytes and may exceed 4 * w, so the row offset is applied to a byte pointer
// before the cast to pixels.
std::uint32_t* row_of(SDL_Surface& canvas, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(canvas.pixels) +
                                            y * canvas.pitch);
}

}  // namespace

// On false, `mode` is left untouched, so the caller must test the result before using it.
bool soft_mode(SDL_BlendMode blend, SoftMode& mode) {
    switch (blend) {
        case SDL_BLENDMODE_NONE:
            mode = SoftMode::replace;
            return true;
        case SDL_BLENDMODE_BLEND:
            mode = SoftMode::blend;
            return true;
        case SDL_BLENDMODE_ADD:
            mode = SoftMode::add;
            return true;
        default:
            return false;
    }
}

void soft_fill(const SoftRun& run, const SDL_Rect& clip, SDL_Color colour, SoftMode mode,
               SDL_Surface& canvas) {
    if (run.y < std::max(0, clip.y) || run.y >= std::min(canvas.h, clip.y + clip.h)) return;
    // Both ends are half-open: a run from -5 to 20 in a clip covering 0 to 10 writes pixels 0 to
    // 9.
    const int x0 = std::max({run.x0, clip.x, 0}),
              x1 = std::min({run.x1, clip.x + clip.w, canvas.w});
    // A colour with alpha 0 changes nothing when blending or adding, but replacing must still
    // write it.
    if (x0 >= x1 || (mode != SoftMode::replace && colour.a == 0)) return;
    const std::uint32_t s = pack(colour.a, colour.r, colour.g, colour.b);
    const Mods plain{255, 255, 255, 255, false};
    std::uint32_t* row = row_of(canvas, run.y);
    for (int x = x0; x < x1; ++x)
        row[x] = mix(s, row[x], plain, mode);
}

// Takes no clip and doesn't blend: every pixel, alpha included, is overwritten, while any padding
// at the end of a row is left alone.
void soft_clear(SDL_Color colour, SDL_Surface& canvas) {
    const std::uint32_t s = pack(colour.a, colour.r, colour.g, colour.b);
    for (int y = 0; y < canvas.h; ++y)
        std::fill_n(row_of(canvas, y), canvas.w, s);
}

void soft_copy(const SoftCopy& c, SDL_Surface& canvas) {
    SDL_Rect area{c.x, c.y, c.src->w, c.src->h}, bounds{0, 0, canvas.w, canvas.h}, visible;
    // `visible` ends up inside the image, the clip and the canvas, so the source offsets below
    // can't be negative or run past the image. A 64-wide image at x = -10 starts from its column
    // 10 and copies at most 54 pixels.
    if (!SDL_IntersectRect(&area, &c.clip, &visible) ||
        !SDL_IntersectRect(&visible, &bounds, &visible))
        return;
    const Mods m{c.mod.r, c.mod.g, c.mod.b, c.mod.a,
                 c.mod.r != 255 || c.mod.g != 255 || c.mod.b != 255 || c.mod.a != 255};
    const auto* src_base = static_cast<const std::uint8_t*>(c.src->pixels);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(src_base + (y - c.y) * c.src->pitch) +
            (visible.x - c.x);
        copy_row(src, row_of(canvas, y) + visible.x, visible.w, m, c.mode);
    }
}

}  // namespace lf
