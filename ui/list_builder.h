#pragma once
// List builders: one control per entry of a list, one step apart, each given its record and
// the builder's text records; a caption above the list, or another in its place while the list
// is empty. User event 2 builds (after user event 1, the preparation hook); a derived builder
// may replace createListButtons.
#include <functional>
#include <optional>
#include <string>

#include "engine/world.h"
#include "platform/value.h"
#include "ui/button.h"

namespace lf::ui {

inline constexpr int kPrepareListEvent = 1;
inline constexpr int kBuildListEvent = 2;

// The kind of one entry: how to make it, and its sprite, whose height is the default step.
struct EntryKind {
    std::function<Ref<obj_parent_botones>(World&, double x, double y, double depth)> create;
    std::string sprite;
};

template <class T>
EntryKind entry_kind(std::string sprite) {
    return {[](World& w, double x, double y, double depth) -> Ref<obj_parent_botones> {
                return w.create<T>(x, y, depth);
            },
            std::move(sprite)};
}

// An entry that keeps members of its record outside its numeric fields, and finishes itself
// (icon, title, text) once its record is in.
class ListEntry {
  public:
    virtual ~ListEntry() = default;
    // False when the entry has no member of that name.
    virtual bool set_member(const std::string& name, const Value& value) = 0;
    virtual void setCustomValues() {}
};

// Copies every member of the record onto the entry, one debug line each: numbers and truth
// values into its fields of that name, the rest through ListEntry.
void setBotonParams(obj_parent_botones& entry, const Value& record);
void setCustomValues(obj_parent_botones& entry);

class obj_parent_crea_botones : public Instance {
  public:
    LF_OBJECT(obj_parent_crea_botones)
    void on_user_event(int index) override;
    void on_draw() override;

    virtual void createListButtons();
    // The caption drawn now: texto_1, or texto_2 while the list is empty; "" for none.
    virtual std::string caption() const;

    int cantidad = 0;
    double cuanto = 0;  // a row's y once it has entries, for a scroller's limit
    std::optional<EntryKind> cual_objeto;
    std::string texto_1, texto_2;
    Value botonParams;  // an array: entry i takes record i
    std::optional<TextParams> textParams, titleParams;
    bool mustUseText = true, mustUseTitle = true;
    double marginXX = 0;
    std::optional<double> marginYY;

  protected:
    // The height of the entry kind's sprite; 0 without one.
    double entry_height() const;
};

// The rows of the online screen are built by the social side, which registers this.
struct RowHooks {
    std::function<void(obj_parent_crea_botones& builder)> build;
};
RowHooks& row_hooks(Game& game);

// The notification list, built as it is made: one balloon per notification, a balloon's
// height and 10 px apart.
class obj_crea_botones_notificaciones : public obj_parent_crea_botones {
  public:
    LF_OBJECT(obj_crea_botones_notificaciones)
    void on_create() override;
    void on_user_event(int index) override;
};

// The pending friend requests; its caption always carries the count.
class obj_crea_botones_aceptar_amigos : public obj_parent_crea_botones {
  public:
    LF_OBJECT(obj_crea_botones_aceptar_amigos)
    void createListButtons() override;
    std::string caption() const override;
};

// The recently connected players.
class obj_crea_botones_ultimos_conectados : public obj_parent_crea_botones {
  public:
    LF_OBJECT(obj_crea_botones_ultimos_conectados)
    void createListButtons() override;
    void on_create() override;
};

// The friends.
class obj_muestra_amigos : public obj_parent_crea_botones {
  public:
    LF_OBJECT(obj_muestra_amigos)
    void createListButtons() override;
    void on_create() override;
};

}  // namespace lf::ui
