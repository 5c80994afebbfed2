/*
 * Draws the player's id and name from the userData record, read afresh at each draw so a changed
 * record shows at once. The shared on_step moves a label along with its leader, and the two
 * subclasses add only their text and style.
 */
#include "social/account_labels.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/palette.h"
#include "core/print.h"
#include "core/record_member.h"
#include "engine/game.h"

namespace lf::social {

namespace {

constexpr int kYellow = core::rgb(0xFFFF00);
constexpr double kLabelScale = 0.6;

// Text is returned as it is, null becomes empty, and other values such as a numeric id go through
// print_text.
std::string record_text(Game& game, const char* key) {
    const Value v = core::member_of(core::globals(game).userData, key);
    if (v.is_string()) return v.get<std::string>();
    return v.is_null() ? "" : core::print_text(v);
}

}  // namespace

void obj_account_label::on_step() {
    Instance* leader = cualsigo.get();
    if (!leader) return;
    // The offset is taken once, at the first step with a leader: a label at x 120 and a leader at
    // 100 give dx 20, so a leader at 130 puts the label at 150.
    if (!placed) {
        dx = x - leader->x;
        dy = y - leader->y;
        placed = true;
    }
    x = leader->x + dx;
    y = leader->y + dy;
}

void obj_id_usuario::on_draw() {
    core::scr_draw_text(*this, "ID: " + record_text(game(), "id_usuario"),
                        {.colour = kWhite,
                         .font = 2,
                         .halign = 0,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

void obj_nombre_usuario::on_draw() {
    core::scr_draw_text(*this, record_text(game(), "username"),
                        {.colour = kYellow,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

}  // namespace lf::social
