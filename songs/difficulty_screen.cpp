/*
 * Builds room_dificultad and carries the player from choosing a difficulty to the play room.
 * Shortly after the room opens, obj_popup_menu fills in the best scores and selects the current
 * difficulty, and the Play button appears. A click on Play slides the controls away and puts up
 * the loading screen; an installed song then starts after a delay, while for another the pack
 * download is queued. start() checks the installation again, and only then stores the chart path,
 * completes cual and changes room. The choices travel through the duel globals, the play settings
 * and the frame shown by obj_player1.
 */
#include "songs/difficulty_screen.h"

#include <charconv>

// Index of this file
// [SECTION] layout
// [SECTION] the popup
// [SECTION] the Play button
// [SECTION] the room

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/loading_tips.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "songs/chart_loader.h"
#include "songs/play_settings.h"
#include "songs/song_card_preview.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "ui/bar_layout.h"
#include "ui/bars.h"
#include "ui/gate.h"
#include "ui/loading.h"
#include "ui/menu_backdrop.h"
#include "ui/panels.h"
#include "ui/popup_ranking.h"
#include "ui/radio_option.h"
#include "ui/ranking_tab.h"

namespace lf::songs {

// [SECTION] layout -------------------------------------------------------------------------

namespace {

// The popup (340 x 520, hung from its top centre) holds every control of the screen.
constexpr double kPopupX = 180, kPopupY = 140;
// The Y values from here to kRankingTabsY are distances below the popup's top, while the X values
// are room positions. Play, for example, sits at y 140 + 450 = 590.
constexpr double kLabelY = 30, kTitleY = 62, kLengthY = 94;
constexpr double kPreviewX = 310, kPreviewY = 62;
constexpr double kOptionsY = 122;
constexpr double kOptionX[] = {24, 128, 232};
constexpr double kPlayersPanelY = 214, kPlayersPanelScale = 0.36;
constexpr double kPlayersY = 316, kPlayer1X = 100, kPlayer2X = 260;
constexpr double kPlayY = 450;
constexpr double kRankingTabsY = 381;  // between the player options and Play
constexpr double kPopInSeconds = 0.15, kPlayGrowSeconds = 0.3, kSlideSeconds = 0.25;
constexpr int kScoresAlarm = 1, kScoresDelay = 10;
constexpr int kShowAlarm = 1, kShowDelay = 18;  // 0.3 s
constexpr double kTipShare = 0.35;
constexpr int kInk = 0x6A5A5A;

int sprite(Game& game, const char* name) {
    auto s = game.sprites().find(name);
    return s ? *s : -1;
}

void popup_text(Instance& self, const std::string& s, double dy, double scale, int colour,
                int font = 0) {
    // The distance follows the popup's vertical scale, so text moves with the opening panel: at
    // scale 0.5 the title is 31 below the top, not 62. The letters keep their size.
    core::scr_draw_text(self, s,
                        {.x = self.x,
                         .y = self.y + dy * self.image_yscale,
                         .colour = colour,
                         .font = font,
                         .halign = 1,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale,
                         .width = 300});
}

}  // namespace

// [SECTION] the popup ----------------------------------------------------------------------

void obj_popup_menu::on_create() {
    Game& g = game();
    sprite_index = sprite(g, "spr_panel_menu");
    // Taken before the scale is set to 0; it is how far below its final place the popup starts its
    // rise.
    const double height = sprite_height();
    image_yscale = 0;
    core::create_animation(*this, kPopInSeconds, {"y", y + height, y, "image_yscale", 0, 1});
    const SongGlobals& sg = globals(g);
    label = sg.texto_remix_popup;
    title = sg.texto_band;
    // Whole numbers with two digits; a "-" stays as it is.
    auto two = [](const std::string& n) {
        long long v = 0;
        // The whole text must be a number to be padded, so minutes 3 and seconds 7 show as 03:07.
        const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
        return ec == std::errc() && end == n.data() + n.size() ? core::scr_crea_ceros(v) : n;
    };
    length = two(sg.minutos_popup) + ":" + two(sg.segundos_popup);
    // The options come after the popup in the room's instance list, so their scores are filled in
    // from an alarm instead of here.
    alarm[kScoresAlarm] = kScoresDelay;
}

void obj_popup_menu::on_alarm(int index) {
    if (index != kScoresAlarm) return;
    Game& g = game();
    const std::string& cual = play_settings(g).cual;
    core::DuelState& duel = core::globals(g).duel;
    // The default is set before the loop, so that the comparison below has a difficulty to match
    // and select.
    if (duel.dificultad_string.empty()) duel.dificultad_string = "normal";
    world().with<ui::obj_parent_seleccionable>([&](ui::obj_parent_seleccionable& o) {
        // Selectable objects of other groups are passed over, as are options whose difficulty is
        // not text.
        if (o.categoria != ui::kDifficultyGroup || !o.dificultad.is_string()) return;
        const std::string d = o.dificultad.get<std::string>();
        // The key ends in cual plus the difficulty digit, the same text that start() later builds
        // in cual itself. Here cual must still be without its digit.
        const std::string key =
            "canciones_puntaje_max" + cual + std::to_string(core::getDifficultNumberByString(d));
        o.cuanto = core::number_or_zero(core::playerprefs_get(g, key, 0));
        if (d == duel.dificultad_string) o.selectButton();
    });
}

void obj_popup_menu::on_step() {
    const PointerState& p = game().input().pointer(0);
    if (!p.pressed) return;
    World& w = world();
    // After Play the popup slides away, so presses on the loading screen would count as outside it
    // and leave for room_menu while the song is starting.
    if (w.exists<ui::obj_loading>() || w.exists<ui::obj_ranking_popup>()) return;
    // The dimmed top bar still answers here: a press on it is the bar's, not a press outside.
    if (ui::bar_element_at(game(), p.x, p.y)) return;
    if (ui::scr_not_pressed_on_me(*this)) event_user(kCloseScreenEvent);
}

void obj_popup_menu::on_user_event(int index) {
    if (index == kCloseScreenEvent) world().room_goto("room_menu");
}

void obj_popup_menu::on_draw() {
    game().draw_self(*this);
    // The letters do not shrink with the panel, so the three texts would crowd together on one
    // less than half open.
    if (image_yscale < 0.5) return;
    const int violet = core::globals(game()).palette.color_azul_violet;
    popup_text(*this, label, kLabelY, 0.45, kInk);
    popup_text(*this, title, kTitleY, 0.7, violet);
    popup_text(*this, length, kLengthY, 0.45, violet, 2);
}

// [SECTION] the Play button ----------------------------------------------------------------

bool two_players_chosen(World& world) {
    auto one = world.first<ui::obj_player1>();
    // Any frame but 1 means two players; a room without obj_player1 counts as one player.
    return one && one->image_index != 1;
}

void obj_jugar_popup::on_create() {
    sprite_index = sprite(game(), "spr_boton_verde");
    obj_parent_botones::on_create();
    ui::TextParams& t = activeText();
    t._text = core::getTranslate(game(), "jugar", "Play");
    t._colorText = core::globals(game()).palette.color_verde_oscuro;
    t._font = 0;
    t._halign = 1;
    t._valign = 1;
    t._xscale = t._yscale = 0.6;
    // The button stays hidden until kShowAlarm, and on_click tests visible too, so it cannot be
    // pressed before it appears.
    visible = false;
    alarm[kShowAlarm] = kShowDelay;
}

void obj_jugar_popup::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("puede", puede);
}

