/*
 * Turns a JSON manifest into catalogue entries, checking each sprite before it is added. Loading
 * parses the file and hands the document on; each entry then fills a fresh record, which moves
 * into the catalogue only if no error came back. The first bad entry ends the run, but sprites
 * added before it stay in the catalogue and are counted in the result.
 */
#include "platform/video/sprite_manifest.h"

#include <fstream>

namespace lf {

namespace {

std::string parse_one(const std::string& name, const Value& entry, SpriteInfo& info) {
    if (!entry.is_object()) return "sprite " + name + ": not an object";
    const Value& frames = entry.value("frames", Value::array());
    if (!frames.is_array() || frames.empty()) return "sprite " + name + ": no frames";
    info.name = name;
    for (const Value& f : frames) {
        if (!f.is_string() || !is_safe_frame_path(f.get<std::string>()))
            return "sprite " + name + ": bad frame file " + f.dump();
        info.frame_files.push_back(f.get<std::string>());
    }
    info.frames = static_cast<int>(info.frame_files.size());
    // A missing size reads as 0 and is refused below; so is 0.5, which truncates to 0. A value of
    // the wrong type throws, and parse_sprite_manifest() turns that into an error.
    info.width = entry.value("width", 0);
    info.height = entry.value("height", 0);
    if (info.width <= 0 || info.height <= 0) return "sprite " + name + ": width and height needed";
    info.xorigin = entry.value("xorigin", 0.0);
    info.yorigin = entry.value("yorigin", 0.0);
    return "";
}

}  // namespace

bool is_safe_frame_path(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The <= lets a trailing slash yield one last, empty part: for "a/" start reaches 2, the
    // path's size, and the path is refused.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

ManifestResult parse_sprite_manifest(const Value& manifest, SpriteCatalog& catalog) {
    ManifestResult result;
    if (!manifest.is_object()) return {0, "sprite manifest: not an object"};
    for (const auto& [name, entry] : manifest.items()) {
        SpriteInfo info;
        try {
            result.error = parse_one(name, entry, info);
        } catch (const Value::exception& e) {
            result.error = "sprite " + name + ": " + e.what();
        }
        if (!result.error.empty()) return result;
        catalog.add(std::move(info));
        ++result.loaded;
    }
    return result;
}

ManifestResult load_sprite_manifest(const std::string& path, SpriteCatalog& catalog) {
    std::ifstream in(path);
    if (!in) return {0, "cannot open sprite manifest " + path};
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Value manifest = Value::parse(in, nullptr, false);
    if (manifest.is_discarded()) return {0, "sprite manifest " + path + " is not valid JSON"};
    ManifestResult result = parse_sprite_manifest(manifest, catalog);
    if (!result.error.empty()) result.error = path + ": " + result.error;
    return result;
}

}  // namespace lf
