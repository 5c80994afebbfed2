/*
 * Fills an in-memory map of song packs from a folder or from direct calls, and answers for the
 * index and for single zips out of that map. A folder with dlc.json is loaded by what the index
 * names; without one, the zip file names themselves give pack name and version. Both ways end in
 * load_zip and add, which replaces a pack of the same name, so one version per name is held.
 * Loading collects problems as texts and goes on with the next pack.
 */
#include "tests/support/fake_server/pack_store.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "tests/support/fake_server/params.h"

namespace lf {

namespace {

bool all_digits(std::string_view text, std::size_t max) {
    return !text.empty() && text.size() <= max &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "musica7_dlc_v2.zip" -> ("musica7_dlc", 2)
std::optional<std::pair<std::string, int>> parse_zip_name(const std::string& file) {
    constexpr std::string_view kSuffix = ".zip";
    if (file.size() <= kSuffix.size() || !file.ends_with(kSuffix)) return std::nullopt;
    std::string stem = file.substr(0, file.size() - kSuffix.size());
    // The last "_v" splits the stem, so everything after it has to be the version.
    std::size_t v = stem.rfind("_v");
    if (v == std::string::npos) return std::nullopt;
    std::string name = stem.substr(0, v);
    std::string version = stem.substr(v + 2);
    // Nine digits at most keep the version within int for the stoi below.
    if (!PackStore::valid_name(name) || !all_digits(version, 9)) return std::nullopt;
    // Refuses version 0 and leading zeros, so "musica7_dlc_v02.zip" is not another name for
    // version 2.
    if (version[0] == '0') return std::nullopt;
    return std::pair(name, std::stoi(version));
}

// Returns the whole file, or nullopt when it is missing, over the limit or cannot be opened. The
// size is checked first, so an oversized file is never read into memory.
std::optional<std::string> read_file(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > PackStore::kMaxZipBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    if (!in && !in.eof()) return std::nullopt;
    return out.str();
}

}  // namespace

bool PackStore::valid_name(const std::string& name) {
    constexpr std::string_view kHead = "musica", kTail = "_dlc";
    // The fixed parts take 10 characters, so a name needs at least 11; this also keeps the length
    // subtraction below from wrapping. "musica7_dlc" has 11 and leaves one digit.
    if (name.size() <= kHead.size() + kTail.size()) return false;
    if (!name.starts_with(kHead) || !name.ends_with(kTail)) return false;
    std::string_view digits(name);
    digits = digits.substr(kHead.size(), name.size() - kHead.size() - kTail.size());
    return all_digits(digits, 9);
}

bool PackStore::add(const std::string& name, int version, std::string zip, Value descriptor) {
    if (!valid_name(name) || version < 1) return false;
    // Anything but an object becomes an empty one, so that the members below can be set.
    if (!descriptor.is_object()) descriptor = Value::object();
    if (!descriptor.contains("label")) descriptor["label"] = name;
    if (!descriptor.contains("minutos")) descriptor["minutos"] = 0;
    if (!descriptor.contains("segundos")) descriptor["segundos"] = 0;
    // Overwrites a version in the descriptor, so the index always names the version that zip()
    // will serve.
    descriptor["version"] = version;
    // The zip is shared and constant: a caller still holding the old pointer keeps its bytes when
    // the pack is replaced.
    packs_[name] =
        Pack{version, std::make_shared<const std::string>(std::move(zip)), std::move(descriptor)};
    return true;
}

Value PackStore::index() const {
    Value index{{"version", index_version_}, {"dlc", Value::object()}};
    for (const auto& [name, pack] : packs_)
        index["dlc"][name] = pack.descriptor;
    if (!order_.is_null()) index["ordenamiento"] = order_;
    if (!scores_.is_null()) index["puntajes"] = scores_;
    return index;
}

// The version has to match the stored one exactly: with version 2 held, a request for version 1
// gets null, as an unknown pack does.
std::shared_ptr<const std::string> PackStore::zip(const std::string& file_name) const {
    auto parsed = parse_zip_name(file_name);
    if (!parsed) return nullptr;
    auto it = packs_.find(parsed->first);
    if (it == packs_.end() || it->second.version != parsed->second) return nullptr;
    return it->second.zip;
}

// Returns an empty text on success and the problem otherwise. The result of add is not looked at,
// so callers must have checked name and version already.
std::string PackStore::load_zip(const std::filesystem::path& file, const std::string& name,
                                int version, Value descriptor) {
    auto bytes = read_file(file);
    if (!bytes) return "cannot read " + file.filename().string() + " (missing or too large)";
    add(name, version, std::move(*bytes), std::move(descriptor));
    return "";
}

std::vector<std::string> PackStore::load_index(const std::filesystem::path& dir,
                                               const Value& index) {
    std::vector<std::string> problems;
    // Order and scores are taken before the "dlc" check, so they are kept even when that check
    // ends the loading.
    if (index.contains("ordenamiento")) order_ = index["ordenamiento"];
    if (index.contains("puntajes")) scores_ = index["puntajes"];
    if (!index.contains("dlc") || !index["dlc"].is_object()) return {"dlc.json has no dlc object"};
    for (const auto& [name, descriptor] : index["dlc"].items()) {
        auto version = whole_from(descriptor.value("version", Value()));
        // The upper bound keeps the cast to int below in range.
        if (!valid_name(name) || !version || *version < 1 || *version > 1'000'000'000) {
            // The name comes from the file and can be of any length, so the message takes only its
            // first 40 characters.
            problems.push_back("dlc.json: skipped pack " + name.substr(0, 40));
            continue;
        }
        std::string file = name + "_v" + std::to_string(*version) + ".zip";
        std::string problem = load_zip(dir / file, name, static_cast<int>(*version), descriptor);
        if (!problem.empty()) problems.push_back(problem);
    }
    return problems;
}

std::vector<std::string> PackStore::load_loose_zips(const std::filesystem::path& dir) {
    std::vector<std::string> problems;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields an empty loop instead of an exception;
    // the error is reported after it.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string file = entry.path().filename().string();
        auto parsed = parse_zip_name(file);
        if (!entry.is_regular_file() || !parsed) continue;
        std::string problem =
            load_zip(entry.path(), parsed->first, parsed->second, Value::object());
        if (!problem.empty()) problems.push_back(problem);
    }
    if (ec) problems.push_back("cannot list " + dir.string());
    return problems;
}

std::vector<std::string> PackStore::load_folder(const std::filesystem::path& dir) {
    std::filesystem::path index_file = dir / "dlc.json";
    // An existing index decides alone: if it is broken, the loose zips are not tried instead.
    if (!std::filesystem::exists(index_file)) return load_loose_zips(dir);
    std::ifstream in(index_file);
    Value index = Value::parse(in, nullptr, false);
    if (index.is_discarded() || !index.is_object()) return {"dlc.json is not a JSON object"};
    if (auto version = whole_from(index.value("version", Value())))
        index_version_ = static_cast<int>(*version);
    return load_index(dir, index);
}

}  // namespace lf
