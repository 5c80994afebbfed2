/*
 * Carries a request for a song's pack to the download queue and writes what comes back into the
 * instances that show the song. scr_descargar_cancion marks the previews and queues the pack; the
 * hook set by register_pack_queue starts a download with the three callbacks. These work out the
 * song from the descriptor's name and look up its instances by `cual` at that moment, so they keep
 * no pointers to whoever asked. The two final callbacks also mark the queue idle and release a
 * loader hold, which the progress callback must not do.
 */
#include "songs/pack_queue.h"

// Index of this file
// [SECTION] who shows a song
// [SECTION] asking for a pack
// [SECTION] the queue's callbacks

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/audio.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/catalogue.h"
#include "songs/chart_loader.h"
#include "songs/dlc.h"
#include "songs/dlc_download.h"
#include "songs/song_card.h"
#include "songs/song_card_preview.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "ui/back_controller.h"
#include "ui/loading.h"
#include "ui/messages.h"

namespace lf::songs {

namespace {

constexpr int kLastFrame = 24, kStartedFrame = 3;
// Alarm slots of obj_jugar_popup and obj_botduelo_solo, which are reached here by object name
// only, so these numbers must match the alarms those objects handle.
constexpr int kPlayStartAlarm = 0, kDuelSearchCloseAlarm = 9;

PackQueueState& queue_state(Game& game) {
    return game.state<PackQueueState>();
}

// A missing name, or one that is not text, becomes "", so the callers can go on without a check of
// their own.
std::string pack_name_of(const Value& descriptor) {
    const Value name = core::member_of(descriptor, "name");
    return name.is_string() ? name.get<std::string>() : "";
}

std::optional<int> song_of(const Value& descriptor) {
    return song_number_of_name(pack_name_of(descriptor));
}

// [SECTION] who shows a song ----------------------------------------------------------------

// Every instance of the object called `name` that shows song N (its `cual`).
void each_named(Game& game, const std::string& name, int song,
                const std::function<void(Instance&)>& body) {
    for (const Ref<Instance>& r : game.world().every<Instance>()) {
        // The handle is checked on each turn because a body may destroy instances, as
        // show_installed does with the download buttons.
        Instance* inst = r.get();
        if (!inst || inst->object_name() != name) continue;
        // An instance without a `cual` field reads as -1 and so matches no real song number.
        if (inst->get_field("cual").value_or(-1) == song) body(*inst);
    }
}

void each_card(Game& game, int song, const std::function<void(song_card_base&)>& body) {
    game.world().with<song_card_base>([&](song_card_base& card) {
        if (card.cual == song) body(card);
    });
}

void each_preview(Game& game, int song, const std::function<void(obj_vistaprevia&)>& body) {
    game.world().with<obj_vistaprevia>([&](obj_vistaprevia& p) {
        if (p.cual == song) body(p);
    });
}

bool in_room(Game& game, const char* room) {
    return game.world().room_name() == room;
}

// A loader hold the pack's requester opened is released with its outcome.
void release_hold(Game& game, const std::string& name) {
    auto& holders = queue_state(game).holders;
    auto it = holders.find(name);
    if (it == holders.end()) return;
    // Erasing through the iterator removes a single entry. Erasing by name would drop all holds of
    // that pack while scr_descargar runs just once.
    holders.erase(it);
    ui::scr_descargar(game);
}

void queue_idle_and_next(Game& game, bool start_next) {
    auto back = ui::back_state(game).back;
    if (!back) return;
    // The busy flag is cleared before the event, so the queue event finds the queue idle. After an
    // error the flag is cleared but no next pack is started from here.
    back->descargando = 0;
    if (start_next) back->event_user(ui::kQueueEvent);
}

}  // namespace

// [SECTION] asking for a pack ---------------------------------------------------------------

void scr_descargar_cancion(Game& game, int song, bool hold_taken) {
    const SongData d = song_data(game, song);
    auto back = ui::back_state(game).back;
    if (!back || d.instalado != kNotInstalled) {
        // Each path that queues nothing has to give back the caller's hold itself, because no
        // outcome will arrive to do it.
        if (hold_taken) ui::scr_descargar(game);
        return;
    }
    bool running = false;
    // Whether a download runs must be known before the second pass writes `descargando`; in a
    // single pass, previews visited before the running one would be marked as well.
    each_preview(game, song, [&](obj_vistaprevia& p) { running = running || p.descargando == 1; });
    each_preview(game, song, [&](obj_vistaprevia& p) {
        p.instalado = 0;
        if (!running) p.descargando = 1;
    });
    if (running) {
        if (in_room(game, "room_dificultad")) globals(game).cancion_instalada = 0;
        core::print(game, 0, "Ya se estaba descargando");
        if (hold_taken) ui::scr_descargar(game);
        return;
    }
    // The hold is filed under the descriptor's name, the same key release_hold reads from the
    // descriptor passed to the callback. It is entered before queueing, so that it is already
    // there whenever an outcome comes.
    if (hold_taken) queue_state(game).holders.insert(pack_name_of(d.descriptor));
    queue_pack_download(game, song);
}

// [SECTION] the queue's callbacks -----------------------------------------------------------

namespace {

void show_installed(Game& game, int song, const SongMusic& audio) {
    each_card(game, song, [&](song_card_base& card) {
        card.set_field("instalado", 1);
        card.descargando = 0;
        // A card that already has a play button keeps it, and a song still locked gets none.
        // Without an `ordenamiento` field the song number serves as the position for the unlock
        // test.
        if (!card.botonplay &&
            song_unlocked(game, song,
                          static_cast<int>(card.get_field("ordenamiento").value_or(song))))
            card.botonplay = card.make_play_button();
    });
    each_preview(game, song, [&](obj_vistaprevia& p) {
        p.cualreproducir = audio;
        p.image_index = kPreviewIdle;
        p.instalado = 1;
        p.descargando = 0;
        // A play attempt made while the pack was missing is served now. The flag is cleared first
        // so that it is served once, and cualreproducir already holds the new audio.
        if (p.intentando_reproducir == 1) {
            p.intentando_reproducir = 0;
            core::reproducirVistaPrevia(p, audio.name, true);
        }
    });
    // Its download buttons have done their work.
    each_named(game, "obj_descargar_cancion", song, [](Instance& b) { b.destroy(); });
    if (in_room(game, "room_dificultad")) globals(game).cancion_instalada = 1;
    // A waiting Play is resumed only if the loader is up and the selected song is the one just
    // installed; another pack finishing must not start it.
    const bool play_waits = game.world().exists<ui::obj_loading>() &&
                            whole_song_number(globals(game).numero_cancion) == song;
    if (auto play = game.world().first_named("obj_jugar_popup"); play && play_waits)
        play->alarm[kPlayStartAlarm] = 1;
}

}  // namespace

void scr_callback_dlc_download_ok(Instance& self, const Value& descriptor) {
    Game& game = self.game();
    const auto song = song_of(descriptor);
    if (song) {
        // Song 12 is recorded under two keys, "musica12" for the install state and
        // "musica12_descriptor" for the descriptor.
        const std::string key = "musica" + std::to_string(*song);
        globals(game).map_canciones[key] = kInstalled;
        globals(game).map_canciones[key + "_descriptor"] = descriptor;
        const Value music = dlc_find_files(game, descriptor, "*.ogg");
        if (music.is_array() && music[0].is_string())
            show_installed(game, *song, SongMusic::file(music[0].get<std::string>()));
    }
    // These two calls stand outside the song test, so a descriptor whose name gives no song still
    // frees the queue and its hold.
    queue_idle_and_next(game, true);
    release_hold(game, pack_name_of(descriptor));
}

void scr_callback_dlc_download_err(Instance& self, const Value& descriptor, int code,
                                   const std::string& title, const std::string& detail) {
    Game& game = self.game();
    core::print(game, 0, "ERROR: | " + std::to_string(code) + " | " + title + " | " + detail);
    // The queue and the hold are freed before the song is worked out, so an unusable name cannot
    // leave them blocked.
    queue_idle_and_next(game, false);
    release_hold(game, pack_name_of(descriptor));
    if (const auto song = song_of(descriptor)) {
        each_preview(game, *song, [](obj_vistaprevia& p) {
            p.instalado = 0;
            p.descargando = 0;
            p.image_index = kPreviewIdle;
        });
        each_named(game, "obj_descargar_cancion", *song, [](Instance& b) {
            b.set_field("descargando", 0);
            // Frame 0 is the idle button, so the song can be asked for again.
            b.image_index = 0;
        });
        each_card(game, *song, [](song_card_base& card) { card.descargando = 0; });
    }
    if (in_room(game, "room_dificultad")) globals(game).cancion_instalada = 0;
    if (auto search = game.world().first_named("obj_botduelo_solo"))
        search->alarm[kDuelSearchCloseAlarm] = 1;
    auto back = ui::back_state(game).back;
    // With the loader up the player is sent to the difficulty room and error_canciones carries the
    // failure there; otherwise a message box appears over the current screen.
    if (game.world().exists<ui::obj_loading>() && back) {
        back->error_canciones = true;
        game.world().room_goto("room_dificultad");
    } else {
        core::getTranslate(game, "err_descarg_canc_c",
                           "There was an error downloading the song, try again in a few seconds", 1,
                           ui::kShowBox);
    }
}

std::optional<int> download_percent(const Value& total, const Value& downloaded) {
    const double t = core::number_or_zero(total), d = core::number_or_zero(downloaded);
    // Written as !(t > 0) so that NaN is refused along with zero and negative totals. Infinite
    // values are refused too, as the cast to int below needs a finite number.
    if (!(t > 0) || !std::isfinite(t) || !std::isfinite(d)) return std::nullopt;
    // 50 of 200 gives 25, and 300 of 200 is held at 100.
    return static_cast<int>(std::clamp(std::round(d / t * 100), 0.0, 100.0));
}

std::optional<int> download_frame(const Value& total, const Value& downloaded) {
    const auto percent = download_percent(total, downloaded);
    if (!percent) return std::nullopt;
    // 50 % gives 12.5, rounded to 13, so frame 12; 100 % gives 25 and frame 24.
    if (*percent <= 1) return kStartedFrame;
    // Frame 0 is the idle button: a download under way never shows it (2 % would give 0).
    return std::clamp(static_cast<int>(std::round(*percent / 4.0)) - 1, 1, kLastFrame);
}

void scr_callback_dlc_download_progress(Instance& self, const Value& descriptor, const Value& total,
                                        const Value& downloaded) {
    Game& game = self.game();
    const auto song = song_of(descriptor);
    if (!song || in_room(game, "room_torneos")) return;
    const auto frame = download_frame(total, downloaded);
    const auto percent = download_percent(total, downloaded);
    each_card(game, *song, [](song_card_base& card) { card.descargando = 1; });
    each_named(game, "obj_descargar_cancion", *song, [&](Instance& b) {
        b.set_field("descargando", 1);
        // With an unknown total the button gets -1 as its percent and keeps the frame it had.
        b.set_field("porcentaje", percent ? *percent : -1);
        if (frame) b.image_index = *frame;
    });
    each_preview(game, *song, [](obj_vistaprevia& p) {
        p.descargando = 1;
        p.instalado = 0;
    });
}

void register_pack_queue(Game& game) {
    ui::back_state(game).hooks.dlc_download = [](ui::obj_back& back, const Value& queued) {
        // The store's descriptor as it stands now: a pack installed since it was queued
        // finishes at once.
        const Value current = dlc_get_descriptor(back.game(), pack_name_of(queued));
        // The queued descriptor is the fallback when the store no longer returns an object for
        // that name.
        dlc_download(back, current.is_object() ? current : queued, scr_callback_dlc_download_ok,
                     scr_callback_dlc_download_err, scr_callback_dlc_download_progress);
    };
}

}  // namespace lf::songs
