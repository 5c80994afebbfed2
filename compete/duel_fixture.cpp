/*
 * Drives the room on both sides of a duel's song through a controller whose alarms each arm the
 * next step. Set-up fills the shared duel state from the challenge record and builds the card,
 * then the count of finished songs picks the path: break and song room, or the readings that end
 * in a result. The duel state and the play globals carry the duel across the room change, so the
 * same set-up serves before and after the song. In a duel with a player, readings and the counter
 * work together: a reading posts, waits or decides, and the counter's end forces the last one. A
 * duel with the computer rival skips the server and is settled by the counter object.
 */
#include "compete/duel_fixture.h"

#include <cmath>

#include "compete/bot_opponent.h"
#include "compete/duel_pack_wait.h"
#include "compete/duel_pending.h"
#include "compete/duel_result.h"
#include "core/analytics.h"
#include "core/audio.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/root/platform.h"
#include "social/czoapi_challenge.h"
#include "social/czoapi_user.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "songs/chart_loader.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "ui/loading.h"
#include "ui/menu_backdrop.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace lf::compete {

namespace {

// Alarm delays are counted in steps, 60 to the second, so kSecond / 2 is 30 steps.
constexpr double kSecond = 60;
// Slots of the controller's alarms. obj_esperando also sets the read and result slots from
// outside, so the numbers belong to both classes.
constexpr int kSetUpAlarm = 0, kToSongAlarm = 1, kNextAlarm = 2, kResultAlarm = 4, kLostAlarm = 5,
              kReadAlarm = 6, kBreakAlarm = 7, kToOnlineAlarm = 8;
// played() takes 0 and 1 for "no score yet", so a posted score has to start at 2 to count as a
// played song.
constexpr int kLeastScore = 2;  // a played song never posts less
constexpr int kPostFailedFrames = 12;
// next_step sets the settings slot by its bare number, alarm[1], so the two have to change
// together.
constexpr int kTitleAlarm = 0, kSettingsAlarm = 1;  // the card's

core::DuelState& duel(Game& game) {
    return core::globals(game).duel;
}

double volume(Game& game) {
    return core::globals(game).volumen;
}

// A missing or non-numeric member counts as 0, which played() then reads as a score not posted
// yet.
double number_in(const Value& map, const std::string& key) {
    const Value v = core::member_of(map, key);
    return v.is_number() ? v.get<double>() : 0;
}

bool played(double score) {
    return score != 0 && score != 1;
}

// The difficulty of a challenge record: 1 easy, 2 normal, 3 hard; anything else normal.
int difficulty_of(Game& game, const Value& record) {
    const Value d = core::member_of(record, "_dificultad");
    const double n = d.is_number() ? d.get<double>() : 0;
    // The cast is exact because nothing but 1, 2 and 3 gets here; 2.5, 0 or a text falls through
    // to normal with a log line.
    if (n == 1 || n == 2 || n == 3) return static_cast<int>(n);
    core::print(game, 2, "The challenge's difficulty is not 1 to 3; normal is played");
    return 2;
}

const char* difficulty_text(int n) {
    return n == 1 ? "easy" : n == 3 ? "hard" : "normal";
}

// Takes a number or a text of plain digits. Nine digits at most keep std::stoi within an int, so
// "12" gives 12, while "-3", "4.5" and "1234567890" give 0.
int whole(const Value& v) {
    if (v.is_number()) return core::int_or_zero(v);
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (!s.empty() && s.size() < 10 && s.find_first_not_of("0123456789") == std::string::npos)
            return std::stoi(s);
    }
    return 0;
}

