/*
 * Gives each async kind its fixed lowercase name; the switch has no default label, so a value
 * outside the enumerators drops past it and yields "unknown".
 */
#include "platform/async_event.h"

namespace lf {

std::string_view async_kind_name(AsyncKind kind) {
    switch (kind) {
        case AsyncKind::Http:
            return "http";
        case AsyncKind::Push:
            return "push";
        case AsyncKind::Service:
            return "service";
        case AsyncKind::Social:
            return "social";
        case AsyncKind::Dialog:
            return "dialog";
        case AsyncKind::Ads:
            return "ads";
        case AsyncKind::Review:
            return "review";
    }
    return "unknown";
}

}  // namespace lf