void obj_jugar_popup::on_draw() {
    if (visible) obj_parent_botones::on_draw();
}

void obj_jugar_popup::slide_out() {
    // Twice the room height is far enough down to take even the tall popup off the screen. The
    // objects are moved and not destroyed, so start() can still read obj_player1.
    const double to = 2 * world().room_height();
    auto slide = [to](Instance& i) {
        core::create_animation(i, kSlideSeconds, {"y", core::undefined, to});
    };
    world().with<obj_popup_menu>(slide);
    world().with<ui::obj_parent_seleccionable>(slide);
    world().with<ui::obj_menujugadores>(slide);
    world().with<obj_vistaprevia>(slide);
    world().with<ui::obj_ranking>(slide);
    slide(*this);
}

void obj_jugar_popup::on_click() {
    if (puede != 1 || !visible) return;
    // Cleared before anything else happens, so a second press during the slide does nothing.
    puede = 0;
    Game& g = game();
    slide_out();
    // A lower depth is drawn in front, so the loading screen and the tip cover the controls.
    world().create<ui::obj_loading>(kCanvasWidth / 2.0, kCanvasHeight / 2.0, depth - 1);
    world().create<core::obj_frases>(kCanvasWidth / 2.0, kCanvasHeight * kTipShare, depth - 1);
    ui::scr_cargar(g, core::getTranslate(g, "iniciando", "Starting game..."));
    if (globals(g).cancion_instalada == 1) {
        // At 60 frames a second, 155 frames keep the loading screen and its tip up for about 2.6
        // seconds.
        alarm[kStartAlarm] = kStartFrames;
        return;
    }
    world().with<obj_vistaprevia>([](obj_vistaprevia& p) {
        // A pack already installed or on its way is not queued again. This path does not set
        // kStartAlarm itself.
        if (p.instalado == 1 || p.descargando == 1) return;
        queue_pack_download(p.game(), p.cual);
        p.descargando = 1;
    });
}

