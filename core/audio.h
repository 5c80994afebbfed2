#pragma once
// The sound state around the mixer: the song clock that the play screen reads, the music
// setting with its switch and settings row, song previews over a ducked menu music, stopping the
// play music, and random effects.
#include <map>
#include <optional>
#include <string>

#include "core/sound.h"
#include "engine/instance.h"
#include "platform/audio/audio_types.h"

namespace lf::core {

inline constexpr double kMenuMusicGain = 0.8;
inline constexpr double kPreviewSeconds = 9;
inline constexpr int kPreviewStopAlarm = 1;

struct SoundPosition {
    std::optional<double> reported;  // what the mixer said at the last call
    std::optional<double> returned;  // what the last call answered
};

struct SoundState {
    std::optional<VoiceId> vistaprevia;   // the playing song preview
    std::optional<VoiceId> tema;          // the song music being played
    std::optional<AssetId> audio_stream;  // the play screen's stream of a downloaded song
    std::optional<std::map<VoiceId, SoundPosition>> _sound_pos_map;
};

SoundState& sound_state(Game& game);

// A song preview control; a new preview resets every other one.
class PreviewControl {
  public:
    virtual ~PreviewControl() = default;
    // Back to idle (frame 0 unless downloading), no pending play, no stop timer.
    virtual void preview_reset() = 0;
};

// Plays a file through a new stream, recorded on obj_gameController until a preview stop, a new
// preview or the room's end destroys it.
std::optional<VoiceId> scr_play_sound_file(Game& game, const std::string& path, bool loop = false,
                                           double fade_ms = 0);

void audio_position_init(Game& game);
// The track position, smoothed: a repeated report runs on by the frame time.
double audio_position_get(Game& game, VoiceId sound);
void audio_position_delete(Game& game, VoiceId sound);

// Sets and applies the music setting; no value switches it. `caller` shows frame 1 when off.
// A stopped menu music restarts over `restart_fade_ms` (the switch fades it in, the settings
// row starts it at once).
void scr_background_music_change(Game& game, std::optional<bool> on = std::nullopt,
                                 Instance* caller = nullptr, double restart_fade_ms = 0);
// A 9-second preview of an asset or (when `is_file`) a file, played by `button`.
void reproducirVistaPrevia(Instance& button, const std::string& sound, bool is_file);
void detenerVistaPrevia(Instance& button);
void detenerMusicaGameplay(Game& game);
void resumirSonido(Game& game, VoiceId sound);
// One of the assets, with equal odds.
std::optional<VoiceId> scr_efecto_sonido(Game& game, const std::vector<std::string>& sounds);
std::optional<VoiceId> scr_sound_wosh(Game& game);

// Is any copy of the named asset playing (an unknown asset is not).
bool sound_asset_playing(Game& game, const std::string& name);

}  // namespace lf::core
