#pragma once
// The song-pack index "dlc.json" and the pack zips served as name + "_v" + version + ".zip".
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/value.h"

namespace lf {

class PackStore {
  public:
    static constexpr std::uintmax_t kMaxZipBytes = 64u << 20;

    // Pack names are "musica" + digits + "_dlc"; versions are whole numbers from 1.
    static bool valid_name(const std::string& name);
    // Adds or replaces a pack; the descriptor's own members (label, minutos, segundos, type)
    // join the index. False for a bad name or version.
    bool add(const std::string& name, int version, std::string zip, Value descriptor);
    void set_order(Value order) { order_ = std::move(order); }
    void set_scores(Value scores) { scores_ = std::move(scores); }
    void set_index_version(int version) { index_version_ = version; }

    Value index() const;
    // The zip for a file name such as "musica7_dlc_v2.zip"; null for anything else.
    std::shared_ptr<const std::string> zip(const std::string& file_name) const;

    // Serves a folder: its "dlc.json" (descriptors, order, scores) and the zips it names; with
    // no index, every "musica<N>_dlc_v<V>.zip" in it. Returns the problems found.
    std::vector<std::string> load_folder(const std::filesystem::path& dir);

  private:
    struct Pack {
        int version = 1;
        std::shared_ptr<const std::string> zip;
        Value descriptor;
    };
    std::vector<std::string> load_index(const std::filesystem::path& dir, const Value& index);
    std::vector<std::string> load_loose_zips(const std::filesystem::path& dir);
    std::string load_zip(const std::filesystem::path& file, const std::string& name, int version,
                         Value descriptor);

    std::map<std::string, Pack> packs_;
    Value order_;   // null: no "ordenamiento"
    Value scores_;  // null: no "puntajes"
    int index_version_ = 1;
};

}  // namespace lf
