#pragma once
// Maps drawing coordinates (room or screen layer) to canvas pixels: canvas = p * scale + offset.
namespace lf {

struct RectF {
    double x = 0, y = 0, w = 0, h = 0;
};

struct ViewTransform {
    double sx = 1, sy = 1, tx = 0, ty = 0;

    double x(double room_x) const { return room_x * sx + tx; }
    double y(double room_y) const { return room_y * sy + ty; }

    // The camera rectangle in the room shows in the port rectangle of the canvas.
    static ViewTransform view(const RectF& camera, const RectF& port) {
        ViewTransform t;
        t.sx = camera.w != 0 ? port.w / camera.w : 1;
        t.sy = camera.h != 0 ? port.h / camera.h : 1;
        t.tx = port.x - camera.x * t.sx;
        t.ty = port.y - camera.y * t.sy;
        return t;
    }
};

}  // namespace lf