// The duel's globals from the current challenge record; false when there is none.
bool take_challenge(Game& game) {
    // This runs before the song and again after it, so the count of finished songs is left alone
    // here; next_step needs it to tell the two visits apart.
    const Value& record = social::social_tables(game).desafioStruct;
    if (!record.is_object()) return false;
    core::DuelState& d = duel(game);
    // A challenger whose popup was closed comes in by the acceptance alone; the duel is on.
    d.multiplayer = 1;
    const int level = difficulty_of(game, record);
    d.fixture_amigo_nombre = core::member_of(record, "_adversarioUsername");
    d.fixture_id_enemigo = core::member_of(record, "_adversarioId");
    d.dificultad_numero = level;
    d.dificultad_string = difficulty_text(level);
    d.fixture_cuantos_diamantes = whole(core::member_of(record, "_diamantes"));
    // A challenge holds one song, so the confrontation and song lists below get one element each
    // and the other methods read index 0.
    d.fixture_cuantas_canciones = 1;
    d.fixture_confrontation_id = Value::array({core::member_of(record, "_confrontationId")});
    d.fixture_cancion_nro = Value::array({core::member_of(record, "_songNumber")});
    d.fixture_puntaje_canciones_yo = d.fixture_puntaje_canciones_enemigo = 0;
    d.fixture_score_yo = 0;
    d.desafioId = core::member_of(record, "_id");
    return true;
}

// Gives 0 when the list is missing or empty, or when its first entry is no usable number.
int first_song(Game& game) {
    const Value& songs = duel(game).fixture_cancion_nro;
    return songs.is_array() && !songs.empty() ? whole(songs[0]) : 0;
}

void home_button(World& w) {
    w.create<obj_volver_inicio_fixture>(kCanvasWidth / 2, kCanvasHeight * 0.9, -100);
}

std::string text_of(Game& game, const char* key) {
    return core::getTranslate(game, key);
}

void label(Instance& self, const std::string& text, double x, double y, double scale,
           int colour = kWhite) {
    core::scr_draw_text(self, text,
                        {.x = x,
                         .y = y,
                         .colour = colour,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale,
                         .alpha = 1.0,
                         .width = 330});
}

}  // namespace

// [SECTION] the controller --------------------------------------------------------------------

void obj_crea_botones_fixture::on_create() {
    // Music that is already playing goes on instead of being started a second time over itself.
    Game& g = game();
    if (!core::sound_asset_playing(g, "musica_fixture"))
        core::scr_play_sound(g, "musica_fixture", true, volume(g));
    alarm[kSetUpAlarm] = kSecond / 2;
}

void obj_crea_botones_fixture::on_alarm(int index) {
    switch (index) {
        case kSetUpAlarm:
            set_up();
            break;
        case kNextAlarm:
            next_step();
            break;
        case kBreakAlarm:
            start_break();
            break;
        case kToSongAlarm:
            to_song();
            break;
        case kReadAlarm:
            wait_and_read();
            break;
        case kResultAlarm:
            result_step();
            break;
        case kLostAlarm:
            lost_by_time();
            break;
        case kToOnlineAlarm:
            world().room_goto("room_online");
            break;
        default:
            break;
    }
}

// A sync sets the fixture up again only for a challenge the player sent that the rival has
// accepted, so that the challenger's song never starts before the rival's.
bool obj_crea_botones_fixture::sync_may_set_up() const {
    const Value& record = social::social_tables(game()).desafioStruct;
    return core::member_of(record, "_sent") == true &&
           core::member_of(record, "_status") == "ACCEPTED";
}

// Called through the hook set in register_fixture_room. The message box gets three seconds on
// screen before the room changes.
void obj_crea_botones_fixture::request_failed() {
    Game& g = game();
    ui::scr_mensaje(g,
                    core::getTranslate(g, "err_prob_internet_b",
                                       "There is a problem with your internet, you will lose "
                                       "for this reason."),
                    ui::kShowBox);
    alarm[kToOnlineAlarm] = kSecond * 3;
}