void obj_jugar_popup::start() {
    Game& g = game();
    if (globals(g).cancion_instalada == 0) {
        // Looks again every 30 frames, half a second, for as long as the song is not installed.
        alarm[kStartAlarm] = kWaitFrames;
        return;
    }
    scr_cargar_archivo(g, globals(g).numero_cancion);
    const int digit = core::getDifficultNumberByString(core::globals(g).duel.dificultad_string);
    // The digit is added only past the wait above; otherwise each new look would append another
    // one.
    play_settings(g).cual += std::to_string(digit);
    world().room_goto(two_players_chosen(world()) ? "room_dosjugadores" : "room_cancion");
}

void obj_jugar_popup::on_alarm(int index) {
    if (index == kShowAlarm) {
        visible = true;
        // The button appears at three times its size and shrinks to escalaBoton. Setting the scale
        // here as well keeps it from being drawn once at its old size.
        image_xscale = image_yscale = 3;
        core::create_animation(*this, kPlayGrowSeconds,
                               {"image_xscale", 3, escalaBoton, "image_yscale", 3, escalaBoton});
    } else if (index == kStartAlarm) {
        start();
    } else {
        obj_parent_botones::on_alarm(index);
    }
}

// [SECTION] the room -----------------------------------------------------------------------

void register_difficulty_room(Game& game) {
    // A second call leaves the registered room as it is.
    if (game.rooms().exists("room_dificultad")) return;
    RoomDef room;
    room.name = "room_dificultad";
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    room.instances.push_back(place<obj_popup_menu>(kPopupX, kPopupY));
    room.instances.push_back(place<ui::obj_menujugadores>(kPopupX, kPopupY + kPlayersPanelY));
    room.instances.push_back(place<ui::obj_botoneasy>(kOptionX[0], kPopupY + kOptionsY));
    room.instances.push_back(place<ui::obj_botonnormal>(kOptionX[1], kPopupY + kOptionsY));
    room.instances.push_back(place<ui::obj_botonhard>(kOptionX[2], kPopupY + kOptionsY));
    room.instances.push_back(place<ui::obj_player1>(kPlayer1X, kPopupY + kPlayersY));
    room.instances.push_back(place<ui::obj_player2>(kPlayer2X, kPopupY + kPlayersY));
    room.instances.push_back(place<obj_vistaprevia>(kPreviewX, kPopupY + kPreviewY));
    room.instances.push_back(place<obj_jugar_popup>(kPopupX, kPopupY + kPlayY));
    ui::add_bars(room);
    room.creation_code = [](Game& g) {
        ui::set_menu_backdrop(g);
        World& w = g.world();
        // The room list gives the panel only a position, so its height is scaled here, once the
        // instances exist.
        if (auto panel = w.first<ui::obj_menujugadores>()) panel->image_yscale = kPlayersPanelScale;
        ui::create_ranking_tabs(w, kPopupY + kRankingTabsY, 0);
    };
    game.rooms().add(room);
}

}  // namespace lf::songs
