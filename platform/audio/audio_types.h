#pragma once
// Names shared by the mixer, its drivers and the game: ids, the mix format, results.
#include <cstdint>
#include <optional>
#include <string>

namespace lf {

// The mix format: every asset is converted to it when loaded.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

// A loaded sound, music or file stream. Ids are never reused within one mixer.
enum class AssetId : int32_t {};
// One playing (or paused) copy of an asset. Ids are never reused within one mixer.
enum class VoiceId : int64_t {};

// The outcome of an operation that may fail; `error` names the file and what went wrong.
struct AudioStatus {
    std::string error;
    bool ok() const { return error.empty(); }
};

struct AssetResult {
    std::optional<AssetId> id;
    std::string error;
    bool ok() const { return id.has_value(); }
};

}  // namespace lf