void obj_crea_botones_fixture::set_up() {
    Game& g = game();
    // Once the duel is settled, a late set-up must not build a new card or start the steps again.
    if (decided) return;
    core::DuelState& d = duel(g);
    // The first set-up passes in any case; later ones come from a sync and have to meet
    // sync_may_set_up, or they would restart the break of a duel under way.
    if (set_up_once && !sync_may_set_up()) {
        d.desafioId = duel_id;  // the sync named its newest challenge; this duel goes on
        return;
    }
    // A quick duel has no challenge record to read here; its globals are used as they stand.
    if (!d.instaplay) {
        if (!take_challenge(g)) {
            ui::scr_mensaje(g, text_of(g, "desafio_cancelado"));
            world().room_goto("room_inicio");
            return;
        }
        // Queued this early, the pack has the card and the break to arrive in: 0.2 + 3 + 4 seconds
        // pass before to_song first asks for it.
        songs::queue_pack_download(g, first_song(g));
    }
    set_up_once = true;
    // Kept apart from the shared state so that a refused sync can put this duel's id back.
    duel_id = d.desafioId;
    terminadas = d.fixture_canciones_terminadas;
    cantidad = d.fixture_cuantas_canciones;
    // A repeated set-up replaces the card; without this two cards would be drawn over each other.
    if (auto old = fixtureCancion) old->destroy();
    const int song = first_song(g);
    // The card loads its data from cual_cancion in on_create, so the number goes in through the
    // initialiser and not on the returned card.
    fixtureCancion = world().create<obj_fixture_cancion>(
        kCanvasWidth / 2, y, depth - 1,
        [&](obj_fixture_cancion& card) { card.cual_cancion = song; });
    alarm[kNextAlarm] = kSecond * 0.2;
}

void obj_crea_botones_fixture::next_step() {
    Game& g = game();
    // With one song to play, 0 < 1 leads to the break and the song; on the return 1 < 1 fails and
    // the readings start.
    if (terminadas < cantidad) {
        if (auto card = fixtureCancion) card->alarm[1] = 1;
        // Song number and difficulty are joined without a separator: song 12 on hard (3) gives
        // "cancion123".
        songs::play_settings(g).cual =
            "cancion" + std::to_string(first_song(g)) + std::to_string(duel(g).dificultad_numero);
        alarm[kBreakAlarm] = kSecond * 3;
    } else {
        alarm[kReadAlarm] = kSecond * 3;
    }
}

void obj_crea_botones_fixture::start_break() {
    Game& g = game();
    core::scr_play_sound(g, "sound_introseva", false, volume(g));
    // The break track takes the place of the fixture music, so when that music is not playing no
    // break track starts either.
    if (core::sound_asset_playing(g, "musica_fixture")) {
        Audio& audio = g.platform().audio();
        if (auto asset = audio.find_asset("musica_fixture")) audio.stop_all(*asset);
        const bool first = g.rng().irandom(0, 1) == 0;
        core::scr_play_sound(g, first ? "musica_break_fixture_1" : "musica_break_fixture_2", false,
                             volume(g));
    }
    alarm[kToSongAlarm] = kSecond * 4;
}

// A pack still on its way holds the song back, a second at a time, with the loader up; the
// download's own time-out bounds the wait.
void obj_crea_botones_fixture::to_song() {
    Game& g = game();
    const PackWait pack = duel_pack_state(g, first_song(g));
    if (pack == PackWait::OnItsWay) {
        // This step comes back every second while the pack loads, so the flag puts the loader up
        // once, to match the single release below.
        if (!waiting_pack) ui::scr_cargar(g, text_of(g, "esperand_canc"));
        waiting_pack = true;
        alarm[kToSongAlarm] = kSecond;
        return;
    }
    // Released before the outcome is looked at, so that neither the failure nor the song room is
    // left with the loader up.
    if (waiting_pack) ui::scr_descargar(g);
    waiting_pack = false;
    if (pack == PackWait::Failed) {
        pack_failed();
        return;
    }
    // The play settings may have been made before the pack had its chart and music.
    if (auto card = fixtureCancion) card->on_alarm(kSettingsAlarm);
    if (duel(g).instaplay) core::scr_analytics_event(g, "duelo_b_iniciado");
    world().room_goto("room_cancion");
}

