/*
 * Draws link panels and opens their pages after a confirmation. Each subclass supplies only
 * sprite, text and setting names through texts(); the base class translates them at creation, asks
 * on a click, and opens the page when the message box answers through alarm 0.
 */
#include "ui/link_panel.h"

#include "core/draw_text.h"
#include "core/print.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/message_box.h"

namespace lf::ui {

namespace {

constexpr int kOpenAlarm = 0;

}  // namespace

void LinkPanel::on_create() {
    const Texts t = texts();
    // The sprite is chosen first because the label's place below depends on its width.
    if (auto spr = game().sprites().find(t.sprite)) sprite_index = *spr;
    obj_parent_botones::on_create();
    Game& g = game();
    header_ = core::getTranslate(g, t.header);
    // Without a second text second_ stays empty, which on_draw takes as the one-line layout.
    if (t.second) second_ = core::getTranslate(g, t.second);
    TextParams& label = activeText();
    label._text = core::getTranslate(g, t.label);
    label._xx = 0.25 * sprite_width();
    label._yy = 0;
    label._font = 0;
    label._halign = label._valign = 1;
    label._xscale = label._yscale = 0.45;
    label._colorText = kWhite;
}

void LinkPanel::on_click() {
    auto box = world().create<obj_scr_mensaje>(0, 0, 0);
    if (!box) return;
    box->txt = core::getTranslate(game(), texts().confirm);
    box->soy_yes = 1;
    // Gives the message box a reference to this panel, so that the answer can come back to it.
    box->cual_pregunta = ref();
    box->no_grande = 0;
}

void LinkPanel::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index != kOpenAlarm) return;
    Game& g = game();
    // Read at the moment of opening, so a setting changed after the panel was made still counts.
    const std::string page = g.platform().settings().get_text(texts().page_setting, "");
    if (page.empty()) {
        core::print(g, 2,
                    std::string(object_name()) + ": the setting " + texts().page_setting +
                        " is empty; no page to open");
        return;
    }
    g.platform().device().open_url(page);
}

void LinkPanel::on_draw() {
    if (!visible || sprite_index < 0) return;
    ownDraw();
    // The texts start right of the icon and wrap before the label.
    const double left = x - 0.227 * sprite_width();
    // With a sprite 300 wide the texts start 68.1 left of x and wrap after 99, ending at x + 30.9;
    // the label is centred at x + 75.
    const double wrap = 0.33 * sprite_width();
    // A lone header sits on the panel's middle; with a second line it moves up 10 to make room for
    // the one drawn at y + 14.
    const double top = second_.empty() ? y : y - 10;
    core::scr_draw_text(*this, header_,
                        {.x = left,
                         .y = top,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 0,
                         .valign = 1,
                         .xscale = 0.42,
                         .yscale = 0.42,
                         .width = wrap});
    if (!second_.empty())
        core::scr_draw_text(*this, second_,
                            {.x = left,
                             .y = y + 14,
                             .colour = kWhite,
                             .font = 2,
                             .halign = 0,
                             .valign = 1,
                             .xscale = 0.34,
                             .yscale = 0.34,
                             .width = wrap});
}

LinkPanel::Texts obj_instagram::texts() const {
    return {"spr_link_instagram", "siguenos_instagram", nullptr,
            "Instagram",          "confirm_website",    "social_page_url"};
}

LinkPanel::Texts obj_CZS::texts() const {
    return {"spr_link_czs", "explora_juegos",  nullptr,
            "entra",        "confirm_website", "developer_page_url"};
}

LinkPanel::Texts obj_whatsapp::texts() const {
    // Of the three panels here, this is the one with a second line.
    return {"spr_link_whatsapp", "grupo_whatsapp",   "tenemos_grupo_whatsapp",
            "whatsapp",          "confirm_grup_wsp", "chat_group_link"};
}

}  // namespace lf::ui
