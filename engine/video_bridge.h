#pragma once
// Draws the runtime's passes through the video layer: views, layer backgrounds, the screen layer,
// an instance's own sprite, and on top of everything the phone's own overlays (dialogs, toasts,
// the rewarded video).
#include "engine/world.h"
#include "platform/device/device.h"
#include "platform/services/rewarded_ads.h"
#include "platform/video/renderer.h"

namespace lf {

class VideoBridge {
  public:
    VideoBridge(Renderer& video, Device& device, RewardedAds& ads);

    void begin_frame();
    void begin_view(int index, const View& view);
    void draw_layer(const Layer& layer);
    void begin_gui();
    void end_frame();

    // The default draw event: the instance's sprite with its frame, scale, angle, blend, alpha.
    void draw_self(const Instance& inst);

  private:
    void draw_overlays();
    void draw_dialog(const Dialog& dialog);
    void draw_toast(const Toast& toast);
    void draw_ad_video(const AdVideo& video);
    void panel(const RectF& box, int colour, double alpha);

    Renderer& video_;
    Device& device_;
    RewardedAds& ads_;
    RectF current_view_{0, 0, kCanvasWidth, kCanvasHeight};
};

}  // namespace lf