// Said once, by the queue or here, then off to the online screen.
void obj_crea_botones_fixture::pack_failed() {
    Game& g = game();
    const std::string text =
        core::getTranslate(g, "err_descarg_canc_c",
                           "There was an error downloading the song, try again in a few seconds");
    // The queue's own message is recognised by its text alone; a box with different wording would
    // not stop the second one.
    bool said = false;
    world().with<ui::obj_scr_mensaje>([&](ui::obj_scr_mensaje& box) { said |= box.txt == text; });
    if (!said) ui::scr_mensaje(g, text, ui::kShowBox);
    alarm[kToOnlineAlarm] = kSecond * 3;
}

void obj_crea_botones_fixture::wait_and_read() {
    if (decided) return;
    // The readings repeat, but the counter must be created once, or each reading would start the
    // 45 seconds afresh.
    if (!world().exists<obj_esperando>())
        world().create<obj_esperando>(kCanvasWidth / 2, kCanvasHeight * 0.2, depth - 1);
    // No reading is armed after this: the counter's quick-result alarm ends such a duel.
    if (duel(game()).instaplay) {
        botduelo_gen_puntaje(game());  // the computer rival never posts a score
        return;
    }
    social::czoapi_user_get_private_data(*this, scr_callback_user_get_private_data_fixture,
                                         social::scr_callback_error);
}

// True while the count still runs and the rival has no score. At zero it turns false even without
// a score, which is what lets the last reading decide.
bool obj_crea_botones_fixture::waiting() const {
    auto counter = world().first<obj_esperando>();
    return counter && counter->contando > 0 && !played(duel(game()).fixture_score_enemigo);
}

void obj_crea_botones_fixture::read_duel(const Value& reply) {
    Game& g = game();
    // A reply can arrive after the room was left, after a loss by time was found (listo is 1) or
    // after the verdict; each of these makes it void.
    if (world().room_name() != "room_fixture" || listo == 1 || decided) return;
    core::DuelState& d = duel(g);
    const Value user = core::member_of(reply, "user");
    const Value challenges = core::member_of(user, "challenges");
    // Both times in the loss check come from the server's reply, so the device's clock plays no
    // part.
    const double now = number_in(reply, "actual_date");
    const auto me = social::own_id(g);
    if (challenges.is_array()) {
        for (const Value& c : challenges) {
            if (!c.is_object() || core::member_of(c, "id") != d.desafioId) continue;
            const Value sender_id = core::member_of(core::member_of(c, "sender"), "id");
            // The record names its scores by role, so the player's side has to be known before
            // either sum is taken.
            const bool sender = me && sender_id.is_number() && sender_id.get<double>() == *me;
            const std::string mine = sender ? "sender_score" : "recipient_score";
            const std::string theirs = sender ? "recipient_score" : "sender_score";
            double own_sum = 0, their_sum = 0;
            const Value list = core::member_of(c, "confrontations");
            if (!list.is_array()) continue;
            for (const Value& f : list) {
                own_sum += number_in(f, mine);
                their_sum += number_in(f, theirs);
                // Once set, this stays set for the later readings, so a reply that does not show
                // the own score yet cannot cause a second post.
                if (ya_envie != 1) ya_envie = played(own_sum) ? 1 : 0;
                if (played(their_sum))
                    perdi = now - number_in(f, "updated_at") >= kLostByTimeSeconds ? 1 : 0;
            }
            // waiting() and result_step read the rival's score from here, not from the reply.
            d.fixture_score_enemigo = core::int_or_zero(their_sum);
        }
    }
    // The server has the score now, so the copy kept for the online screen is dropped and not sent
    // again.
    if (ya_envie == 1) clear_pending_score(g, d.desafioId, d.fixture_confrontation_id[0]);
    auto counter = world().first<obj_esperando>();
    // The order matters: a loss by time comes before posting, and posting comes before waiting.
    // The rival's score last updated at 1000 and a reply dated 1043 make 43 seconds, a loss; 1042
    // does not.
    if (perdi == 1) {
        alarm[kLostAlarm] = 1;
        listo = 1;
        ui::scr_descargar(g);
    } else if (ya_envie == 0) {
        // The loader goes up for the post and comes down in score_posted or on the error path.
        ui::scr_cargar(g, text_of(g, "envi_punt_aguarde"));
        // Taken by reference, so the raise changes the stored score itself: a 0 becomes 2 in the
        // post, in the pending copy and in the result alike.
        int& score = songs::play_globals(g).puntaje;
        if (score < kLeastScore) score = kLeastScore;
        social::czoapi_confrontation_send_score(*this, d.fixture_confrontation_id[0], score,
                                                scr_callback_scores_ok, score_not_taken);
    } else if (waiting()) {
        // 8 seconds of 60 steps: the next reading comes 480 steps later.
        alarm[kReadAlarm] = demora * kSecond;
    } else {
        d.fixture_finalizado = 1;
        // The reading after the counter ended decides at once.
        alarm[kResultAlarm] = counter && counter->contando <= 0 ? 1 : kSecond;
        ui::scr_descargar(g);
    }
}

