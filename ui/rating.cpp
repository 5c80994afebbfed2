/*
 * Runs the star rating panel from its opening to its removal. The panel's alarms form a chain: the
 * stars appear one by one, all light up, the buttons are made and the lit stars settle on three. A
 * touch on a star at any point before closing sets any_chosen_, which keeps the rest of the chain
 * from changing the lights. The buttons hold a reference to the panel, read the choice from it and
 * ask it to close; tween_borro set to 1 marks the closing and blocks further input.
 */
#include "ui/rating.h"

#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/cloud_popup.h"
#include "ui/keyboard_text.h"
#include "ui/messages.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

// The panel's alarms.
constexpr int kStarAlarm = 0, kAllLitAlarm = 1, kSettleAlarm = 2, kCloseAlarm = 3, kGoneAlarm = 4;
// The gap is 7.5 frames, so the stars are due at about 30, 37.5, 45, 52.5 and 60 frames, the full
// lighting at 67.5 and the settling at 82.5.
constexpr double kFirstStarFrames = 30, kStarGapFrames = 60.0 / 8, kSettleFrames = 15;
constexpr double kGoneFrames = 30;
// A star's alarms.
constexpr int kLightAlarm = 0, kDarkAlarm = 1;
constexpr double kLightFrames = 15, kDarkFrames = 30;

// The stars stand on the five slots of the panel's art.
constexpr double kStarGap = 40, kStarsDy = 49, kStarScale = 0.8, kOkDy = 150, kNoDy = 215;

void shrink_away(Instance& self) {
    core::create_animation(
        self, 0.4, {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0});
}

}  // namespace

// [SECTION] the panel -----------------------------------------------------------------------

void obj_encuesta::on_create() {
    use_sprite(*this, "spr_encuesta");
    image_speed = 0;
    image_yscale = 0;
    image_alpha = 0;
    core::create_animation(*this, 0.25, {"image_yscale", 0, 1, "image_alpha", 0, 1});
    core::create_animation(*this, 0.5, {"alphaBackground", 0, 1});
    make_clouds();
    alarm[kStarAlarm] = kFirstStarFrames;
}

void obj_encuesta::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The background's tweens name this field by its string, so the name here must match theirs.
    v.visit("alphaBackground", alphaBackground);
}

void obj_encuesta::make_clouds() {
    World& w = world();
    const struct {
        double x, dy;
        const char* sprite;
    } places[] = {
        {-80, 115, "spr_nube"}, {-80, -180, "spr_nube2"}, {w.room_width() + 80, -164, "spr_nube3"}};
    // clouds_ and places are paired by index, so the table needs at least as many entries as the
    // array.
    for (size_t i = 0; i < clouds_.size(); ++i) {
        const auto& p = places[i];
        clouds_[i] = w.create<obj_encuesta_nube>(
            p.x, y + p.dy, depth - 2, [&](obj_encuesta_nube& n) { use_sprite(n, p.sprite); });
        if (clouds_[i]) clouds_[i]->animarNube();
    }
}

void obj_encuesta::on_alarm(int index) {
    if (index == kStarAlarm) make_star();
    if (index == kAllLitAlarm) light_all();
    if (index == kSettleAlarm) settle_on_three();
    if (index == kCloseAlarm) close();
    // The remaining alarm ends the panel. It destroys the stars and clouds it holds and then
    // itself; the buttons are not among them.
    if (index != kGoneAlarm) return;
    for (auto& s : stars_)
        if (s) s->destroy();
    for (auto& c : clouds_)
        if (c) c->destroy();
    destroy();
}

void obj_encuesta::make_star() {
    // The count check keeps n inside stars_, and a closing panel makes no more stars.
    if (tween_borro == 1 || cantidad >= kRatingStars) return;
    const int n = cantidad;
    stars_[n] =
        world().create<obj_encuesta_estrella>(x + (n - 2) * kStarGap, y + kStarsDy, depth - 1,
                                              [n](obj_encuesta_estrella& s) { s.numero = n; });
    // A star made after a choice must not run its own light alarm over that choice. Just the stars
    // already present can be touched, so a later one has a higher number and rightly stays dark.
    if (any_chosen_ && stars_[n]) stars_[n]->stop_intro();
    ++cantidad;
    if (cantidad < kRatingStars)
        alarm[kStarAlarm] = kStarGapFrames;
    else
        alarm[kAllLitAlarm] = kStarGapFrames;
}

void obj_encuesta::light_all() {
    // The buttons are made whether or not a star was chosen; an earlier choice just keeps its
    // lights.
    if (!any_chosen_) light_up_to(kRatingStars - 1);
    make_buttons();
    alarm[kSettleAlarm] = kSettleFrames;
}

void obj_encuesta::settle_on_three() {
    // This lights three stars without choosing any: presionado stays 0, so chosen() still gives 0.
    if (!any_chosen_) light_up_to(2);
}

