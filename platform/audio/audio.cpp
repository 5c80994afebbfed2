/*
 * Puts one mixer behind a lock and feeds it sounds. Calls that read or change the mixer go through
 * locked(), which holds the driver's lock so that no block is mixed halfway through a change.
 * Loading opens the file first, then either hands the open stream to the mixer or decodes it
 * whole, and takes the lock just to register the result. The driver must exist before the first
 * locked call, so both open functions set it before handing the object out.
 */
#include "platform/audio/audio.h"

#include "platform/audio/ogg_reader.h"
#include "platform/audio/sdl_driver.h"
#include "platform/audio/virtual_driver.h"

namespace lf {

// [SECTION] Opening

std::unique_ptr<Audio> Audio::open_virtual(MixerConfig config) {
    std::unique_ptr<Audio> audio(new Audio(config));
    // The driver is given this object's own mixer_, so the Audio is already at its final address
    // on the heap when the driver is made.
    audio->driver_ = std::make_unique<VirtualAudioDriver>(audio->mixer_);
    return audio;
}

Audio::Opened Audio::open_device(MixerConfig config) {
    Opened opened;
    std::unique_ptr<Audio> audio(new Audio(config));
    audio->driver_ = SdlAudioDriver::open(audio->mixer_, opened.error);
    // Without a driver the half-built Audio is freed here and the caller gets a null pointer with
    // the driver's error.
    if (audio->driver_) opened.audio = std::move(audio);
    return opened;
}

Audio::~Audio() {
    // The driver goes first, because it pulls from mixer_ and must not outlive it.
    driver_.reset();
}

int64_t Audio::mixed_frames() const {
    // The cast yields null for a device driver, which is how a device comes to report 0.
    auto* v = dynamic_cast<const VirtualAudioDriver*>(driver_.get());
    return v ? v->mixed_frames() : 0;
}

MusicUse Audio::music_use() const {
    return locked([&](const Mixer& m) { return m.music_use(); });
}

// [SECTION] Assets and streams

// Sounds up to this long are decoded once and shared by all their copies, so effects start and
// overlap freely; longer ones are music.
constexpr int64_t kWholeSoundFrames = 10 * kMixRate;

// Opening and decoding run outside the lock, so a device keeps playing while a file loads.
AssetResult Audio::add_decoded(const std::string& name, const std::filesystem::path& path,
                               bool stream) {
    OggStream::Opened opened = OggStream::open(path);
    if (!opened.stream) return {std::nullopt, opened.error};
    // At 44100 frames a second the limit is 441000 frames: a sound of exactly that length is still
    // decoded whole, one frame more is streamed. File streams skip the test, however short they
    // are.
    if (stream || opened.stream->frames() > kWholeSoundFrames)
        return {locked([&](Mixer& m) {
                    return m.add_streamed(name, std::move(opened.stream), stream);
                }),
                {}};
    DecodeResult decoded = decode_ogg(*opened.stream);
    if (!decoded.pcm) return {std::nullopt, decoded.error};
    return {locked([&](Mixer& m) { return m.add_asset(name, std::move(decoded.pcm), stream); }),
            {}};
}

AssetResult Audio::load_asset(const std::string& name, const std::filesystem::path& path) {
    if (name.empty()) return {std::nullopt, "sound file '" + path.string() + "': no name given"};
    // Checked before the file is opened, so a repeated name costs no decoding and leaves the
    // loaded sound as it was.
    if (find_asset(name))
        return {std::nullopt,
                "sound '" + name + "' is already loaded; not loading '" + path.string() + "'"};
    return add_decoded(name, path, false);
}

std::optional<AssetId> Audio::find_asset(std::string_view name) const {
    return locked([&](const Mixer& m) { return m.find_asset(name); });
}

AssetResult Audio::create_stream(const std::filesystem::path& path) {
    // The empty name keeps the stream out of the name table: it is reached by id alone, and one
    // file can be opened several times.
    return add_decoded("", path, true);
}

bool Audio::destroy_stream(AssetId stream) {
    // The id of a sound from load_asset fails the first test, so it gives false and stays loaded.
    // Both steps share one lock.
    return locked([&](Mixer& m) { return m.is_stream(stream) && m.remove_asset(stream); });
}

double Audio::length(AssetId asset) const {
    return locked([&](const Mixer& m) { return m.length(asset); });
}

// [SECTION] Voices

std::optional<VoiceId> Audio::play(AssetId asset, int priority, bool loop) {
    return locked([&](Mixer& m) { return m.play(asset, priority, loop); });
}

void Audio::stop(VoiceId voice) {
    locked([&](Mixer& m) { m.stop(voice); });
}

void Audio::stop_all(AssetId asset) {
    locked([&](Mixer& m) { m.stop_all(asset); });
}

void Audio::pause(VoiceId voice) {
    locked([&](Mixer& m) { m.pause(voice); });
}

void Audio::resume(VoiceId voice) {
    locked([&](Mixer& m) { m.resume(voice); });
}

void Audio::pause_all() {
    locked([&](Mixer& m) { m.pause_all(); });
}

void Audio::resume_all() {
    locked([&](Mixer& m) { m.resume_all(); });
}

bool Audio::is_playing(VoiceId voice) const {
    return locked([&](const Mixer& m) { return m.is_playing(voice); });
}

bool Audio::is_paused(VoiceId voice) const {
    return locked([&](const Mixer& m) { return m.is_paused(voice); });
}

bool Audio::is_playing_asset(AssetId asset) const {
    return locked([&](const Mixer& m) { return m.is_playing_asset(asset); });
}

// [SECTION] Gains and positions

void Audio::set_gain(VoiceId voice, double gain, double ms) {
    locked([&](Mixer& m) { m.set_gain(voice, gain, ms); });
}

double Audio::get_gain(VoiceId voice) const {
    return locked([&](const Mixer& m) { return m.get_gain(voice); });
}

// AssetId and VoiceId are distinct types, so the id picks the overload. This gain multiplies the
// gain of each copy of the asset.
void Audio::set_gain(AssetId asset, double gain, double ms) {
    locked([&](Mixer& m) { m.set_asset_gain(asset, gain, ms); });
}

double Audio::get_gain(AssetId asset) const {
    return locked([&](const Mixer& m) { return m.get_asset_gain(asset); });
}

void Audio::set_master_gain(double gain) {
    locked([&](Mixer& m) { m.set_master_gain(gain); });
}

double Audio::master_gain() const {
    return locked([&](const Mixer& m) { return m.master_gain(); });
}

std::optional<double> Audio::get_position(VoiceId voice) const {
    // heard_frame() needs the lock held, so it is called inside the lambda, together with the
    // lookup that uses it.
    return locked([&](const Mixer& m) { return m.get_position(voice, driver_->heard_frame()); });
}

bool Audio::set_position(VoiceId voice, double seconds) {
    return locked([&](Mixer& m) { return m.set_position(voice, seconds); });
}

}  // namespace lf