void obj_crea_botones_fixture::score_posted() {
    Game& g = game();
    // Set before another reading is armed, since read_duel would otherwise post the score again.
    ya_envie = 1;
    const core::DuelState& d = duel(g);
    clear_pending_score(g, d.desafioId, d.fixture_confrontation_id[0]);
    if (waiting()) {
        alarm[kReadAlarm] = demora * kSecond;
    } else {
        duel(g).fixture_finalizado = 1;
        // The first time, one more reading follows the post so that the result uses fresh data.
        // The value 2 marks that this was done and, unlike 1, does not block read_duel.
        if (listo == 0) {
            listo = 2;
            alarm[kReadAlarm] = demora * kSecond;
        } else {
            alarm[kResultAlarm] = kSecond;
        }
    }
    ui::scr_descargar(g);
}

void obj_crea_botones_fixture::result_step() {
    Game& g = game();
    if (decided) return;
    // Closes the duel before anything else runs, so that a second alarm, a late reply or a sync
    // cannot settle it twice.
    decided = true;
    alarm[kReadAlarm] = -1;
    world().with<obj_esperando>([](obj_esperando& c) { c.destroy(); });
    core::DuelState& d = duel(g);
    // The count ran out and no score of the rival was read, so no winner is set: the player gets
    // the message and the way home.
    if (d.fixture_score_enemigo == 0) {
        ui::scr_mensaje(g, text_of(g, "err_enviando_punt"));
        d.multiplayer = 0;
        home_button(world());
        return;
    }
    const int own = songs::play_globals(g).puntaje;
    const int wager = d.fixture_cuantos_diamantes;
    auto panel = world().create<obj_elganador>(kCanvasWidth / 2, kCanvasHeight * 0.16, depth - 100);
    panel->cuantos = wager;
    // Written after the set-up, which resets it to 0 on each visit.
    d.fixture_score_yo = own;
    panel->usuario_ganador =
        scr_set_duelo_end(g, d.desafioId, d.fixture_id_enemigo, own, d.fixture_score_enemigo, 1);
    // The error handlers tell a duel with a player by this flag, so it is cleared once the duel
    // has ended.
    d.multiplayer = 0;
    // A tie counts here too: 50 against 50 offers the rematch, 51 against 50 does not.
    if (d.fixture_score_enemigo >= own)
        world().create<obj_revancha_duelo>(kCanvasWidth / 2, kCanvasHeight * 0.81, -100);
    home_button(world());
}

