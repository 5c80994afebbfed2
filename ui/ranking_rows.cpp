#include "ui/ranking_rows.h"

#include "platform/device/toasts.h"

namespace lf::ui {

PodiumSpot podium_spot(int place) {
    // First place in the middle and higher, second on the left, third on the right.
    switch (place) {
        case 0:
            return {{184, 314}, {179, 330}, {183, 249}};
        case 1:
            return {{68, 326}, {68, 342}, {70, 254}};
        default:
            return {{299, 326}, {301, 342}, {296, 254}};
    }
}

std::string cut_name(std::string_view name) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool lead = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        if (lead && chars++ == kNameLength) return std::string(name.substr(0, i));
    }
    return std::string(name);
}

double row_text_scale(std::string_view cut) {
    return utf8_length(cut) < kShortName ? 0.55 : 0.44;
}

double row_dy(int index, double step) {
    return kFirstRowDy + step * (index - kPodiumPlaces);
}

}  // namespace lf::ui
