/*
 * Lays out one button per entry of a list and hands each its record and text settings. User event
 * 2 drives the build: it raises event 1 so that a derived builder can adjust itself, fills in the
 * step and default texts, then calls the virtual createListButtons. The base version creates the
 * buttons itself, while the friend, request and recent-player lists pass the work to a hook kept
 * in the game's state. The notification list copies its records from the globals at creation and
 * builds at once.
 */
#include "ui/list_builder.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/translate.h"
#include "engine/game.h"

namespace lf::ui {

namespace {

constexpr double kCaptionX = 10, kCaptionY = -20, kCaptionScale = 0.53;
constexpr double kBalloonGap = 10;

}  // namespace

// [SECTION] records onto entries -----------------------------------------------------------

void setBotonParams(obj_parent_botones& entry, const Value& record) {
    if (!record.is_object()) return;
    // Null for an entry that is no ListEntry; its text, array and object members then end in the
    // "has no member" line.
    auto* keeper = dynamic_cast<ListEntry*>(&entry);
    for (const auto& [name, value] : record.items()) {
        core::print(entry.game(), 0, name, "=>", value);
        bool taken = false;
        // Truth values go in as 1 or 0. A number that set_field refuses is still offered to
        // set_member below, and other kinds of value go straight there.
        if (value.is_number() || value.is_boolean())
            taken =
                entry.set_field(name, value.is_boolean() ? value.get<bool>() : value.get<double>());
        if (!taken && keeper) taken = keeper->set_member(name, value);
        if (!taken) core::print(entry.game(), 0, entry.object_name(), "has no member", name);
    }
}

void setCustomValues(obj_parent_botones& entry) {
    if (auto* finished = dynamic_cast<ListEntry*>(&entry)) finished->setCustomValues();
}

// [SECTION] the builder --------------------------------------------------------------------

void obj_parent_crea_botones::on_user_event(int index) {
    if (index == kPrepareListEvent) {
        core::print(game(), 0, "Preparando variables", object_name());
        return;
    }
    if (index != kBuildListEvent) return;
    // Comes before the default step is filled in, so a step chosen in the preparation hook
    // survives: with a 50 px sprite the notification list sets 60 and the next line leaves it.
    event_user(kPrepareListEvent);
    // Tests whether a step was given, not its value, so an explicit 0 stays 0.
    if (!marginYY) marginYY = entry_height();
    if (mustUseText) textParams = getDefaultTextParams();
    if (mustUseTitle) titleParams = getDefaultTextParams();
    createListButtons();
}

double obj_parent_crea_botones::entry_height() const {
    if (!cual_objeto) return 0;
    auto spr = game().sprites().find(cual_objeto->sprite);
    const SpriteInfo* info = spr ? game().sprites().get(*spr) : nullptr;
    return info ? info->height : 0;
}

void obj_parent_crea_botones::createListButtons() {
    // Only a list with entries needs a kind; an empty one passes quietly and makes nothing.
    if (cantidad > 0 && !cual_objeto) {
        core::print(game(), 2, object_name(), "has", cantidad, "entries and no entry kind");
        return;
    }
    for (int i = 0; i < cantidad; ++i) {
        // With y 100 and a step of 60 the entries land at 100, 160 and 220, all at the builder's
        // own depth.
        Ref<obj_parent_botones> made =
            cual_objeto->create(world(), x + i * marginXX, y + i * marginYY.value_or(0), depth);
        obj_parent_botones* entry = made.get();
        if (!entry) continue;
        if (textParams) entry->textParams = textParams;
        if (titleParams) entry->titleParams = titleParams;
        // When there are fewer records than cantidad, the remaining entries are still made but get
        // no record.
        if (botonParams.is_array() && static_cast<size_t>(i) < botonParams.size())
            setBotonParams(*entry, botonParams[static_cast<size_t>(i)]);
        // Has to stay last: an entry finishes itself from the texts and record given above. It
        // also runs for an entry without a record.
        setCustomValues(*entry);
    }
}

std::string obj_parent_crea_botones::caption() const {
    // An empty list without a texto_2 falls back to texto_1.
    if (!texto_2.empty() && cantidad <= 0) return texto_2;
    return texto_1;
}

void obj_parent_crea_botones::on_draw() {
    const std::string text = caption();
    if (text.empty()) return;
    core::scr_draw_text(*this, text,
                        {.x = x + kCaptionX,
                         .y = y + kCaptionY,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 0,
                         .valign = 1,
                         .xscale = kCaptionScale,
                         .yscale = kCaptionScale});
}

// [SECTION] the builders of the game -------------------------------------------------------

void obj_crea_botones_notificaciones::on_create() {
    const Value& list = core::globals(game()).userNotifications;
    // Anything but an array counts as no notifications, which makes cantidad 0 and shows texto_2
    // as the caption.
    botonParams = list.is_array() ? list : Value::array();
    cantidad = static_cast<int>(botonParams.size());
    texto_2 = core::getTranslate(game(), "no_tienes_notificaciones");
    // Needs the records and the count set above, and cual_objeto already chosen; with entries but
    // no kind nothing is made.
    event_user(kBuildListEvent);
}

void obj_crea_botones_notificaciones::on_user_event(int index) {
    obj_parent_crea_botones::on_user_event(index);
    if (index == kPrepareListEvent) marginYY = entry_height() + kBalloonGap;
}

RowHooks& row_hooks(Game& game) {
    return game.state<RowHooks>();
}

namespace {

void build_row(obj_parent_crea_botones& builder) {
    // Calling an empty std::function throws, so a row without a registered hook is left unbuilt.
    if (auto& build = row_hooks(builder.game()).build) build(builder);
}

}  // namespace

void obj_crea_botones_aceptar_amigos::createListButtons() {
    build_row(*this);
}

void obj_crea_botones_ultimos_conectados::createListButtons() {
    build_row(*this);
}

void obj_muestra_amigos::createListButtons() {
    build_row(*this);
}

std::string obj_crea_botones_aceptar_amigos::caption() const {
    return core::getTranslate(game(), "solicitudes_amistad") + " (" + std::to_string(cantidad) +
           ")";
}

void obj_crea_botones_ultimos_conectados::on_create() {
    texto_1 = core::getTranslate(game(), "conocer_personas");
}

void obj_muestra_amigos::on_create() {
    texto_1 = core::getTranslate(game(), "amigos");
    texto_2 = core::getTranslate(game(), "no_tienes_amigos");
}

}  // namespace lf::ui