// Armed by read_duel in place of the result step, so neither the winner's panel nor a rematch is
// created on this path.
void obj_crea_botones_fixture::lost_by_time() {
    Game& g = game();
    decided = true;
    alarm[kReadAlarm] = -1;
    ui::scr_mensaje(g, text_of(g, "desafio_perdido"));
    world().create<obj_perdiste_x_tiempo>(kCanvasWidth / 2, kCanvasHeight * 0.15, -100);
    home_button(world());
    world().with<obj_esperando>([](obj_esperando& c) { c.destroy(); });
}

// [SECTION] callbacks -------------------------------------------------------------------------

void scr_callback_user_get_private_data_fixture(Instance& self, const Value& reply) {
    // The reading runs as the instance that asked; one of another class is passed over.
    if (auto* fixture = dynamic_cast<obj_crea_botones_fixture*>(&self)) fixture->read_duel(reply);
}

void scr_callback_scores_ok(Instance& self, const Value&) {
    // The controller is looked up in the world instead of taken from self, so an answer that comes
    // after the room was left ends quietly.
    auto fixture = self.world().first<obj_crea_botones_fixture>();
    if (fixture) fixture->score_posted();
}

// The score waits in the user values for the online screen's reload.
void score_not_taken(Instance& self, int code, const std::string& title,
                     const std::string& detail) {
    Game& g = self.game();
    const core::DuelState& d = duel(g);
    // Stored before the error path runs, because that path may show messages, stop the music or
    // change the room.
    store_pending_score(g, d.desafioId, d.fixture_confrontation_id[0],
                        songs::play_globals(g).puntaje);
    scr_callback_error_fin(self, code, title, detail);
}

namespace {

// The duel's song ends after all on the first failure; the second gives up.
void duel_song_post_failed(Game& g) {
    const core::DuelState& d = duel(g);
    auto driver = g.world().first<songs::obj_creanotas>();
    // Against the computer rival every failure arms the finish; the limit of one more try below
    // holds for duels with a player.
    if (d.instaplay) {
        // 12 steps are a fifth of a second.
        if (driver) driver->alarm[songs::kDuelFinishAlarm] = kPostFailedFrames;
    } else if (driver && !driver->unavez_pendiente) {
        driver->unavez_pendiente = true;
        driver->alarm[songs::kDuelFinishAlarm] = kPostFailedFrames;
    } else {
        // Reached on the second failure, and also when no song driver is left to finish the song.
        ui::showToast(g, text_of(g, "err_cannot_envi_punt"));
        g.world().room_goto("room_inicio");
    }
    // One release for all three branches; a branch that released as well would let go of a hold
    // that is not its own.
    ui::scr_descargar(g);
}

void play_room_post_failed(Game& g) {
    // The duel is asked about first, so a tournament flag that is also set has no effect during
    // one. A plain song needs nothing here.
    if (duel(g).multiplayer == 1) {
        duel_song_post_failed(g);
    } else if (songs::play_settings(g).jugando_torneo == 1) {
        g.world().with<songs::obj_fin>([](songs::obj_fin& fin) { fin.tournament_post_failed(); });
    }
}

}  // namespace

// One branch only, so that a failure releases one hold.
void scr_callback_error_fin(Instance& self, int, const std::string&, const std::string&) {
    Game& g = self.game();
    const std::string room = self.world().room_name();
    // Being offline outranks the room: the message is the same wherever the post failed, and only
    // the duel flag changes its wording.
    if (!g.platform().device().network()) {
        const bool duel_with_player = duel(g).multiplayer == 1;
        ui::scr_mensaje(
            g, text_of(g, duel_with_player ? "offline_cannot_envi_punt" : "conect_para_punt"));
        ui::scr_descargar(g);
    } else if (room == "room_cancion") {
        play_room_post_failed(g);
    } else if (room == "room_fixture") {
        ui::scr_descargar(g);
        ui::showToast(g, text_of(g, "err_punt_contrinc"));
    } else if (room == "room_online") {
        ui::scr_mensaje(g, text_of(g, "err_enviando_punt"));
    }
    // Runs after every branch, even in a room that none of them names.
    core::detenerMusicaGameplay(g);
}