void obj_encuesta::light_up_to(int numero) {
    // Numbers start at 0, so an argument of 2 lights three stars. Slots whose star is not made yet
    // are skipped.
    for (auto& s : stars_)
        if (s) s->set_lit(s->numero <= numero);
}

void obj_encuesta::make_buttons() {
    if (tween_borro == 1) return;
    World& w = world();
    // The reference is set in the creation callback, and the buttons check it before use because
    // the panel can be gone first.
    auto init = [this](RatingButton& b) { b.panel = ref<obj_encuesta>(); };
    for (Ref<RatingButton> b :
         {Ref<RatingButton>(w.create<obj_encuesta_ok>(x, y + kOkDy, depth - 5, init)),
          Ref<RatingButton>(w.create<obj_encuesta_no>(x, y + kNoDy, depth - 5, init))}) {
        if (!b) continue;
        b->image_xscale = b->image_yscale = 0;
        core::create_animation(*b, 0.5, {"image_xscale", 0, 1, "image_yscale", 0, 1});
    }
}

// A touch held on a star that is not the chosen one chooses it.
void obj_encuesta::on_step() {
    if (tween_borro == 1) return;
    const PointerState& p = game().input().pointer(0);
    if (!p.held) return;
    for (auto& s : stars_)
        if (s && s->presionado == 0 && s->bbox().contains(p.x, p.y)) return choose(s->numero);
}

void obj_encuesta::choose(int numero) {
    any_chosen_ = true;
    for (auto& s : stars_) {
        if (!s) continue;
        // Comes before the lighting: an intro alarm still running would later light or darken a
        // star against the choice.
        s->stop_intro();
        // Exactly one star can hold 1, which is what chosen() looks for.
        s->presionado = s->numero == numero ? 1 : 0;
    }
    light_up_to(numero);
}

// Turns the star's number into a count from 1 to 5; 0 means that no star was touched.
int obj_encuesta::chosen() const {
    for (const auto& s : stars_)
        if (s && s->presionado == 1) return s->numero + 1;
    return 0;
}

void obj_encuesta::close_in(double frames) {
    if (tween_borro == 1) return;
    // With no delay the panel closes within this call; otherwise it stays usable until the alarm.
    if (frames <= 0)
        close();
    else
        alarm[kCloseAlarm] = frames;
}

void obj_encuesta::close() {
    if (tween_borro == 1) return;
    tween_borro = 1;
    // Stops the opening chain, so that closing early brings no new star or button. A close alarm
    // still pending does no harm, since close() returns at once the second time.
    alarm[kStarAlarm] = alarm[kAllLitAlarm] = alarm[kSettleAlarm] = -1;
    shrink_away(*this);
    for (auto& s : stars_)
        if (s) shrink_away(*s);
    for (auto& c : clouds_)
        if (c) c->desaparecer();
    core::create_animation(*this, 0.4, {"alphaBackground", core::undefined, 0});
    // Leaves the shrinking time to finish: at 60 frames a second its 0.4 s are 24 frames, and the
    // objects go at 30.
    alarm[kGoneAlarm] = kGoneFrames;
}

void obj_encuesta::on_draw_gui() {
    Game& g = game();
    Renderer& r = g.platform().video();
    if (auto bg = g.sprites().find("spr_encuesta_background"))
        r.draw_sprite_ext(
            {*bg, 0, kCanvasWidth / 2.0, kCanvasHeight / 2.0, 1, 1, 0, kWhite, alphaBackground});
    draw_art();
    // The background and the art go on fading and shrinking, but the texts disappear as soon as
    // closing starts.
    if (tween_borro == 1) return;
    const int colour = core::globals(g).palette.color_azul_violet;
    draw_entry_text(*this, core::getTranslate(g, "te_gusta"),
                    {.x = x,
                     .y = y - 62,
                     .colour = colour,
                     .scale = 0.7,
                     .alpha = image_alpha,
                     .halign = 1,
                     .valign = 1});
    draw_entry_text(*this, core::getTranslate(g, "estrella_califica"),
                    {.x = x,
                     .y = y - 22,
                     .colour = colour,
                     .scale = 0.4,
                     .alpha = image_alpha,
                     .halign = 1,
                     .valign = 1});
}

// The art is drawn centred on the panel's position, whatever origin its sprite gives, so the
// texts, stars and buttons laid out from the centre stand on it.
void obj_encuesta::draw_art() {
    const SpriteInfo* info = game().sprites().get(sprite_index);
    if (!info) return;
    // A sprite 400 high with its origin at the top gives -200, so it spans y - 200 to y + 200;
    // with the origin at 200 the shift is 0. The scale is a factor so that the art stays centred
    // while it unfolds.
    const double dy = (info->yorigin - info->height / 2.0) * image_yscale;
    game().platform().video().draw_sprite_ext({sprite_index, image_index, x, y + dy, image_xscale,
                                               image_yscale, image_angle, image_blend,
                                               image_alpha});
}

