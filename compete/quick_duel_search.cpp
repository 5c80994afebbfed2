/*
 * Runs the mock opponent search from the button press to the duel screen. botduelo_solo_creation
 * checks stars and connection and creates the panel, whose on_create draws the song, fills the
 * shared DuelState and arms the alarms. Control then moves by alarm: found, start (repeated while
 * the song's pack is missing) and close, whose shrink ends in botduelo_solo_fixture. There
 * go_fixture decides between opening the duel and just removing the panel, so it has to be set
 * before close runs.
 */
#include "compete/quick_duel_search.h"

// Index of this file
// [SECTION] starting a search
// [SECTION] the search panel
// [SECTION] closing and the pack

#include <cstdlib>

#include "compete/bot_opponent.h"
#include "compete/quick_duel_handles.h"
#include "core/analytics.h"
#include "core/audio.h"
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/draw_text.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/sound.h"
#include "core/testing_duel.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "songs/catalogue.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "ui/back_controller.h"
#include "ui/messages.h"
#include "ui/radio_option.h"

namespace lf::compete {

namespace {

// Alarms count frames, so a duration in seconds is multiplied by this: the 4 seconds of
// kStartSeconds become 240 frames.
constexpr double kSecond = 60;
constexpr int kFoundAlarm = 0, kTickAlarm = 1, kStartAlarm = 2;
constexpr double kStartSeconds = 4;
constexpr int kFlashFrames = 59;
constexpr double kPopupY = 334, kCountY = 115, kCountGrowth = 0.01;
constexpr double kShrinkSeconds = 0.25;
constexpr int kGreen = 0x00FF00;
// These alarms belong to the popup and to its Cancel button, not to the panel, and must match the
// numbers those types handle.
constexpr int kPopupCloseAlarm = 1, kButtonFoldAlarm = 9;
// The popup stands between the panel and its overlay, so that the count shows over the popup.
constexpr double kOverlayBehind = 5, kPopupBehind = 2;

core::DuelState& duel(Game& game) {
    return core::globals(game).duel;
}

const char* difficulty_name(int level) {
    return level == 1 ? "easy" : level == 3 ? "hard" : "normal";
}

// Reads the field by name, so the caller need not know the button's type. A missing field gives 0,
// and a fraction is cut: 2.9 becomes 2.
int whole_field(Instance& self, const char* name) {
    return static_cast<int>(self.get_field(name).value_or(0));
}

// The requirement is the box's of the chosen difficulty; its cost when it is on screen.
int requirement_of(World& world, int level) {
    const char* boxes[] = {"obj_aleatorio_cuadro_easy", "obj_aleatorio_cuadro_normal",
                           "obj_aleatorio_cuadro_hard"};
    // Such a level would index outside the three names, so it is returned as its own requirement.
    // A missing box does the same: level 3 without its box requires 3.
    if (level < 1 || level > 3) return level;
    auto* box =
        dynamic_cast<ui::obj_parent_seleccionable*>(world.first_named(boxes[level - 1]).get());
    return box ? box->costo : level;
}

void say(Game& game, const char* key, const Value& def = Value()) {
    core::getTranslate(game, key, def, 1, ui::kShowBox);
}

// The state of song N's pack in the state map; nothing for a built-in song.
std::optional<double> pack_state(Game& game, int song) {
    const Value& map = songs::globals(game).map_canciones;
    const std::string key = "musica" + std::to_string(song);
    // An absent map and an absent key give the same empty answer, which callers take as nothing to
    // download. Song 12 is looked up as "musica12".
    if (!map.is_object() || !map.contains(key)) return std::nullopt;
    return core::number_or_zero(map[key]);
}

}  // namespace

// [SECTION] starting a search ----------------------------------------------------------------

void botduelo_solo_creation(Instance& button) {
    Game& g = button.game();
    core::DuelState& d = duel(g);
    const int level = whole_field(button, "dificultad");
    // Stored ahead of the checks below, so a refused press still leaves its difficulty in the duel
    // state.
    d.dificultad_string = difficulty_name(level);
    d.dificultad_numero = level;
    const int requirement = requirement_of(button.world(), level);
    // The balance is compared and not reduced here; holding exactly the required number of stars
    // is enough.
    if (requirement > core::balance(g, core::Currency::Stars)) {
        say(g, "necesitas_mas_estrellas", requirement);
        return;
    }
    if (!core::scr_os_is_network_connected(g)) {
        say(g, "no_conexion");
        return;
    }
    auto panel = button.world().create<obj_botduelo_solo>(kCanvasWidth / 2, kCanvasHeight / 2,
                                                          kSearchDepth, [&](obj_botduelo_solo& p) {
                                                              p.cantidad = requirement;
                                                              p.dificultad = level;
                                                          });
    // Recorded only when a panel was really created, so a press that yields none leaves the
    // previous figure alone.
    if (panel) d.fixture_cuantos_diamantes = requirement;
}

// [SECTION] the search panel -----------------------------------------------------------------

void obj_botduelo_solo::on_create() {
    // Leaves before the alarms, the song and the duel globals are touched, so a running search
    // keeps its own.
    if (singleton()) return;
    Game& g = game();
    oscuro = ui::scr_oscurecer(*this);
    if (oscuro) oscuro->depth = depth + kOverlayBehind;
    menuNubes = world().create<ui::obj_creanubes>(kCanvasWidth / 2, kPopupY, depth + kPopupBehind);
    if (menuNubes)
        menuNubes->setConfig(ref(), false, true, "busca_contrinc", "buscando_oponentes_online");
    // The wait is drawn once in whole seconds: a 7 arms the found alarm for 420 frames.
    encontrarOponenteEn = static_cast<int>(g.rng().irandom(4, 10));
    alarm[kFoundAlarm] = encontrarOponenteEn * kSecond;
    alarm[kTickAlarm] = kSecond;
    // The order matters: set_duel_globals and checkAndDownloadSong both read the drawn song, and
    // before this line it is still 0.
    song = draw_quick_duel_song(g);
    set_duel_globals();
    checkAndDownloadSong(*this, song);
    if (auto back = ui::back_state(g).back) back->buscando = 1;
    core::scr_analytics_event(g, "bsolo_creado");
}

int draw_quick_duel_song(Game& game) {
    // The random draw is made even when bot_duel_song imposes a song, so the generator advances
    // equally in both cases.
    const int song = static_cast<int>(game.rng().irandom(0, songs::cantidad_canciones(game)));
    return core::bot_duel_song(game).value_or(song);
}

// Resets what an earlier duel left in the shared state. The song list and the confrontation list
// hold one element each, in step with fixture_cuantas_canciones being 1; top_puntajes is looked up
// for the same song.
void obj_botduelo_solo::set_duel_globals() {
    Game& g = game();
    core::DuelState& d = duel(g);
    d.fixture_finalizado = 0;
    d.fixture_cuantas_canciones = 1;
    d.fixture_canciones_terminadas = 0;
    d.fixture_cancion_nro = Value::array({song});
    d.fixture_amigo_nombre = draw_opponent_handle(g);
    d.fixture_confrontation_id = Value::array({kQuickDuelConfrontation});
    d.fixture_puntaje_canciones_enemigo = d.fixture_puntaje_canciones_yo = 0;
    d.fixture_score_enemigo = d.fixture_score_yo = 0;
    d.instaplay = 1;
    quick_duel_globals(g).top_puntajes = botduelo_get_puntajes(g, song);
}

// Exposes ya_instalado by name, because checkAndDownloadSong knows its caller just as an Instance
// and writes the flag through set_field.
void obj_botduelo_solo::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("ya_instalado", ya_instalado);
}