// [SECTION] the card, the counter and the labels ------------------------------------------------

namespace {

// Slots of the counter's own alarms; they are separate from the controller's, although the numbers
// overlap.
constexpr int kCounterSoundAlarm = 0, kTickAlarm = 1, kQuickResultAlarm = 2;

struct DifficultyLabel {
    const char* text;
    int colour;
};

// Levels other than 1 and 3 are shown as normal, in step with difficulty_text.
DifficultyLabel difficulty_label(Game& game, int level) {
    const core::Palette& p = core::globals(game).palette;
    if (level == 1) return {"EASY", p.color_verde_claro};
    if (level == 3) return {"HARD", 0x0000FF};  // red, in the runtime's BGR order
    return {"NORMAL", p.color_amarillo};
}

}  // namespace

void obj_fixture_cancion::on_create() {
    Game& g = game();
    const songs::SongData data = songs::scr_cargar_datos_cancion(g, cual_cancion);
    descriptor = data.descriptor;
    ruta_archivo = data.ruta_archivo;
    const DifficultyLabel l = difficulty_label(g, duel(g).dificultad_numero);
    dificultad = l.text;
    color_dif = l.colour;
    texto_enganchado = text_of(g, "enganchado");
    // The title comes three steps later; until then spr is empty and its label has no text.
    alarm[kTitleAlarm] = 3;
}

void obj_fixture_cancion::on_alarm(int index) {
    Game& g = game();
    if (index == kTitleAlarm) {
        const songs::SongData data = songs::song_data(g, cual_cancion);
        // Dashes hold the title's place when the song data has none, and the same text goes to the
        // shared song globals.
        spr = data.title.empty() ? "----------" : data.title;
        songs::globals(g).texto_band = spr;
        core::scr_sound_wosh(g);
    } else if (index == kSettingsAlarm) {
        const songs::SongData data = songs::song_data(g, cual_cancion);
        songs::PlaySettings& s = songs::play_settings(g);
        s.soundfile_musica = data.music;
        songs::SongGlobals& sg = songs::globals(g);
        sg.numero_cancion = cual_cancion;
        songs::scr_cargar_archivo(g, Value(cual_cancion));
        sg.cancion_instalada = data.instalado;
        sg.texto_remix_popup = texto_enganchado + std::to_string(cual_cancion);
    }
}

void obj_fixture_cancion::on_draw_gui() {
    Game& g = game();
    // A name that is missing or no string is drawn as empty text, so the card also works before
    // the user data is there.
    const Value me = core::member_of(core::globals(g).userData, "username");
    const Value rival = duel(g).fixture_amigo_nombre;
    label(*this, me.is_string() ? me.get<std::string>() : "", x - 90, y - 125, 0.5);
    label(*this, rival.is_string() ? rival.get<std::string>() : "", x + 90, y - 125, 0.5);
    label(*this, dificultad, x, y - 20, 0.6, color_dif);
    label(*this, texto_enganchado + std::to_string(cual_cancion), x, y, 0.7);
    label(*this, spr, x, y + 20, 0.5);
}

void obj_esperando::on_create() {
    alarm[kCounterSoundAlarm] = kSecond / 4;
    alarm[kTickAlarm] = kSecond;
    // A quick duel ends after 3 to 5 seconds, long before the 45 of the count.
    if (duel(game()).instaplay) alarm[kQuickResultAlarm] = kSecond * game().rng().irandom(3, 5);
}

