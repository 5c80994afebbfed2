/*
 * Settles who gets the outcome of a rewarded video by means of the mark este_boton. A reply
 * handler acts only while its object's mark is 1, and the first dismissal or reward takes the mark
 * away.
 */
#include "core/rewarded_video.h"

#include "core/translate.h"
#include "engine/game.h"
#include "platform/services/reply_types.h"

namespace lf::core {

void rewarded_asker_reply(Instance& self, RewardedAsker& asker, const AsyncEvent& event) {
    if (event.kind != AsyncKind::Ads || asker.este_boton != 1) return;
    const std::string type = event.data.value("type", "");
    if (type == reply::kAdsDismissed) {
        asker.este_boton = 0;
        getTranslate(self.game(), kVideoDismissedKey, "Finish the video to receive the reward", 1,
                     3);
    } else if (type == reply::kAdsReward) {
        // Cleared before granting, so a repeated reward or the dismissal that follows finds no
        // mark.
        asker.este_boton = 0;
        asker.on_video_reward();
    }
}

void clear_rewarded_marks(Game& game, const RewardedAsker* keep) {
    game.world().with<Instance>([keep](Instance& inst) {
        auto* asker = dynamic_cast<RewardedAsker*>(&inst);
        if (asker && asker != keep) asker->este_boton = 0;
    });
}

}  // namespace lf::core