void obj_botduelo_solo::on_step() {
    textScale += kCountGrowth;
    // The counter drops before its parity is tested: from 59 the first step sees 58 and paints
    // green, the next sees 57 and paints white, and the last sees 0 and paints green. The step
    // after that restores white.
    if (animacion > 0) {
        --animacion;
        textColor = animacion % 2 == 0 ? kGreen : kWhite;
    } else {
        textColor = kWhite;
    }
}

void obj_botduelo_solo::on_alarm(int index) {
    switch (index) {
        case kTickAlarm:
            ++contador;
            // The count swells by 0.01 a step, so it goes from 1.25 to about 1.85 in a second and
            // snaps back as the figure changes.
            textScale = textScaleInit;
            alarm[kTickAlarm] = kSecond;
            break;
        case kFoundAlarm:
            oponenteEncontrado();
            break;
        case kStartAlarm:
            try_start();
            break;
        case kSearchCloseAlarm:
            close();
            break;
        default:
            break;
    }
}

void obj_botduelo_solo::on_user_event(int index) {
    if (index == kSearchCancelEvent) cancelarBusqueda();
}

void obj_botduelo_solo::oponenteEncontrado() {
    Game& g = game();
    const double volume = core::globals(g).volumen;
    animacion = kFlashFrames;
    core::scr_play_sound(g, "sound_intro4", false, volume);
    const bool first = g.rng().irandom(0, 1) == 0;
    core::scr_play_sound(g, first ? "musica_break_fixture_1" : "musica_break_fixture_2", false,
                         volume);
    if (auto popup = menuNubes) {
        popup->texto_1 = core::getTranslate(g, "oponent_encontr");
        popup->texto_2 = core::getTranslate(g, "starting_match");
        popup->tieneBotonCancela = false;
        // Several No buttons may exist, so just those managed by this popup are folded.
        for (const auto& b : world().every<ui::obj_boton_no>())
            if (b->cualGestiono == popup) b->alarm[kButtonFoldAlarm] = 1;
    }
    // The tick alarm is left running, so the count goes on while the match is being started.
    alarm[kStartAlarm] = kStartSeconds * kSecond;
}

