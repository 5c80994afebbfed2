/*
 * Turns the world's drawing passes into Renderer calls and paints the phone's overlays last.
 * begin_view stores the camera rectangle that draw_layer later uses, so a view has to be begun
 * before its layers are drawn. end_frame switches to screen coordinates, draws the overlays and
 * closes the frame. The overlay painters change the renderer's shared DrawState and put it back
 * when done.
 */
#include "engine/video_bridge.h"

#include <algorithm>

#include "platform/device/dialog_input.h"

namespace lf {

namespace {
constexpr int kPanelColour = 0x3A2A1E;  // a dark slate (0xBBGGRR)
constexpr int kButtonColour = 0x8A5A2C;
RectF rect_of(double x, double y, double w, double h) {
    return RectF{x, y, w, h};
}
}  // namespace

VideoBridge::VideoBridge(Renderer& video, Device& device, RewardedAds& ads)
    : video_(video), device_(device), ads_(ads) {}

void VideoBridge::begin_frame() {
    video_.begin_frame(0x000000);
}

void VideoBridge::begin_view(int, const View& v) {
    // The camera is the part of the room being shown, the port the place on the screen where it
    // goes.
    current_view_ = {v.camera_x, v.camera_y, v.camera_w, v.camera_h};
    video_.begin_view(current_view_, RectF{v.port_x, v.port_y, v.port_w, v.port_h});
}

void VideoBridge::draw_layer(const Layer& layer) {
    if (layer.background) video_.draw_layer_background(*layer.background, current_view_);
}

void VideoBridge::begin_gui() {
    video_.begin_gui();
}

void VideoBridge::end_frame() {
    // Overlays use screen coordinates, so the pass is set again here whatever was drawn last.
    video_.begin_gui();
    draw_overlays();
    video_.end_frame();
}

void VideoBridge::draw_self(const Instance& inst) {
    // A negative index means the instance has no sprite.
    if (inst.sprite_index < 0) return;
    SpriteDraw d;
    d.sprite = inst.sprite_index;
    d.frame = inst.image_index;
    d.x = inst.x, d.y = inst.y;
    d.xscale = inst.image_xscale, d.yscale = inst.image_yscale;
    d.angle = inst.image_angle;
    d.blend = inst.image_blend;
    d.alpha = inst.image_alpha;
    video_.draw_sprite_ext(d);
}

void VideoBridge::panel(const RectF& box, int colour, double alpha) {
    DrawState saved = video_.state();
    video_.state().colour = colour;
    video_.state().alpha = alpha;
    video_.draw_rectangle(box.x, box.y, box.x + box.w, box.y + box.h, false);
    // Restoring the whole state lets callers keep their text colour and alignment across a panel.
    video_.state() = saved;
}

void VideoBridge::draw_overlays() {
    // Later calls paint over earlier ones: a toast covers a dialog, and a dialog covers the video.
    if (const auto& video = ads_.video()) draw_ad_video(*video);
    if (const Dialog* d = device_.dialogs().current()) draw_dialog(*d);
    if (const Toast* t = device_.toasts().current()) draw_toast(*t);
}

void VideoBridge::draw_dialog(const Dialog& dialog) {
    DrawState saved = video_.state();
    panel(rect_of(0, 0, kCanvasWidth, kCanvasHeight), 0x000000, 0.55);
    panel(rect_of(30, 300, 300, 230), kPanelColour, 0.95);
    // A reference to the live state, so the assignments through s further down affect the next
    // text drawn.
    DrawState& s = video_.state();
    s.colour = kWhite, s.alpha = 1, s.halign = 1, s.valign = 1;
    TextStyle text{0.55, 0.55, 0, 470, -1};
    // In a text input `text` holds the entry itself, so the title serves as the message.
    std::string body = dialog.kind == DialogKind::TextInput ? dialog.title : dialog.text;
    video_.draw_text_ext(body, 180, 370, text);
    if (dialog.kind == DialogKind::TextInput) {
        panel(rect_of(50, 410, 260, 40), 0xFFFFFF, 0.9);
        s.colour = 0x000000;
        video_.draw_text_ext(dialog.text + "_", 180, 430, text);
        s.colour = kWhite;
    }
    const DialogButtons b = dialog_buttons(dialog);
    auto button = [&](const DialogBox& box, const char* label) {
        const RectF r = rect_of(box.x, box.y, box.w, box.h);
        panel(r, kButtonColour, 1);
        video_.draw_text_ext(label, r.x + r.w / 2, r.y + r.h / 2, TextStyle{0.6, 0.6, 0, -1, -1});
    };
    // A lone button reads OK whatever the kind; with two, a question gets Yes and No, the others
    // OK and Cancel.
    button(b.yes, b.has_no ? (dialog.kind == DialogKind::Question ? "Yes" : "OK") : "OK");
    if (b.has_no) button(b.no, dialog.kind == DialogKind::Question ? "No" : "Cancel");
    video_.state() = saved;
}

void VideoBridge::draw_toast(const Toast& toast) {
    DrawState saved = video_.state();
    // Half the measured width, matching the 0.5 text scale, plus 40 of margin: a text measuring
    // 400 gives 240, centred on x 180 from 60 to 300. Above 560 the cap of 320 applies.
    const double width = std::min(320.0, video_.string_width(toast.text) * 0.5 + 40);
    panel(rect_of(180 - width / 2, 720, width, 50), 0x303030, 0.85);
    DrawState& s = video_.state();
    s.colour = kWhite, s.alpha = 1, s.halign = 1, s.valign = 1;
    video_.draw_text_ext(toast.text, 180, 745, TextStyle{0.5, 0.5, 0, 600, -1});
    video_.state() = saved;
}

void VideoBridge::draw_ad_video(const AdVideo& video) {
    DrawState saved = video_.state();
    panel(rect_of(0, 0, kCanvasWidth, kCanvasHeight), 0x101010, 1);
    DrawState& s = video_.state();
    s.colour = kWhite, s.alpha = 1, s.halign = 1, s.valign = 1;
    const double left = std::max(0.0, video.length - video.elapsed);
    video_.draw_text_ext("Rewarded video", 180, 380, TextStyle{0.8, 0.8, 0, -1, -1});
    // Adding 0.999 before the cast rounds up, so 4.2 seconds left shows as 5 and 0 is reached only
    // at the very end.
    video_.draw_text_ext(std::to_string(static_cast<int>(left + 0.999)) + " s", 180, 440,
                         TextStyle{0.6, 0.6, 0, -1, -1});
    // A video without length counts as finished, which avoids dividing by zero. With 3 of 12
    // seconds elapsed the bar is 60 of its 240 wide.
    const double done = video.length > 0 ? std::clamp(video.elapsed / video.length, 0.0, 1.0) : 1;
    panel(rect_of(60, 500, 240 * done, 10), 0x33CCFF, 1);
    video_.state() = saved;
}

}  // namespace lf