void create_rating_panel(Game& game, double x, double y) {
    // A second request while a panel is open is ignored.
    if (game.world().exists<obj_encuesta>()) return;
    game.world().create<obj_encuesta>(x, y, kRatingDepth);
}

// [SECTION] a star --------------------------------------------------------------------------

void obj_encuesta_estrella::on_create() {
    use_sprite(*this, "spr_encuesta_estrella");
    image_speed = 0;
    image_index = 0;
    image_xscale = image_yscale = 0;
    core::create_animation(*this, 0.25,
                           {"image_xscale", 0, kStarScale, "image_yscale", 0, kStarScale});
    alarm[kLightAlarm] = kLightFrames;
}

void obj_encuesta_estrella::on_alarm(int index) {
    if (index == kLightAlarm) {
        set_lit(true);
        // The fourth and fifth stars (numbers 3 and 4) go dark again after 30 frames, matching the
        // three that settle_on_three() leaves lit.
        if (numero >= 3) alarm[kDarkAlarm] = kDarkFrames;
    }
    if (index == kDarkAlarm) set_lit(false);
}

void obj_encuesta_estrella::stop_intro() {
    alarm[kLightAlarm] = alarm[kDarkAlarm] = -1;
}

void obj_encuesta_estrella::on_draw_gui() {
    game().draw_self(*this);
}

// [SECTION] the buttons ---------------------------------------------------------------------

void RatingButton::on_create() {
    obj_parent_botones::on_create();
    // Set after the family's creation, so that it cannot overwrite them.
    click_gui = 1;
    boton_confirmatorio = true;
}

void RatingButton::set_label(const char* key, const char* sprite) {
    use_sprite(*this, sprite);
    TextParams& t = activeText();
    t._text = core::getTranslate(game(), key);
    t._xx = t._yy = 0;
    t._colorText = kWhite;
    t._font = 2;
    t._halign = t._valign = 1;
    t._xscale = t._yscale = 0.46;
}

void obj_encuesta_ok::on_create() {
    set_label("calificanos", "spr_boton_verde");
    RatingButton::on_create();
}

void obj_encuesta_ok::on_click() {
    // One answer per button: a second click would send the event and ask for the review again.
    if (answered) return;
    answered = true;
    Game& g = game();
    obj_encuesta* p = panel.get();
    const int n = p ? p->chosen() : 0;
    // Kept on the button because the panel closes after 60 frames and may be gone when the
    // review's answer arrives.
    numero_presionado = n;
    // Three stars or more and a network connection lead to the review request; then the button
    // stays until on_async() folds it away. In the other cases, such as two stars or none, it
    // folds at once.
    if (n >= 3 && core::scr_os_is_network_connected(g)) {
        g.platform().services().review().request();
        // Marks that this button is waiting for a review event.
        este_objeto = 1;
    } else {
        fold_away();
    }
    if (p) p->close_in(60);
    for (const auto& no : world().every<obj_encuesta_no>())
        no->alarm[9] = 15;
    core::scr_analytics_event(g, "encuesta_estrellas_" + std::to_string(n));
    core::setUserValue(g, "encuesta", n);
}

void obj_encuesta_ok::on_async(const AsyncEvent& event) {
    obj_parent_botones::on_async(event);
    // Clearing the mark below means that one request is answered once; review events this button
    // did not wait for are ignored.
    if (event.kind != AsyncKind::Review || este_objeto != 1) return;
    este_objeto = 0;
    Game& g = game();
    // Replaces the star count stored by on_click() with 1, whether the review succeeded or failed.
    core::setUserValue(g, "encuesta", 1);
    const std::string n = std::to_string(numero_presionado);
    // Data that is no object, or has no "success" entry, counts as a failure.
    if (event.data.is_object() && event.data.value("success", false) == true) {
        core::scr_analytics_event(g, "encuesta_estrellas_completa_" + n);
        core::getTranslate(g, "gracias_valoracion", "Thank you! Your feedback helps us a lot.", 1,
                           kShowToast);
    } else {
        core::scr_analytics_event(g, "encuesta_estrellas_fallada_" + n);
    }
    fold_away();
}

void obj_encuesta_no::on_create() {
    set_label("ahora_no", "spr_boton_rojo");
    RatingButton::on_create();
}

void obj_encuesta_no::on_click() {
    if (auto* p = panel.get()) p->close_in(0);
    // Reaches both kinds of button, this one included, since the panel does not remove them
    // itself.
    for (const auto& b : world().every<RatingButton>())
        b->alarm[9] = 1;
}

}  // namespace lf::ui
