// lanefall-make-sounds: synthesises every sound effect and screen loop into <data>/sounds and
// every built-in song into <data>/music. Optional names after the paths make only those
// ("musica3", "sound_boton").
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "platform/audio/ogg_writer.h"
#include "tools/songs/song_render.h"
#include "tools/songs/song_spec.h"
#include "tools/sounds/catalogue.h"
#include "tools/synth/mix.h"

namespace fs = std::filesystem;

namespace {

// Renders the named sound effects first and the songs after them, encoding both through one Ogg
// writer at the same quality. A set of names given on the command line filters both groups, and
// the first file that can't be written ends the run with exit code 1.
constexpr float kQuality = 0.3f;

bool write(const fs::path& path, const lf::synth::Stereo& audio, bool stereo) {
    // The sample layout and the channel count passed to write_ogg must change together:
    // interleaved pairs go with 2, a mono mix with 1.
    const auto samples = stereo ? lf::synth::interleave(audio) : lf::synth::to_mono(audio);
    const auto status = lf::write_ogg(path, samples, {stereo ? 2 : 1, lf::synth::kRate, kQuality});
    if (!status.ok()) std::fprintf(stderr, "lanefall-make-sounds: %s\n", status.error.c_str());
    return status.ok();
}

bool wanted(const std::set<std::string>& only, const std::string& name) {
    // An empty set means everything. A name that matches neither a sound nor a song is passed over
    // without a message.
    return only.empty() || only.count(name) > 0;
}

int run(const fs::path& songs_file, const fs::path& data_dir, const std::set<std::string>& only) {
    // Loaded even when only sounds are asked for, so a faulty song list stops those too.
    const auto list = lf::assets::load_songs(songs_file);
    if (!list.error.empty()) {
        std::fprintf(stderr, "lanefall-make-sounds: %s\n", list.error.c_str());
        return 1;
    }
    fs::create_directories(data_dir / "sounds");
    fs::create_directories(data_dir / "music");
    for (const std::string& name : lf::assets::sound_names()) {
        if (!wanted(only, name)) continue;
        const auto sound = lf::assets::make_sound(name);
        if (!write(data_dir / "sounds" / (name + ".ogg"), sound.audio, sound.stereo)) return 1;
        std::printf("%-28s %6.2f s\n", name.c_str(),
                    sound.audio.frames() / double(lf::synth::kRate));
    }
    for (const auto& song : list.songs) {
        const std::string name = "musica" + std::to_string(song.number);
        // Checked before rendering, so songs that weren't asked for cost no synthesis time.
        if (!wanted(only, name)) continue;
        if (!write(data_dir / "music" / (name + ".ogg"), lf::assets::render_song(song), true))
            return 1;
        std::printf("%-28s %6.2f s  %s\n", name.c_str(), song.length, song.title.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lanefall-make-sounds SONGS_JSON DATA_DIR [NAME...]\n");
        return 2;
    }
    // With just the two paths, argv + 3 equals argv + argc and the set is empty, which selects
    // everything. The argc check above must come first, or the range would start past its end.
    return run(argv[1], argv[2], std::set<std::string>(argv + 3, argv + argc));
}
