#pragma once
// What the runtime knows of a sprite without drawing it: size, origin and frame count. The video
// layer fills the catalogue from the sprite manifest; instances read it for their bounding box.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lf {

struct SpriteInfo {
    std::string name;
    int width = 0;  // unscaled frame size in canvas pixels
    int height = 0;
    double xorigin = 0;
    double yorigin = 0;
    int frames = 1;
    std::vector<std::string> frame_files;  // relative to the sprites folder
};

class SpriteCatalog {
  public:
    // Adds or replaces a sprite; returns its index (stable for the catalogue's life).
    int add(SpriteInfo info) {
        if (auto it = by_name_.find(info.name); it != by_name_.end()) {
            sprites_[it->second] = std::move(info);
            return it->second;
        }
        int index = static_cast<int>(sprites_.size());
        by_name_[info.name] = index;
        sprites_.push_back(std::move(info));
        return index;
    }
    const SpriteInfo* get(int index) const {
        if (index < 0 || index >= static_cast<int>(sprites_.size())) return nullptr;
        return &sprites_[index];
    }
    std::optional<int> find(const std::string& name) const {
        auto it = by_name_.find(name);
        if (it == by_name_.end()) return std::nullopt;
        return it->second;
    }
    int size() const { return static_cast<int>(sprites_.size()); }

  private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, int> by_name_;
};

}  // namespace lf
