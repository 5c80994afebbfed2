#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace lf {

// [SECTION] Assets

AssetId Mixer::add_asset(std::string name, std::shared_ptr<const Pcm> pcm, bool stream) {
    const AssetId id{next_asset_++};
    if (!pcm) pcm = std::make_shared<Pcm>();
    if (!name.empty()) names_[name] = id;
    assets_.emplace(key(id), Asset{std::move(name), std::move(pcm), Fade(1.0), stream});
    return id;
}

bool Mixer::remove_asset(AssetId asset) {
    auto it = assets_.find(key(asset));
    if (it == assets_.end()) return false;
    stop_all(asset);
    auto name = names_.find(it->second.name);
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
    return it == assets_.end() ? 0.0 : it->second.pcm->seconds();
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
    if (static_cast<int>(voices_.size()) < std::max(config_.max_voices, 1)) return true;
    auto lowest =
        std::min_element(voices_.begin(), voices_.end(),
                         [](const Voice& a, const Voice& b) { return a.priority < b.priority; });
    if (lowest->priority > priority) return false;
    voices_.erase(lowest);
    return true;
}

std::optional<VoiceId> Mixer::play(AssetId asset, int priority, bool loop) {
    auto it = assets_.find(key(asset));
    if (it == assets_.end() || !make_room(priority)) return std::nullopt;
    Voice v;
    v.id = VoiceId{next_voice_++};
    v.asset = asset;
    v.pcm = it->second.pcm;
    v.priority = priority;
    v.loop = loop;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void Mixer::stop_all(AssetId asset) {
    std::erase_if(voices_, [&](const Voice& v) { return v.asset == asset; });
}

void Mixer::pause(VoiceId voice) {
    if (Voice* v = find_voice(voice)) v->paused = true;
}

void Mixer::resume(VoiceId voice) {
    if (Voice* v = find_voice(voice)) v->paused = false;
}

void Mixer::pause_all() {
    for (Voice& v : voices_)
        v.paused = true;
}

void Mixer::resume_all() {
    for (Voice& v : voices_)
        v.paused = false;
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
    const Voice* v = find_voice(voice);
    if (!v) return std::nullopt;
    return static_cast<double>(v->frame) / kMixRate;
}

bool Mixer::set_position(VoiceId voice, double seconds) {
    Voice* v = find_voice(voice);
    if (!v) return false;
    const double frames = std::isnan(seconds) ? 0.0 : seconds * kMixRate;
    const double end = static_cast<double>(v->pcm->frames());
    v->frame = std::llround(std::clamp(frames, 0.0, end));
    return true;
}

// [SECTION] Rendering

void Mixer::mix_voice(Voice& v, float* out, int64_t frames) const {
    if (v.paused || v.finished) return;
    const Fade& asset_gain = assets_.at(key(v.asset)).gain;
    const int64_t length = v.pcm->frames();
    const float* in = v.pcm->samples.data();
    for (int64_t i = 0; i < frames; ++i) {
        if (v.frame >= length) {
            if (!v.loop || length == 0) {
                v.finished = true;
                return;
            }
            v.frame = 0;
        }
        const float g = static_cast<float>(v.gain.value_at(i) * asset_gain.value_at(i));
        out[2 * i] += in[2 * v.frame] * g;
        out[2 * i + 1] += in[2 * v.frame + 1] * g;
        ++v.frame;
    }
    // A sound that ends exactly at the block's end is over now, not a block later.
    if (v.frame >= length && !v.loop) v.finished = true;
}

void Mixer::render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const int64_t frames = static_cast<int64_t>(out.size()) / kMixChannels;
    for (Voice& v : voices_)
        mix_voice(v, out.data(), frames);
    for (Voice& v : voices_)
        v.gain.advance(frames);
    for (auto& [id, asset] : assets_)
        asset.gain.advance(frames);
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
    const float master = static_cast<float>(master_);
    for (float& s : out)
        s = std::clamp(s * master, -1.0f, 1.0f);
}

}  // namespace lf
