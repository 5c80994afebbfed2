/*
 * Hands out surface ids that have no pixels behind them.
 */
#include "platform/video/null_renderer.h"

namespace lf {

int NullRenderer::surface_create(int w, int h) {
    if (w <= 0 || h <= 0) return -1;
    surfaces_.insert(next_surface_);
    return next_surface_++;
}

}  // namespace lf
