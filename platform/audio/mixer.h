#pragma once
// Our mixer: assets in the mix format (short sounds decoded whole, music decoded a few blocks
// ahead per playing copy by the mixer's decode workers), voices playing them with gains, fades
// and positions, summed into interleaved stereo float. Not thread-safe; the drivers serialise
// access.
//
// Index of mixer.cpp:
//   [SECTION] Assets      add, find, remove, length
//   [SECTION] Voices      play (with the voice limit), stop, pause, resume, queries
//   [SECTION] Gains       per voice, per asset, master
//   [SECTION] Positions   get and set in seconds, at the frame being heard
//   [SECTION] Rendering   mixing a block, fades advanced, finished voices removed, clipping
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_types.h"
#include "platform/audio/decode_pool.h"
#include "platform/audio/fade.h"
#include "platform/audio/music_feed.h"
#include "platform/audio/ogg_stream.h"
#include "platform/audio/pcm.h"
#include "platform/audio/voice_timeline.h"

namespace lf {

struct MixerConfig {
    int max_voices = 32;     // when full, the lowest-priority voice gives way to a new one
    int decode_workers = 2;  // threads decoding music ahead; with none, the mixer decodes it
};

// What music decoding holds: frames taken from decoders so far, and sample bytes held now.
struct MusicUse {
    int64_t decoded_frames = 0;
    size_t bytes = 0;
};

class Mixer {
  public:
    explicit Mixer(MixerConfig config = {}) : config_(config), pool_(config.decode_workers) {}

    // An empty name makes a file stream: not findable by name, removed by its id.
    AssetId add_asset(std::string name, std::shared_ptr<const Pcm> pcm, bool stream = false);
    // Music decoded while it plays: each copy reads the file through a decoder of its own, the
    // first one through `opened`.
    AssetId add_streamed(std::string name, std::unique_ptr<OggStream> opened, bool stream = false);
    // Stops every copy of the asset and forgets it; false when unknown.
    bool remove_asset(AssetId asset);
    std::optional<AssetId> find_asset(std::string_view name) const;
    bool has_asset(AssetId asset) const { return assets_.count(key(asset)) != 0; }
    bool is_stream(AssetId asset) const;
    double length(AssetId asset) const;  // seconds; 0 when unknown

    // Starts a copy; null when the asset is unknown or every voice outranks `priority`.
    std::optional<VoiceId> play(AssetId asset, int priority, bool loop);
    void stop(VoiceId voice);
    void stop_all(AssetId asset);
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void pause_all();
    void resume_all();
    // Playing means started, not finished, not stopped and not paused.
    bool is_playing(VoiceId voice) const;
    bool is_paused(VoiceId voice) const;
    bool is_playing_asset(AssetId asset) const;  // some copy is playing
    std::optional<AssetId> asset_of(VoiceId voice) const;
    int voice_count() const { return static_cast<int>(voices_.size()); }

    // Fades run on mixer time, also while a voice is paused.
    void set_gain(VoiceId voice, double gain, double ms);
    double get_gain(VoiceId voice) const;  // 0 when unknown
    // The asset's gain multiplies every current and later copy of it.
    void set_asset_gain(AssetId asset, double gain, double ms);
    double get_asset_gain(AssetId asset) const;  // 0 when unknown
    void set_master_gain(double gain) { master_ = clamp_gain(gain); }
    double master_gain() const { return master_; }

    // Track position in seconds of a playing or paused voice at mixer frame `heard` (the
    // frame being heard; by default the next one to be rendered).
    std::optional<double> get_position(VoiceId voice) const;
    std::optional<double> get_position(VoiceId voice, int64_t heard) const;
    // Moves a playing or paused voice, clamped to the asset; false when unknown.
    bool set_position(VoiceId voice, double seconds);

    // Fills `out` (interleaved stereo) with the next out.size() / 2 frames.
    void render(std::span<float> out);
    // Frames rendered so far.
    int64_t rendered() const { return rendered_; }
    MusicUse music_use() const;

  private:
    struct Asset {
        std::string name;
        std::shared_ptr<const Pcm> pcm;  // null when streamed
        std::filesystem::path path;      // a streamed asset's file
        int64_t frames = 0;
        std::unique_ptr<OggStream> spare;  // opened, for the first copy
        Fade gain;
        bool stream = false;
    };
    struct Voice {
        VoiceId id;
        AssetId asset;
        std::shared_ptr<const Pcm> pcm;
        std::shared_ptr<MusicFeed> music;  // the copy's decoded music, when streamed
        int64_t length = 0;
        int priority = 0;
        bool loop = false;
        bool paused = false;
        bool finished = false;
        int64_t frame = 0;  // the next one to render
        Fade gain;
        VoiceTimeline heard;
    };

    static int32_t key(AssetId a) { return static_cast<int32_t>(a); }
    AssetId add(std::string name, Asset asset);
    Voice* find_voice(VoiceId id);
    const Voice* find_voice(VoiceId id) const;
    bool make_room(int priority);
    void hold(Voice& v, bool paused);
    std::span<const float> frames_at(Voice& v);
    bool restart(Voice& v);
    void mix_voice(Voice& v, float* out, int64_t frames);

    MixerConfig config_;
    std::map<int32_t, Asset> assets_;
    std::map<std::string, AssetId, std::less<>> names_;
    std::vector<Voice> voices_;  // in start order
    double master_ = 1.0;
    int32_t next_asset_ = 1;
    int64_t next_voice_ = 1;
    int64_t rendered_ = 0;
    DecodePool pool_;  // declared last: its workers stop before the voices they decode for go
};

}  // namespace lf
