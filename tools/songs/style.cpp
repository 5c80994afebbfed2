/*
 * Builds the drum patterns, bass figure, lead rhythms and instrument settings that give a song its
 * sound. style_named picks a builder by name; the builder starts from a default Style and
 * overwrites what should differ, so a kick, snare, clap flag or echo it does not set keeps the
 * header's value. Each call returns a new Style by value. Drum, fill and bass strings hold 16
 * steps and lead rhythms 32, and an edited pattern must keep that length to cover its bars
 * exactly.
 */
#include "tools/songs/style.h"

namespace lf::assets {

namespace {

using synth::Adsr;
using synth::Instrument;
using synth::Timbre;

// Each rhythm strikes the first step of both its bars and none contains a rest. In the first one,
// "x---" is a note of one beat, the two "x-" after it are half a beat each, and "x-------" is two
// beats.
const std::vector<std::string> kRelaxedRhythms = {
    "x---x-x-x-------x---x-x-x---x---",
    "x-x-x-x-x-------x--x--x-x-------",
    "x---x---x-x-x---x-------x---x---",
    "x--x--x-x---x---x--x--x-x-------",
};

const std::vector<std::string> kFastRhythms = {
    "x---x---x-x-----x---x---x-------",
    "x-------x---x---x---x-x-x-------",
    "x---x-x---x-x---x-----------x---",
    "x-x-x---x-------x---x---x-x-x---",
};

Instrument pad_voice(double brightness) {
    // Taking 0.4 s to reach full level and 0.6 s to release, the pad swells and fades slowly; the
    // styles vary only the brightness.
    return {Timbre::pad, Adsr{0.4, 0.5, 0.8, 0.6}, brightness, 0.1};
}

Style pop() {
    Style s;
    s.drums = {DrumBar{"X.......X.......", "................", "x.......x......."},
               DrumBar{"X.....x.X.......", "....X.......X...", "x.x.x.x.x.x.x.x."},
               DrumBar{"X.....x.X.x.....", "....X.......X...", "x.xxx.x.x.xxx.x."}};
    // Steps counted from 0, the accents on 4 and 12 keep the backbeat of the two louder patterns,
    // so the fill only adds hits after the last beat.
    s.fill = "....X.......XxXX";
    s.bass = "X.....x.X.....x.";
    s.lead_rhythms = kRelaxedRhythms;
    s.lead = {Timbre::pluck, Adsr{0.005, 0.2, 0.6, 0.15}, 3000, 0};
    s.bass_voice = {Timbre::bass, Adsr{0.005, 0.15, 0.8, 0.05}, 900, 0};
    s.pad = pad_voice(1800);
    s.arp = {Timbre::bell, Adsr{0.002, 0.3, 0.3, 0.3}, 0, 0};
    return s;
}

Style dance() {
    Style s;
    s.drums = {DrumBar{"X...X...X...X...", "................", "..x...x...x...x."},
               DrumBar{"X...X...X...X...", "....x.......x...", "..x...x...x...x."},
               DrumBar{"X...X...X...X...", "....X.......X...", "x.X.x.X.x.X.x.X."}};
    s.fill = "....X...X.X.XXXX";
    // The bass enters on steps 2, 6, 10 and 14, midway between the kicks on 0, 4, 8 and 12. At 120
    // bpm a step is 0.125 s, so each bass note starts 0.25 s after a kick.
    s.bass = "..X...X...X...X.";
    s.lead_rhythms = kFastRhythms;
    s.kick = {180, 45, 0.03, 0.25, 0.4};
    s.lead = {Timbre::lead, Adsr{0.01, 0.1, 0.7, 0.12}, 2600, 0};
    s.bass_voice = {Timbre::bass, Adsr{0.003, 0.1, 0.7, 0.04}, 1400, 0};
    s.pad = pad_voice(2400);
    s.arp = {Timbre::pluck, Adsr{0.002, 0.12, 0.2, 0.08}, 4000, 0};
    s.clap_on_snare = true;
    return s;
}

Style groove() {
    Style s;
    // The accented snare falls once a bar, on step 8, which gives a half-time feel; the fill
    // starts on that same step.
    s.drums = {DrumBar{"X...............", "........x.......", "x...x...x...x..."},
               DrumBar{"X......x..X.....", "........X.......", "x.x.x.x.x.x.x.xx"},
               DrumBar{"X......x..X..x..", "....x...X.......", "x.xxx.x.x.xxx.xx"}};
    s.fill = "........X..xX.XX";
    s.bass = "X......x..X.....";
    s.lead_rhythms = kRelaxedRhythms;
    // The longest kick of the styles: a decay of 0.35 s makes the rendered hit 5 x 0.35 = 1.75 s
    // long.
    s.kick = {140, 42, 0.04, 0.35, 0.2};
    s.snare = {170, 0.08, 0.18, 2500};
    s.lead = {Timbre::organ, Adsr{0.01, 0.2, 0.7, 0.2}, 0, 0};
    s.bass_voice = {Timbre::bass, Adsr{0.01, 0.2, 0.8, 0.08}, 700, 0};
    s.pad = pad_voice(1200);
    s.arp = {Timbre::bell, Adsr{0.002, 0.4, 0.2, 0.4}, 0, 0};
    return s;
}

Style breakbeat() {
    Style s;
    s.drums = {DrumBar{"X.........X.....", "................", "x.x.x.x.x.x.x.x."},
               DrumBar{"X.........X.....", "....X.......X...", "x.x.x.x.x.x.x.x."},
               DrumBar{"X.X.......X.X...", "....X..x....X...", "xxx.xxx.xxx.xxx."}};
    s.fill = "....X..XX.XXXXXX";
    // Same steps as the kick at energy 0 and 1, so the two strike together; move one and the other
    // should follow.
    s.bass = "X.........X.....";
    s.lead_rhythms = kFastRhythms;
    s.kick = {170, 50, 0.025, 0.2, 0.5};
    s.snare = {210, 0.05, 0.1, 4200};
    s.lead = {Timbre::lead, Adsr{0.005, 0.1, 0.6, 0.1}, 3500, 0};
    s.bass_voice = {Timbre::bass, Adsr{0.003, 0.1, 0.8, 0.05}, 1100, 0};
    s.pad = pad_voice(2000);
    s.arp = {Timbre::pluck, Adsr{0.002, 0.1, 0.2, 0.06}, 5000, 0};
    return s;
}

Style funk() {
    Style s;
    s.drums = {DrumBar{"X.......X.......", "................", "x.x.x.x.x.x.x.x."},
               DrumBar{"X..x..x...X.....", "....X.......X...", "xxxxxxxxxxxxxxxx"},
               DrumBar{"X..x..x...X..x..", "....X..x.x..X...", "xxxxxxxxxxxxxxxx"}};
    s.fill = "....X..xX.X.XxXX";
    // Matches the kick of energy 2. At energy 1 the kick leaves out step 13, and the bass note
    // there sounds without it.
    s.bass = "X..x..x...X..x..";
    s.lead_rhythms = kRelaxedRhythms;
    s.kick = {150, 46, 0.03, 0.22, 0.35};
    s.lead = {Timbre::pluck, Adsr{0.003, 0.15, 0.5, 0.1}, 4500, 0};
    s.bass_voice = {Timbre::bass, Adsr{0.003, 0.12, 0.6, 0.04}, 1600, 0};
    s.pad = pad_voice(1500);
    s.arp = {Timbre::organ, Adsr{0.005, 0.1, 0.5, 0.1}, 0, 0};
    s.clap_on_snare = true;
    return s;
}

Style drive() {
    Style s;
    s.drums = {DrumBar{"X.......X.......", "................", "x...x...x...x..."},
               DrumBar{"X.......X.X.....", "....X.......X...", "x.x.x.x.x.x.x.x."},
               DrumBar{"X.X.....X.X.....", "....X.......X...", "x.x.x.x.x.x.x.x."}};
    s.fill = "....X...XXXXXXXX";
    s.bass = "X.x.X.x.X.x.X.x.";
    s.lead_rhythms = kFastRhythms;
    // A short decay suits the kicks two steps apart: at 120 bpm the second comes 0.25 s later,
    // when the first has fallen to about a quarter.
    s.kick = {190, 52, 0.02, 0.18, 0.5};
    s.snare = {200, 0.05, 0.14, 3800};
    s.lead = {Timbre::lead, Adsr{0.005, 0.08, 0.8, 0.1}, 3000, 0};
    s.bass_voice = {Timbre::bass, Adsr{0.002, 0.08, 0.7, 0.03}, 1300, 0};
    s.pad = pad_voice(2200);
    s.arp = {Timbre::pluck, Adsr{0.002, 0.1, 0.3, 0.05}, 3500, 0};
    return s;
}

Style bright() {
    Style s;
    s.drums = {DrumBar{"X.......X.......", "................", "....x.......x..."},
               DrumBar{"X.......X..x....", "....X.......X...", "x.x.x.x.x.x.x.x."},
               DrumBar{"X.....x.X..x....", "....X.......X...", "x.xxx.x.x.xxx.x."}};
    s.fill = "....X.....X.XXXX";
    s.bass = "X.......X...X...";
    s.lead_rhythms = kRelaxedRhythms;
    s.lead = {Timbre::bell, Adsr{0.002, 0.3, 0.5, 0.25}, 0, 0};
    s.bass_voice = {Timbre::bass, Adsr{0.005, 0.2, 0.8, 0.06}, 800, 0};
    s.pad = pad_voice(2600);
    s.arp = {Timbre::pluck, Adsr{0.002, 0.15, 0.3, 0.1}, 3500, 0};
    // Half a beat instead of the default three quarters: at 100 bpm the lead's echo comes after
    // 0.3 s, not 0.45 s.
    s.echo = 0.5;
    return s;
}

}  // namespace

Style style_named(std::string_view name) {
    if (name == "dance") return dance();
    if (name == "groove") return groove();
    if (name == "breakbeat") return breakbeat();
    if (name == "funk") return funk();
    if (name == "drive") return drive();
    if (name == "bright") return bright();
    // "pop" has no test of its own and arrives here like any unknown name. The match is exact, so
    // a misspelt or capitalised style gives this one without an error.
    return pop();
}

}  // namespace lf::assets
