#pragma once
// Numeric fields reachable by name (tweens, records copied onto instances). Each class lists its
// own fields on top of its base's; the built-ins come from Instance.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class FieldRef {
  public:
    enum class Kind { Real, Integer, Boolean };
    FieldRef(double& v) : kind_(Kind::Real), ptr_(&v) {}
    FieldRef(int& v) : kind_(Kind::Integer), ptr_(&v) {}
    FieldRef(bool& v) : kind_(Kind::Boolean), ptr_(&v) {}

    Kind kind() const { return kind_; }
    double get() const;
    void set(double value) const;

  private:
    Kind kind_;
    void* ptr_;
};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;
    // Returns false to stop the walk.
    virtual bool visit(std::string_view name, FieldRef field) = 0;
};

// Collects the visited fields' names in order.
class FieldNameList final : public FieldVisitor {
  public:
    bool visit(std::string_view name, FieldRef) override {
        names.emplace_back(name);
        return true;
    }
    std::vector<std::string> names;
};

// Stops at the field of the given name.
class FieldFinder final : public FieldVisitor {
  public:
    explicit FieldFinder(std::string_view name) : name_(name) {}
    bool visit(std::string_view name, FieldRef field) override {
        if (name != name_) return true;
        found.emplace(field);
        return false;
    }
    std::optional<FieldRef> found;

  private:
    std::string_view name_;
};

}  // namespace lf
