/*
 * Turns a JSON design into a ParticleSystem. Types are read first and numbered by add_type;
 * emitters then look up their type's name in that map and store the number. The helpers throw on
 * bad input, and parse_particle_design turns the exception into an error string, so callers get
 * either a complete system or a message.
 */
#include "platform/video/particle_design.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/video/colour.h"

namespace lf {

namespace {

// Caught as std::exception in parse_particle_design, together with what the JSON library throws
// for a missing key or a wrong type.
struct DesignError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only an absent key gives the fallback; a name that is present but not in the map is an error, so
// a misspelt shape does not quietly become the default.
template <typename E>
E pick(const Value& obj, const char* key, const std::map<std::string, E>& names, E fallback) {
    if (!obj.contains(key)) return fallback;
    auto it = names.find(obj.at(key).get<std::string>());
    if (it == names.end())
        throw DesignError(std::string("unknown ") + key + " " + obj.at(key).dump());
    return it->second;
}

// A single number stands for a fixed value: 5 becomes {5, 5}, which between() turns into 5 on
// every draw.
Range range(const Value& obj, const char* key, Range fallback) {
    if (!obj.contains(key)) return fallback;
    const Value& v = obj.at(key);
    if (v.is_number()) return {v.get<double>(), v.get<double>()};
    if (!v.is_array() || v.size() != 2) throw DesignError(std::string(key) + " must be [min, max]");
    return {v[0].get<double>(), v[1].get<double>()};
}

// Fills the three life keys from one to three colours by repeating the last one given: [red, blue]
// becomes red, blue, blue, and a single colour holds for the whole life. Without the member the
// type's defaults stay.
void read_colours(const Value& obj, ParticleType& t) {
    if (!obj.contains("colours")) return;
    const Value& list = obj.at("colours");
    if (!list.is_array() || list.empty() || list.size() > 3)
        throw DesignError("colours must list one to three colours");
    for (std::size_t i = 0; i < 3; ++i) {
        // The empty list is rejected above, so size() - 1 cannot wrap around.
        const Value& c = list[std::min(i, list.size() - 1)];
        auto colour = parse_hex_colour(c.get<std::string>());
        if (!colour) throw DesignError("bad colour " + c.dump());
        t.colours[i] = *colour;
    }
}

// Repeats the last value as read_colours does: [1, 0] becomes 1, 0, 0, so the particle is faded
// out from half life on. Values are not limited here; draw_one clamps the result to 0..1.
void read_alphas(const Value& obj, ParticleType& t) {
    if (!obj.contains("alphas")) return;
    const Value& list = obj.at("alphas");
    if (!list.is_array() || list.empty() || list.size() > 3)
        throw DesignError("alphas must list one to three values");
    for (std::size_t i = 0; i < 3; ++i)
        t.alphas[i] = list[std::min(i, list.size() - 1)].get<double>();
}

ParticleType read_type(const std::string& name, const Value& obj, const SpriteCatalog& sprites) {
    ParticleType t;
    t.name = name;
    t.shape = pick<ParticleShape>(obj, "shape",
                                  {{"square", ParticleShape::square},
                                   {"disk", ParticleShape::disk},
                                   {"ring", ParticleShape::ring},
                                   {"sprite", ParticleShape::sprite}},
                                  ParticleShape::disk);
    // The sprite name is resolved to its catalogue number here, so an unknown sprite fails the
    // load and not the drawing.
    if (t.shape == ParticleShape::sprite) {
        auto sprite = sprites.find(obj.value("sprite", ""));
        if (!sprite)
            throw DesignError("type " + name + ": unknown sprite " + obj.value("sprite", ""));
        t.sprite = *sprite;
    }
    // Passing the member's own value as fallback keeps the range defaults in ParticleType; the
    // plain numbers below repeat theirs, so change both places together.
    t.size = range(obj, "size", t.size);
    t.size_change = obj.value("size_change", 0.0);
    read_colours(obj, t);
    read_alphas(obj, t);
    t.speed = range(obj, "speed", t.speed);
    t.speed_change = obj.value("speed_change", 0.0);
    t.direction = range(obj, "direction", t.direction);
    t.gravity = obj.value("gravity", 0.0);
    t.gravity_direction = obj.value("gravity_direction", 270.0);
    t.life = range(obj, "life", t.life);
    t.additive = obj.value("additive", false);
    return t;
}

// region and type are required, since at() throws without them; shape, distribution and count have
// defaults.
Emitter read_emitter(const Value& obj, const std::map<std::string, int>& types) {
    Emitter e;
    const Value& region = obj.at("region");
    if (!region.is_array() || region.size() != 4)
        throw DesignError("region must be [xmin, xmax, ymin, ymax]");
    e.region = {region[0].get<double>(), region[1].get<double>(), region[2].get<double>(),
                region[3].get<double>()};
    e.region.shape = pick<EmitterShape>(obj, "shape",
                                        {{"rectangle", EmitterShape::rectangle},
                                         {"ellipse", EmitterShape::ellipse},
                                         {"line", EmitterShape::line}},
                                        EmitterShape::rectangle);
    e.region.distribution =
        pick<Distribution>(obj, "distribution",
                           {{"linear", Distribution::linear}, {"gaussian", Distribution::gaussian}},
                           Distribution::linear);
    auto type = types.find(obj.at("type").get<std::string>());
    if (type == types.end())
        throw DesignError("emitter names unknown type " + obj.at("type").dump());
    e.type = type->second;
    e.count = obj.value("count", 1);
    return e;
}

}  // namespace

// Accepts exactly '#' and six hex digits in either case; anything else gives nullopt, including
// the short "#RGB" form.
std::optional<int> parse_hex_colour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    int rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        // Each digit moves the earlier ones up four bits: "1A" gives 1, then 1 * 16 + 10 = 26.
        rgb = rgb * 16 + digit;
    }
    return make_colour_rgb(rgb >> 16, rgb >> 8, rgb);
}

ParticleDesign parse_particle_design(const Value& design, const SpriteCatalog& sprites, int depth) {
    ParticleSystem system(depth);
    std::map<std::string, int> types;
    try {
        // This loop must finish before the emitters are read, as they can name any of the types.
        for (const auto& [name, obj] : design.at("types").items())
            types[name] = system.add_type(read_type(name, obj, sprites));
        for (const Value& obj : design.at("emitters"))
            system.add_emitter(read_emitter(obj, types));
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
    return {std::move(system), ""};
}

ParticleDesign load_particle_design(const std::string& path, const SpriteCatalog& sprites,
                                    int depth) {
    std::ifstream in(path);
    if (!in) return {std::nullopt, "cannot open particle design " + path};
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check reports.
    Value design = Value::parse(in, nullptr, false);
    if (design.is_discarded())
        return {std::nullopt, "particle design " + path + " is not valid JSON"};
    ParticleDesign result = parse_particle_design(design, sprites, depth);
    // An empty error means success, so the path is put only in front of a real message.
    if (!result.error.empty()) result.error = path + ": " + result.error;
    return result;
}

}  // namespace lf
