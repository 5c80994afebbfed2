/*
 * Keeps the assets and the playing voices, and sums the voices into stereo float blocks. play()
 * turns an asset into a voice that either shares the decoded samples or owns a MusicFeed; render()
 * mixes the voices, then moves the fades and rendered_ on and drops finished voices. rendered_ is
 * the clock for position marks, which lets get_position answer for a frame heard earlier than the
 * newest one mixed. The mixer takes no lock of its own: Audio makes its calls under the driver's
 * lock.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sample_loops.h"

namespace lf {

// [SECTION] Assets

AssetId Mixer::add(std::string name, Asset asset) {
    const AssetId id{next_asset_++};
    // The name is copied here before the next line moves it away. A later asset of the same name
    // takes over the entry, while the earlier one stays reachable by id.
    if (!name.empty()) names_[name] = id;
    asset.name = std::move(name);
    assets_.emplace(key(id), std::move(asset));
    return id;
}

AssetId Mixer::add_asset(std::string name, std::shared_ptr<const Pcm> pcm, bool stream) {
    // play() takes a null pcm to mean a streamed asset, so missing samples become an empty sound
    // instead.
    if (!pcm) pcm = std::make_shared<Pcm>();
    Asset a;
    a.frames = pcm->frames();
    a.pcm = std::move(pcm);
    a.stream = stream;
    return add(std::move(name), std::move(a));
}

AssetId Mixer::add_streamed(std::string name, std::unique_ptr<OggStream> opened, bool stream) {
    Asset a;
    a.path = opened->path();
    a.frames = opened->frames();
    // The stream opened for loading is kept for the first copy played, which saves opening the
    // file again.
    a.spare = std::move(opened);
    a.stream = stream;
    return add(std::move(name), std::move(a));
}

bool Mixer::remove_asset(AssetId asset) {
    auto it = assets_.find(key(asset));
    if (it == assets_.end()) return false;
    // Voices go before their asset, since mix_voice looks the asset up with at() and relies on
    // finding it.
    stop_all(asset);
    auto name = names_.find(it->second.name);
    // The entry may belong to a newer asset of the same name, and then it must stay.
    if (name != names_.end() && name->second == asset) names_.erase(name);
    assets_.erase(it);
    return true;
}

std::optional<AssetId> Mixer::find_asset(std::string_view name) const {
    auto it = names_.find(name);
    if (it == names_.end()) return std::nullopt;
    return it->second;
}

bool Mixer::is_stream(AssetId asset) const {
    auto it = assets_.find(key(asset));
    return it != assets_.end() && it->second.stream;
}

double Mixer::length(AssetId asset) const {
    auto it = assets_.find(key(asset));
    return it == assets_.end() ? 0.0 : static_cast<double>(it->second.frames) / kMixRate;
}

// [SECTION] Voices

Mixer::Voice* Mixer::find_voice(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const Voice& v) { return v.id == id && !v.finished; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::find_voice(VoiceId id) const {
    return const_cast<Mixer*>(this)->find_voice(id);
}

// Frees a voice for a new one of `priority` when the limit is reached: the lowest priority
// gives way, the oldest among equals; false when every voice outranks the newcomer.
bool Mixer::make_room(int priority) {
    // A limit below 1 counts as 1, so past this line voices_ is not empty and the minimum can be
    // dereferenced. Paused voices count towards the limit.
    if (static_cast<int>(voices_.size()) < std::max(config_.max_voices, 1)) return true;
    auto lowest =
        std::min_element(voices_.begin(), voices_.end(),
                         [](const Voice& a, const Voice& b) { return a.priority < b.priority; });
    // With priorities 5, 3, 3 and a limit of 3, a newcomer of 3 replaces the first 3, since new
    // voices are added at the end; a newcomer of 2 is refused.
    if (lowest->priority > priority) return false;
    voices_.erase(lowest);
    return true;
}

std::optional<VoiceId> Mixer::play(AssetId asset, int priority, bool loop) {
    auto it = assets_.find(key(asset));
    if (it == assets_.end()) return std::nullopt;
    Asset& a = it->second;
    Voice v;
    std::unique_ptr<OggStream> music;
    if (!a.pcm) {
        // Each copy needs a decoder of its own: the first takes the spare, and others open the
        // file again. This comes before make_room, so a file that cannot be opened does not cost
        // another voice its place.
        music = a.spare ? std::move(a.spare) : OggStream::open(a.path).stream;
        if (!music) return std::nullopt;  // the file went away since it was loaded
    }
    if (!make_room(priority)) {
        // The refused copy leaves its open stream as the spare for the next play.
        if (!a.spare) a.spare = std::move(music);
        return std::nullopt;
    }
    if (music) {
        v.music = std::make_shared<MusicFeed>(std::move(music));
        pool_.start();
    }
    v.id = VoiceId{next_voice_++};
    v.asset = asset;
    v.pcm = a.pcm;
    v.length = a.frames;
    v.priority = priority;
    v.loop = loop;
    // Ties the voice's frame 0 to the next frame to be rendered, which get_position counts from.
    v.heard.mark(rendered_, 0, true);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void Mixer::stop_all(AssetId asset) {
    std::erase_if(voices_, [&](const Voice& v) { return v.asset == asset; });
}

// From the next block on, the voice holds (or moves on from) its frame.
void Mixer::hold(Voice& v, bool paused) {
    // A repeated pause or resume changes nothing and adds no mark.
    if (v.paused == paused) return;
    v.paused = paused;
    v.heard.mark(rendered_, v.frame, !paused);
}

void Mixer::pause(VoiceId voice) {
    if (Voice* v = find_voice(voice)) hold(*v, true);
}

void Mixer::resume(VoiceId voice) {
    if (Voice* v = find_voice(voice)) hold(*v, false);
}

void Mixer::pause_all() {
    for (Voice& v : voices_)
        hold(v, true);
}

void Mixer::resume_all() {
    // Voices paused one at a time before pause_all resume too, as a voice has just the one flag.
    for (Voice& v : voices_)
        hold(v, false);
}

bool Mixer::is_playing(VoiceId voice) const {
    const Voice* v = find_voice(voice);
    return v && !v->paused;
}

bool Mixer::is_paused(VoiceId voice) const {
    const Voice* v = find_voice(voice);
    return v && v->paused;
}

bool Mixer::is_playing_asset(AssetId asset) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.asset == asset && !v.paused && !v.finished;
    });
}

std::optional<AssetId> Mixer::asset_of(VoiceId voice) const {
    const Voice* v = find_voice(voice);
    if (!v) return std::nullopt;
    return v->asset;
}

// [SECTION] Gains

void Mixer::set_gain(VoiceId voice, double gain, double ms) {
    if (Voice* v = find_voice(voice)) v->gain.start(gain, fade_frames(ms));
}

double Mixer::get_gain(VoiceId voice) const {
    const Voice* v = find_voice(voice);
    return v ? v->gain.value() : 0.0;
}

void Mixer::set_asset_gain(AssetId asset, double gain, double ms) {
    auto it = assets_.find(key(asset));
    if (it != assets_.end()) it->second.gain.start(gain, fade_frames(ms));
}

double Mixer::get_asset_gain(AssetId asset) const {
    auto it = assets_.find(key(asset));
    return it == assets_.end() ? 0.0 : it->second.gain.value();
}

// [SECTION] Positions

std::optional<double> Mixer::get_position(VoiceId voice) const {
    return get_position(voice, rendered_);
}

std::optional<double> Mixer::get_position(VoiceId voice, int64_t heard) const {
    const Voice* v = find_voice(voice);
    if (!v) return std::nullopt;
    // The mark history turns a mix frame into a frame of the sound; length and loop are passed
    // along because restart() records no mark when a loop wraps.
    return static_cast<double>(v->heard.frame_at(heard, v->length, v->loop)) / kMixRate;
}

bool Mixer::set_position(VoiceId voice, double seconds) {
    Voice* v = find_voice(voice);
    if (!v) return false;
    const double frames = std::isnan(seconds) ? 0.0 : seconds * kMixRate;
    // On a sound of 2 seconds, a request for 2.5 gives 110250 frames, cut to 88200. At that end a
    // looping voice starts over in the next block it is mixed into, and any other finishes.
    v->frame = std::llround(std::clamp(frames, 0.0, static_cast<double>(v->length)));
    v->heard.mark(rendered_, v->frame, !v->paused);
    return true;
}

// [SECTION] Rendering

std::span<const float> Mixer::frames_at(Voice& v) {
    if (v.frame >= v.length) return {};
    if (v.music) return v.music->read(v.frame);
    // Samples are interleaved, so frame 100 starts at sample 200. The span runs to the end of the
    // sound, and mix_voice takes what it needs.
    return std::span<const float>(v.pcm->samples)
        .subspan(static_cast<size_t>(v.frame) * kMixChannels);
}

// Back to the start of a looping voice at its end; any other voice is over.
bool Mixer::restart(Voice& v) {
    // An empty read at frame 0 means there is nothing to play; looping on it would keep mix_voice
    // going round forever.
    if (!v.loop || v.frame == 0) {
        v.finished = true;
        return false;
    }
    v.frame = 0;
    return true;
}

namespace {

// Adds `n` stereo frames under fades, from `offset` frames into the block.
void add_faded(float* out, const float* in, int64_t n, const Fade& voice, const Fade& asset,
               int64_t offset) {
    for (int64_t k = 0; k < n; ++k) {
        // Fades advance after the whole block is mixed, so the offset is what moves the gain from
        // frame to frame.
        const float g = static_cast<float>(voice.value_at(offset + k) * asset.value_at(offset + k));
        out[2 * k] += in[2 * k] * g;
        out[2 * k + 1] += in[2 * k + 1] * g;
    }
}

}  // namespace

void Mixer::mix_voice(Voice& v, float* out, int64_t frames) {
    if (v.paused || v.finished) return;
    const Fade& asset_gain = assets_.at(key(v.asset)).gain;
    // Each pass mixes one run of frames. A looping sound of 300 frames, begun at 0 in a block of
    // 1024, gives runs of 300, 300, 300 and 124, and stops at frame 124.
    for (int64_t i = 0; i < frames;) {
        const std::span<const float> in = frames_at(v);
        if (in.empty()) {
            if (!restart(v)) return;
            continue;
        }
        const int64_t n = std::min(frames - i, static_cast<int64_t>(in.size()) / kMixChannels);
        if (v.gain.settled() && asset_gain.settled())
            add_scaled(out + 2 * i, in.data(), static_cast<size_t>(n) * kMixChannels,
                       static_cast<float>(v.gain.target() * asset_gain.target()));
        else
            add_faded(out + 2 * i, in.data(), n, v.gain, asset_gain, i);
        i += n;
        v.frame += n;
    }
    // A sound that ends exactly at the block's end is over now, not a block later.
    if (v.frame >= v.length && !v.loop) v.finished = true;
    // Asked once the frame has moved on, so decoding ahead is judged from where the next block
    // will read.
    if (v.music && !v.finished && v.music->want(v.frame)) pool_.submit(v.music);
}

void Mixer::render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const int64_t frames = static_cast<int64_t>(out.size()) / kMixChannels;
    for (Voice& v : voices_)
        mix_voice(v, out.data(), frames);
    rendered_ += frames;
    // No device holds back a second of sound, so older marks are never read again.
    for (Voice& v : voices_) {
        // Fades of paused voices advance too, so a fade ends on time even if its voice is held.
        v.gain.advance(frames);
        v.heard.forget_before(rendered_ - kMixRate);
    }
    // Copies of an asset share its fade, so it moves once per block here, not once per voice in
    // mix_voice.
    for (auto& [id, asset] : assets_)
        asset.gain.advance(frames);
    // Mixing just flags finished voices; removing them here keeps voices_ unchanged while it is
    // being walked.
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
    scale_and_clip(out, static_cast<float>(master_));
}

MusicUse Mixer::music_use() const {
    MusicUse use;
    for (const Voice& v : voices_) {
        if (!v.music) continue;
        use.decoded_frames += v.music->decoded_frames();
        use.bytes += v.music->held_bytes();
    }
    for (const auto& [id, asset] : assets_) {
        // A spare is moved out when a voice takes it, so no stream is counted in both loops.
        if (!asset.spare) continue;
        use.decoded_frames += asset.spare->decoded_frames();
        use.bytes += asset.spare->held_bytes();
    }
    return use;
}

}  // namespace lf
