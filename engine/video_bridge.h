#pragma once
// Draws the runtime's passes through the video layer: views, layer backgrounds, the screen layer,
// an instance's own sprite, and on top of everything the phone's own overlays (dialogs, toasts,
// the rewarded video).
#include "engine/game.h"
#include "platform/device/device.h"
#include "platform/services/rewarded_ads.h"
#include "platform/video/renderer.h"

namespace lf {

class VideoBridge : public FrameRenderer {
  public:
    VideoBridge(Renderer& video, Device& device, RewardedAds& ads, const Clock& clock);

    void begin_frame() override;
    void begin_view(int index, const View& view) override;
    void draw_layer(const Layer& layer) override;
    void begin_gui() override;
    void end_frame() override;

    // The default draw event: the instance's sprite with its frame, scale, angle, blend, alpha.
    void draw_self(const Instance& inst);

    // Screen-layer boxes of the open dialog's buttons: yes/OK first, then no/cancel.
    struct DialogButtons {
        RectF yes, no;
        bool has_no = false;
    };
    static DialogButtons dialog_buttons(const Dialog& dialog);

  private:
    void draw_overlays();
    void draw_dialog(const Dialog& dialog);
    void draw_toast(const Toast& toast);
    void draw_ad_video(const AdVideo& video);
    void panel(const RectF& box, int colour, double alpha);

    Renderer& video_;
    Device& device_;
    RewardedAds& ads_;
    const Clock& clock_;
    RectF current_view_{0, 0, kCanvasWidth, kCanvasHeight};
};

}  // namespace lf
