#pragma once
// The game's audio service: sound assets by name, file streams, playing copies by handle.
// One mixer behind either driver; nothing above this knows which one is running. Short sounds
// are decoded whole when loaded; music (longer sounds and every file stream) is decoded a few
// blocks ahead while it plays, on the mixer's decoding threads, so neither loading nor starting
// it waits for the whole file, and the game's thread does not decode it.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_driver.h"
#include "platform/audio/audio_types.h"
#include "platform/audio/mixer.h"

namespace lf {

class Audio {
  public:
    struct Opened {
        std::unique_ptr<Audio> audio;  // null when no device opened
        std::string error;
    };
    // Mixes on advance(), exactly the game clock's time (headless runs and tests).
    static std::unique_ptr<Audio> open_virtual(MixerConfig config = {});
    // Plays on the default SDL2 audio device.
    static Opened open_device(MixerConfig config = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Once a frame with the clock's delta.
    void advance(double seconds) { driver_->advance(seconds); }
    bool is_virtual() const { return driver_->is_virtual(); }
    // Frames mixed so far by the virtual driver; 0 on a device.
    int64_t mixed_frames() const;
    MusicUse music_use() const;

    // Decodes an .ogg and registers it under `name`; a second load of a name is refused.
    AssetResult load_asset(const std::string& name, const std::filesystem::path& path);
    std::optional<AssetId> find_asset(std::string_view name) const;
    // Opens a file stream from an .ogg at run time; destroy_stream stops and frees it.
    AssetResult create_stream(const std::filesystem::path& path);
    bool destroy_stream(AssetId stream);
    double length(AssetId asset) const;

    std::optional<VoiceId> play(AssetId asset, int priority, bool loop);
    void stop(VoiceId voice);
    void stop_all(AssetId asset);
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void pause_all();
    void resume_all();
    bool is_playing(VoiceId voice) const;
    bool is_paused(VoiceId voice) const;
    bool is_playing_asset(AssetId asset) const;

    // Gains are 0..1, reached linearly over `ms` milliseconds (at once when 0).
    void set_gain(VoiceId voice, double gain, double ms = 0);
    double get_gain(VoiceId voice) const;
    void set_gain(AssetId asset, double gain, double ms = 0);
    double get_gain(AssetId asset) const;
    void set_master_gain(double gain);
    double master_gain() const;

    // The position of the sample being heard.
    std::optional<double> get_position(VoiceId voice) const;
    bool set_position(VoiceId voice, double seconds);

  private:
    explicit Audio(MixerConfig config) : mixer_(config) {}
    AssetResult add_decoded(const std::string& name, const std::filesystem::path& path,
                            bool stream);

    template <class F>
    auto locked(F&& f) const {
        std::lock_guard<AudioDriver> guard(*driver_);
        return f(mixer_);
    }
    template <class F>
    auto locked(F&& f) {
        std::lock_guard<AudioDriver> guard(*driver_);
        return f(mixer_);
    }

    Mixer mixer_;  // declared first: outlives the driver that pulls it
    std::unique_ptr<AudioDriver> driver_;
};

}  // namespace lf
