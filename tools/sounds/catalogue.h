#pragma once
// Every sound the game plays by name, with how it is made.
#include <string>
#include <vector>

#include "tools/synth/buffer.h"

namespace lf::assets {

struct SoundAsset {
    std::string name;  // the file is data/sounds/<name>.ogg
    bool stereo = false;
    bool loop = false;  // played looped: the file's end joins its start without a seam
    synth::Stereo audio;
};

std::vector<std::string> sound_names();
// The sound of that name; an unknown name gives an asset with no audio.
SoundAsset make_sound(const std::string& name);

}  // namespace lf::assets