// Cancel is the popup's; once found the popup has no Cancel left, so this runs only before.
void obj_botduelo_solo::cancelarBusqueda() {
    if (closing) return;
    // Setting -1 disarms an alarm; otherwise a pending find or start could still fire before the
    // close. go_fixture stays false, so the panel goes without a change of room.
    alarm[kFoundAlarm] = alarm[kStartAlarm] = alarm[kTickAlarm] = -1;
    alarm[kSearchCloseAlarm] = 1;
}

void obj_botduelo_solo::on_draw_gui() {
    // The figure falls from 60, and abs keeps it from turning negative when a pack is slow: after
    // 74 seconds it shows 14, counting up again.
    const std::string count = std::to_string(std::abs(tiempoParaJugar - contador));
    const double scale = textScale * image_xscale;
    core::scr_draw_text(*this, count,
                        {.x = kCanvasWidth / 2,
                         .y = kCountY,
                         .colour = textColor,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale});
}

// [SECTION] closing and the pack -------------------------------------------------------------

// A pack song starts once installed; one that neither installs nor fails in time ends the
// search, since after "found" the player has no Cancel and Back does nothing.
void obj_botduelo_solo::try_start() {
    // Runs again every second while the pack is missing, reading its state afresh each time.
    // waited goes from 0 to 60, so the error comes 60 seconds after the first attempt. A song with
    // no entry in the map starts at once.
    Game& g = game();
    const auto state = pack_state(g, song);
    if (!state || *state != songs::kNotInstalled) {
        go_fixture = true;
        alarm[kSearchCloseAlarm] = 1;
        return;
    }
    if (waited >= kPackWaitSeconds) {
        say(g, "err_descarg_canc_c",
            "There was an error downloading the song, try again in a few seconds");
        alarm[kSearchCloseAlarm] = 1;
        return;
    }
    if (auto popup = menuNubes) popup->texto_2 = core::getTranslate(g, "esperand_canc");
    ++waited;
    alarm[kStartAlarm] = kSecond;
}

void obj_botduelo_solo::close() {
    // The close alarm can be set from more than one place; the flag keeps a second run from
    // starting another shrink and a second room change.
    if (closing) return;
    closing = true;
    alarm[kFoundAlarm] = alarm[kStartAlarm] = alarm[kTickAlarm] = -1;
    core::create_animation(*this, kShrinkSeconds,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "onComplete", core::TweenScript(botduelo_solo_fixture)});
    ui::scr_oscuro_cerrar(*this, true);
    // Going to the duel screen removes the popup; staying here, it closes with the panel.
    if (auto popup = menuNubes; popup && !go_fixture && popup->tween_borro == 0)
        popup->alarm[kPopupCloseAlarm] = 1;
}

void botduelo_solo_fixture(Instance& panel) {
    Game& g = panel.game();
    // The hook receives a plain Instance, so the cast recovers the panel's decision; without
    // go_fixture the panel is simply destroyed.
    const auto* search = dynamic_cast<obj_botduelo_solo*>(&panel);
    if (search && search->go_fixture) {
        core::detenerMusicaGameplay(g);
        core::scr_analytics_event(g, "bsolo_gofixture");
        panel.world().room_goto("room_fixture");
    }
    panel.destroy();
}

void checkAndDownloadSong(Instance& caller, int song) {
    Game& g = caller.game();
    songs::scr_cargar_datos_cancion(g, song);  // a song the catalogue lacks marks it stale
    const auto state = pack_state(g, song);
    // No state means there is no pack to fetch. It also proves that the map is an object, which
    // the lookups below rely on.
    if (!state) return;
    auto back = ui::back_state(g).back;
    if (*state == songs::kNotInstalled) {
        // Without a back controller, an updated song list or a descriptor, nothing is queued; the
        // panel's try_start then waits for the state to change or runs out of time.
        if (!back || back->canciones_actualizadas == 0) return;
        const Value& map = songs::globals(g).map_canciones;
        const std::string key = "musica" + std::to_string(song) + "_descriptor";
        if (!map.contains(key) || !map[key].is_object()) return;
        back->lista_canciones.push_back(map[key]);
        // The event is raised only while no download is running; otherwise the descriptor just
        // joins the list.
        if (back->descargando == 0) back->event_user(ui::kQueueEvent);
    } else if (*state == songs::kInstalled || *state == songs::kOutdated) {
        caller.set_field("ya_instalado", 1);
    }
}

}  // namespace lf::compete