// The quick duel's result: the winner from both scores, no rematch.
void obj_esperando::open_quick_result() {
    World& w = world();
    w.with<obj_fixture_titulo>([](obj_fixture_titulo& t) { t.destroy(); });
    home_button(w);
    const BotDuelResult r = botduelo_gen_ganador(game());
    auto panel = w.create<obj_elganador>(kCanvasWidth / 2, kCanvasHeight * 0.16, depth - 100);
    if (panel) {
        panel->usuario_ganador = r.usuario_ganador;
        panel->gano_local_user = r.gano_local_user;
        panel->contando = r.contando;
        panel->cuantos = r.cuantos;
    }
    // Ends the count as well; left running, it would reach zero and arm the controller's result
    // step on top of this panel.
    destroy();
}

// Once the count is out, one last reading settles the duel.
void obj_esperando::on_alarm(int index) {
    Game& g = game();
    if (index == kCounterSoundAlarm) {
        core::scr_play_sound(g, "sound_explosion", false, volume(g));
        return;
    }
    if (index == kQuickResultAlarm) {
        open_quick_result();
        return;
    }
    if (index != kTickAlarm) return;
    // The tick that finds zero acts, not the one that reaches it: from 45 the count shows 0 after
    // 45 seconds and the last reading is armed at 46. No further tick is set then.
    if (contando > 0) {
        --contando;
        alarm[kTickAlarm] = kSecond;
        return;
    }
    if (auto fixture = world().first<obj_crea_botones_fixture>()) {
        // A quick duel has nothing to read, so it goes straight to the result step. The other case
        // reads once more, and waiting() is false by then.
        if (duel(g).instaplay)
            fixture->alarm[kResultAlarm] = 1;
        else
            fixture->alarm[kReadAlarm] = 1;
    }
}

void obj_esperando::on_draw_gui() {
    Game& g = game();
    label(*this, text_of(g, "esperando_puntaje"), x, y, 0.6);
    label(*this, std::to_string(contando), x, y + 40, 0.9);
    label(*this, std::to_string(songs::play_globals(g).puntaje) + " pts", kCanvasWidth / 4,
          kCanvasHeight * 0.6, 0.5);
}

void obj_perdiste_x_tiempo::on_draw_gui() {
    label(*this, text_of(game(), "perdiste_por_tiempo"), x, y - 80, 0.7);
}

void obj_fixture_titulo::on_draw_gui() {
    if (duel(game()).fixture_canciones_terminadas < 1)
        label(*this, text_of(game(), "desafio_preparado"), x, y, 0.8);
}

// [SECTION] the room ----------------------------------------------------------------------------

namespace {

void on_enter(Game& game) {
    const auto& music = core::globals(game).id_musica_fondo;
    Audio& audio = game.platform().audio();
    // The menu music is faded to silence here, not stopped, and only if it is playing.
    if (music && audio.is_playing(*music)) audio.set_gain(*music, 0, 1500);
    core::sound_state(game).tema.reset();
    ui::set_menu_backdrop(game);
}

}  // namespace

void register_fixture_room(Game& game) {
    // Set ahead of the check for an existing room, so a repeated call still installs the hook. It
    // does nothing while no controller exists.
    social::request_error_hooks(game).fixtures_request_failed = [](Game& g) {
        g.world().with<obj_crea_botones_fixture>(
            [](obj_crea_botones_fixture& f) { f.request_failed(); });
    };
    // Keeps a second registration from adding the room twice.
    if (game.rooms().exists("room_fixture")) return;
    RoomDef room;
    room.name = "room_fixture";
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    room.instances.push_back(place<obj_fixture_titulo>(kCanvasWidth / 2, 120));
    // The controller is placed with the room, so each entry starts with its set-up alarm; the card
    // and the counter are created by it later, at depths relative to its own.
    room.instances.push_back(place<obj_crea_botones_fixture>(kCanvasWidth / 2, 420));
    room.creation_code = on_enter;
    game.rooms().add(std::move(room));
}

}  // namespace lf::compete
