#include "ui/avatar.h"

// Index of this file
// [SECTION] the look of one draw
// [SECTION] linking to the followed element
// [SECTION] the avatar kinds

#include "core/core_globals.h"
#include "core/record_member.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/follower.h"
#include "ui/popup_view.h"
#include "ui/scroll_view.h"

namespace lf::ui {

namespace {

// Shares of the sprite's size, measured from the avatar's position, at which the status dot is
// placed.
constexpr double kDotShare = 0.4;
constexpr double kPodiumDotX = 0.3, kPodiumDotY = 0.25;

std::optional<int> sprite_named(Game& game, const char* name) {
    return game.sprites().find(name);
}

bool on_podium(const AvatarFields& a, bool isRanking) {
    return isRanking && a.rankingPosition >= 0 && a.rankingPosition <= 2;
}

// The picture's sprite, when the record holds one that exists.
std::optional<int> picture_of(Game& game, const Value& record) {
    // A whole number other than -1 still has to name a loaded sprite; otherwise the caller keeps
    // the sprite it already has.
    const Value& image = core::member_of(record, "userImage");
    if (!image.is_number_integer() || image.get<int>() == -1) return std::nullopt;
    const int sprite = image.get<int>();
    if (!game.sprites().get(sprite)) return std::nullopt;
    return sprite;
}

// A user id as a number: a whole number, or a text of digits only.
std::optional<long long> whole_id(const Value& id) {
    if (id.is_number_integer()) return id.get<long long>();
    if (!id.is_string()) return std::nullopt;
    const std::string& text = id.get_ref<const std::string&>();
    // Eighteen digits always fit a `long long`, so the conversion below cannot overflow or throw.
    if (text.empty() || text.size() > 18) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(text);
}

int connected_frame(const Value& record) {
    // The record may hold a boolean or a number. Anything else, such as a text or null, counts as
    // offline and gives frame 0.
    const Value& c = core::member_of(record, "is_connected");
    if (c.is_boolean()) return c.get<bool>() ? 1 : 0;
    return c.is_number() && c.get<double>() != 0 ? 1 : 0;
}

// The frame's size follows the picture's, taken once per avatar.
double frame_ratio(Game& game, obj_parent_botones& self, AvatarFields& a, int frame_sprite) {
    // Called after the picture has become the avatar's sprite, because the ratio is taken from
    // that sprite. A picture 200 wide and a frame 250 wide give 0.8. The result is kept even if
    // the picture changes later; with a missing sprite or a frame of no width it is 1.
    if (!a.sizeCalculado) {
        const SpriteInfo* pic = game.sprites().get(self.sprite_index);
        const SpriteInfo* frame = game.sprites().get(frame_sprite);
        a.escalaRecuadro =
            pic && frame && frame->width > 0 ? static_cast<double>(pic->width) / frame->width : 1;
        a.sizeCalculado = true;
    }
    return a.escalaRecuadro;
}

// Carries over the avatar's angle, blend and alpha, so the frame and the dot turn and fade along
// with the picture.
SpriteDraw with_look(const Instance& self, int sprite, double frame, double x, double y,
                     double xscale, double yscale) {
    return {sprite,           frame,           x, y, xscale, yscale, self.image_angle,
            self.image_blend, self.image_alpha};
}

}  // namespace

bool framed_avatar_room(const std::string& room) {
    for (const char* r : {"room_configuracion", "room_inicio", "room_menu", "room_estadisticas",
                          "room_datos_usuario"})
        if (room == r) return true;
    return false;
}

// [SECTION] the look of one draw ----------------------------------------------------------

AvatarPlan plan_avatar(obj_parent_botones& self, AvatarFields& a, bool isRanking) {
    AvatarPlan plan;
    // The default plan draws nothing: a hidden avatar or one without a record leaves here with its
    // sprite unchanged.
    if (!self.mostrar || !a.userData.is_object()) return plan;
    Game& game = self.game();
    const bool podium = on_podium(a, isRanking);
    // The podium sprite goes in first and a real picture replaces it below, so the place's image
    // remains for users without a picture.
    if (podium)
        if (auto spr = sprite_named(game, "spr_avatar_ranking_tops_sin_foto")) {
            self.sprite_index = *spr;
            self.image_index = a.rankingPosition;
        }
    const std::optional<int> picture = picture_of(game, a.userData);
    if (picture) {
        self.sprite_index = *picture;
        // Also undoes the frame number that the podium step may have set.
        self.image_index = 0;
    }
    plan.draws = true;
    if (picture && a.frameSprite && framed_avatar_room(self.world().room_name()))
        plan.frame_scale = frame_ratio(game, self, a, *a.frameSprite);
    if (a.drawAvatarStatus && a.statusSprite) {
        plan.dot = true;
        plan.dot_frame = connected_frame(a.userData);
        // The sprite is already chosen here, so its size is the one that will be drawn. A sprite
        // 100 wide puts the dot 40 to the right of x, or 30 on the podium, plus the instance's own
        // offset.
        const double fx = podium ? kPodiumDotX : kDotShare, fy = podium ? kPodiumDotY : kDotShare;
        plan.dot_x = self.x + fx * self.sprite_width() + self.number_auxiliar_x;
        plan.dot_y = self.y + fy * self.sprite_height() + self.number_auxiliar_y;
    }
    return plan;
}

void drawAvatar(obj_parent_botones& self, AvatarFields& a, bool isRanking) {
    const AvatarPlan plan = plan_avatar(self, a, isRanking);
    if (!plan.draws) return;
    // The base draws the avatar itself first, in the pass that matches `click_gui`; the frame and
    // the dot then go on top.
    if (self.click_gui == 1)
        self.ownDrawGui();
    else
        self.ownDraw();
    Renderer& video = self.game().platform().video();
    // The ratio multiplies the avatar's own scale, so the frame grows and shrinks with it.
    if (plan.frame_scale)
        video.draw_sprite_ext(with_look(self, *a.frameSprite, 0, self.x, self.y,
                                        self.image_xscale * *plan.frame_scale,
                                        self.image_yscale * *plan.frame_scale));
    if (plan.dot)
        video.draw_sprite_ext(
            with_look(self, *a.statusSprite, plan.dot_frame, plan.dot_x, plan.dot_y, 1, 1));
}

// [SECTION] linking to the followed element -----------------------------------------------

void vincularAvatar(obj_parent_botones& self, AvatarFields& a) {
    // Without a leader this does nothing and can be called again; once linked, later calls return
    // at once, so the link is made a single time.
    if (a.vinculado || !self.cualsigo) return;
    obj_parent_botones& leader = *self.cualsigo;
    seguirObjeto(leader, self);
    a.vinculado = true;
    leader.avatar = self.ref<obj_parent_botones>();
}

// [SECTION] the avatar kinds ----------------------------------------------------------------

void obj_avatar_parent::on_create() {
    obj_parent_botones::on_create();
    // A sprite set beforehand is kept: the leaderboard kind picks the small face before it calls
    // this.
    if (sprite_index < 0)
        if (auto spr = sprite_named(game(), "spr_avatar_generico_grande")) sprite_index = *spr;
    statusSprite = sprite_named(game(), "spr_estado_usuario");
    frameSprite = sprite_named(game(), "spr_avatar_recuadro");
    // Planning refuses a record that is not an object, so this placeholder lets the generic face
    // show until the user's data is set.
    userData = Value{{"is_connected", false}};
}

void obj_avatar_parent::on_end_step() {
    // The link is made before the base's end step, so that step already sees it.
    if (isRankingAvatar) vincularAvatar(*this, *this);
    obj_parent_botones::on_end_step();
    if (mi_view) scr_visible_segun_view(*this, *mi_view);
}

void obj_avatar_parent::on_draw() {
    // An avatar on the screen layer is drawn by `on_draw_gui` instead, and one tied to a view is
    // skipped while another view is being drawn.
    if (click_gui == 1 || (mi_view && *mi_view != world().view_current)) return;
    drawAvatar(*this, *this, isRankingAvatar);
}

void obj_avatar_parent::on_draw_gui() {
    if (click_gui == 1) drawAvatar(*this, *this, isRankingAvatar);
}

void obj_avatar_ranking::on_create() {
    if (auto spr = sprite_named(game(), "spr_avatar_generico_chico")) sprite_index = *spr;
    obj_avatar_parent::on_create();
    isRankingAvatar = true;
    // Set after the parent's create, and off on the tournaments screen, where no dot is planned.
    drawAvatarStatus = world().room_name() != "room_torneos";
}

// Over a popup that the screen layer shows, so drawn there too, as its view maps it.
void obj_avatar_ranking::on_draw_gui() {
    // View 1 is used when none was assigned.
    const int view = mi_view.value_or(1);
    draw_through_view(*this, view, [this] { drawAvatar(*this, *this, true); });
}

void obj_avatar_ranking::on_click() {
    const std::string room = world().room_name();
    if (room == "room_cancion" || room == "room_dosjugadores") return;
    core::CoreGlobals& g = core::globals(game());
    // On the tournaments screen the id comes from the player's own record, not from the row.
    const Value& owner = room == "room_torneos" ? g.userData : userData;
    const auto id = whole_id(core::member_of(owner, "id_usuario"));
    // Without a usable id the tap does nothing, and the id requested earlier stays as it was.
    if (!id) return;
    // Stored before the room change is asked for, so the next room finds it in place.
    g.user_id_request_actual = *id;
    world().room_goto("room_estadisticas");
}

void obj_avatar::on_create() {
    // The small face is chosen before the base's create runs, as in the leaderboard kind.
    if (auto spr = sprite_named(game(), "spr_avatar_generico_chico")) sprite_index = *spr;
    obj_parent_boton_interfaz::on_create();
    arriba = true;
    depth = kTopBarAvatarDepth;
    frameSprite = sprite_named(game(), "spr_avatar_recuadro");
    userData = core::globals(game()).userData;
}

// The draw reads two members of the player's record: only they follow it every frame.
void obj_avatar::follow_record() {
    const Value& record = core::globals(game()).userData;
    // If the global record is no longer an object, the local copy is emptied too, and planning
    // then draws nothing.
    if (!record.is_object()) {
        userData = Value();
        return;
    }
    if (!userData.is_object()) userData = Value::object();
    for (const char* key : {"userImage", "is_connected"})
        userData[key] = core::member_of(record, key);
}

// The badge may come after the avatar: it is looked for until found.
void obj_avatar::on_end_step() {
    // The record is refreshed first, then the badge is looked up and linked, and the base's end
    // step comes last with both in place.
    follow_record();
    if (!vinculado && !cualsigo)
        if (auto badge = world().first_named("obj_usuario"))
            cualsigo = badge.as<obj_parent_botones>();
    vincularAvatar(*this, *this);
    obj_parent_boton_interfaz::on_end_step();
}

void obj_avatar::on_draw_gui() {
    drawAvatar(*this, *this, false);
}

}  // namespace lf::ui
