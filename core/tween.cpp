/*
 * Turns a flat argument list into a tween record that obj_anim_controller steps. create_animation
 * parses the list, checks each triplet against the instance, ends older tweens of the same
 * properties, sets the timing and registers the record. Properties must be added before the timing
 * is set, because the speed depends on how many there are. The instance's own fields are only read
 * here. The presets of scr_animar take the same path.
 */
#include "core/tween.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "core/controllers.h"
#include "core/print.h"
#include "engine/game.h"

namespace lf::core {

namespace {

const std::array<std::string_view, 6> kOptionNames = {"ease",   "delay",    "yoyo",
                                                      "repeat", "position", "onComplete"};

struct TweenOptions {
    int ease = 0;
    double delay = 0;  // seconds
    bool yoyo = false;
    // Left unset it differs from 0: set_timing then picks the count from yoyo.
    std::optional<int> repeat;
    double position = 0;
    TweenScript on_complete;
};

// Points into the caller's TweenParams, so a triplet must not outlive that list.
struct Triplet {
    const TweenArg* name;
    const TweenArg* from;
    const TweenArg* to;
};

struct TweenList {
    TweenOptions options;
    std::vector<Triplet> triplets;
};

// Such a text is taken as an option wherever an element is expected, so a field with one of these
// names cannot be tweened.
bool is_option(const TweenArg& a) {
    return a.is_text() &&
           std::find(kOptionNames.begin(), kOptionNames.end(), a.text()) != kOptionNames.end();
}

int to_int(double v) {
    // Casting NaN, an infinity or an out-of-range double to int is undefined, hence this test and
    // the clamp. Fractions are cut: 3.9 gives 3.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, double(INT_MIN), double(INT_MAX)));
}

void apply_option(TweenOptions& o, const std::string& key, const TweenArg& value) {
    if (key == "ease") o.ease = to_int(value.to_number());
    if (key == "delay") o.delay = value.to_number();
    if (key == "yoyo") o.yoyo = value.to_bool();
    if (key == "repeat") o.repeat = to_int(value.to_number());
    if (key == "position") o.position = value.to_number();
    if (key == "onComplete") o.on_complete = value.to_script();
}

// Options take the element after them; every other element counts toward a triplet, and an
// incomplete triplet at the end is dropped. A keyword with nothing after it is ignored.
TweenList read_list(const TweenParams& params) {
    TweenList list;
    std::vector<const TweenArg*> counted;
    for (size_t i = 0; i < params.size(); ++i) {
        if (is_option(params[i])) {
            if (i + 1 < params.size()) apply_option(list.options, params[i].text(), params[i + 1]);
            // Steps over the option's value, which is therefore never checked as a keyword or
            // counted. Options may even split a triplet: {"x", "delay", 1, 0, 5} gives a delay of
            // 1 and the triplet (x, 0, 5).
            ++i;
            continue;
        }
        counted.push_back(&params[i]);
        if (counted.size() < 3) continue;
        list.triplets.push_back({counted[0], counted[1], counted[2]});
        counted.clear();
    }
    return list;
}

// A well-formed triplet on a field the instance has; anything else is reported and left out.
bool usable(Instance& inst, const Triplet& t) {
    std::string problem;
    if (!t.name->is_text() || !(t.from->is_number() || t.from->is_undefined()) ||
        !t.to->is_number())
        problem = "a triplet is not (name, number or undefined, number)";
    else if (!inst.get_field(t.name->text()))
        problem = std::string(inst.object_name()) + " has no field \"" + t.name->text() + "\"";
    if (problem.empty()) return true;
    print(inst.game(), 2, "create_animation:", problem + "; the tween leaves it out");
    return false;
}

// Ends every registered tween of the instance that moves this property.
void finish_rivals(obj_anim_controller& c, const Instance& inst, const std::string& name) {
    // Only sets the flag, so the list does not change while it is walked. The new record is not
    // registered yet and cannot end itself.
    for (const AnimationRef& rec : c.animations)
        if (rec->anim_object.id() == inst.id() && rec->anim_properties.count(name))
            rec->anim_finished = true;
}

void add_properties(obj_anim_controller& c, Instance& inst, const TweenList& list,
                    animate_object& rec) {
    for (const Triplet& t : list.triplets) {
        // Checked before finish_rivals, so a rejected triplet does not end a running tween.
        if (!usable(inst, t)) continue;
        const std::string& name = t.name->text();
        finish_rivals(c, inst, name);
        // An open start takes the value the field has now, so a tween that replaces a running one
        // carries on from where that one left it. usable has already made sure that the field
        // exists.
        const double from = t.from->is_number() ? t.from->number() : *inst.get_field(name);
        // A name given twice is visited once, with the last pair of values; this also keeps the
        // property count used for the speed right.
        if (!rec.anim_properties.count(name)) rec.anim_array_properties.push_back(name);
        rec.anim_properties[name] = {from, t.to->number()};
    }
}

// Keeps the index into the controller's curves within bounds.
int ease_index(Instance& inst, int ease) {
    if (ease >= 0 && ease < kEaseCurveCount) return ease;
    print(inst.game(), 2, "create_animation: no ease curve", ease, "; curve 0 is used");
    return 0;
}

void set_timing(obj_anim_controller& c, Instance& inst, double seconds, const TweenOptions& o,
                animate_object& rec) {
    rec.anim_position = o.position;
    rec.anim_channel = c.curves[ease_index(inst, o.ease)];
    rec.anim_delay_start = rec.anim_delay_actual = o.delay * kFrameRate;
    rec.anim_yoyo = o.yoyo;
    // A yoyo without a repeat gets one extra leg, the way back. An explicit repeat wins, even 0.
    rec.anim_repeat = o.repeat.value_or(o.yoyo ? 1 : 0);
    // The position moves once per property visit, so n properties move it n times a frame, and
    // dividing by n keeps the leg at the asked length. With evaluate(1) equal to 1, two properties
    // and 0.5 seconds, each visit adds 1 / kFrameRate, and the leg ends after kFrameRate / 2
    // frames. n is at least 1, as create_animation has turned away empty records.
    const double n = static_cast<double>(rec.anim_array_properties.size());
    // A leg of no time ends in its first frame.
    rec.anim_speed = seconds > 0 ? rec.anim_channel.evaluate(1) / (kFrameRate * seconds * n)
                                 : std::numeric_limits<double>::infinity();
}

}  // namespace

// A text counts only if all of it is a number: "1.5" gives 1.5, but "1.5s" gives 0. Since to_bool
// relies on this, the text "true" reads as false.
double TweenArg::to_number() const {
    if (const double* d = std::get_if<double>(&value_)) return *d;
    if (const bool* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (const std::string* s = std::get_if<std::string>(&value_)) {
        double v = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        return ec == std::errc() && end == s->data() + s->size() ? v : 0;
    }
    return 0;
}

TweenScript TweenArg::to_script() const {
    if (const TweenScript* s = std::get_if<TweenScript>(&value_)) return *s;
    return {};
}

AnimationRef create_animation(Instance& inst, double seconds, const TweenParams& params) {
    Game& game = inst.game();
    Ref<obj_anim_controller> controller = held_controller<obj_anim_controller>(game);
    if (!controller) {
        print(game, 2, "create_animation: there is no obj_anim_controller; no tween for",
              inst.object_name());
        return nullptr;
    }
    obj_anim_controller& c = *controller;
    const TweenList list = read_list(params);
    auto rec = std::make_shared<animate_object>();
    add_properties(c, inst, list, *rec);
    // Rivals end only for usable triplets, so on this path no running tween has been touched.
    if (rec->anim_array_properties.empty()) {
        print(game, 2, "create_animation: no property to tween for", inst.object_name());
        return nullptr;
    }
    rec->anim_object = inst.ref();
    rec->anim_object_name = inst.object_name();
    rec->anim_object_persistent = inst.persistent;
    rec->anim_room = game.world().room();
    rec->anim_oncomplete = list.options.on_complete;
    set_timing(c, inst, seconds, list.options, *rec);
    // The list, the latest map and the caller share this one record, so a flag the caller sets
    // later is seen by the controller.
    c.animations.push_back(rec);
    ++c.amount_animations;
    c.latest[inst.id()] = rec;
    return rec;
}

AnimationRef instance_animation(Instance& inst) {
    Ref<obj_anim_controller> controller = held_controller<obj_anim_controller>(inst.game());
    if (!controller) return nullptr;
    auto it = controller->latest.find(inst.id());
    return it == controller->latest.end() ? nullptr : it->second;
}

AnimationRef scr_animar(Instance& inst, double seconds, std::string_view preset) {
    const TweenParams scale = {"image_xscale", undefined, 1, "image_yscale", undefined, 1};
    // One leg out and one back, from the current scale: at scale 1, "achica_crece" goes to 0.85
    // and returns to 1.
    const auto pulse = [](double to, int ease) {
        return TweenParams{"image_xscale", undefined, to,     "image_yscale", undefined, to,
                           "repeat",       1,         "yoyo", true,           "ease",    ease};
    };
    if (preset == "escala") return create_animation(inst, seconds, scale);
    if (preset == "alpha") return create_animation(inst, seconds, {"image_alpha", undefined, 1});
    if (preset == "escala_alpha") {
        // All three properties share one record, so a later tween of image_alpha alone also ends
        // the scaling.
        TweenParams both = scale;
        both.insert(both.end(), {"image_alpha", undefined, 1});
        return create_animation(inst, seconds, both);
    }
    if (preset == "crece_achica") return create_animation(inst, seconds, pulse(1.25, 1));
    if (preset == "achica_crece") return create_animation(inst, seconds, pulse(0.85, 3));
    // An unknown name gives null without a warning, unlike the failures in create_animation.
    return nullptr;
}

}  // namespace lf::core
