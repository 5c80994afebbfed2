/*
 * Builds the song cards, draws them and carries a tap on Play to the difficulty room.
 * scr_crea_boton1 reads the song's entry, creates the card, copies the data in and attaches the
 * buttons that suit its state. The card completes itself a few frames later by alarm, working out
 * title, length, ticks and reward from those fields. A play button finds its card through the
 * object it follows and calls goToPlay, which copies the card into the play settings and song
 * globals.
 */
#include "songs/song_card_button.h"

// Index of this file
// [SECTION] ticks and texts
// [SECTION] building a card
// [SECTION] the card
// [SECTION] the play button

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/pack_download_button.h"
#include "songs/song_card_preview.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "songs/unlock.h"
#include "ui/follower.h"
#include "ui/move_view.h"

namespace lf::songs {

namespace {

constexpr int kFinishAlarm = 0;
// on_create runs before scr_crea_boton1 has copied the song's data in, so the work that needs this
// data is put off by these frames.
constexpr int kFinishDelay = 3;
constexpr int kGlideEvent = 12;
// Where the card's parts lie, from its centre (the card is 340 x 211).
constexpr double kTextLeft = -108, kCaptionY = -88, kTitleY = -60, kLengthY = -34;
constexpr double kTicksX = 100, kTicksY = -74, kTickLabelY = -50, kTickLabelGap = 32;
constexpr double kNoteX = 30, kNoteY = 10;
constexpr int kInk = 0x6A5A5A;  // a grey for small print on the white card
// Buttons share places because they exclude each other: the right one is buy or play, and the
// middle one is the video of a locked card or the download of an unlocked one.
constexpr double kRowY = 62, kPreviewX = -132, kVideoX = -38, kRightX = 98;
constexpr double kRewardX = 20, kRewardY = 14;
constexpr const char* kNoTitle = "----------";

// Gives -1 for an unknown name, which draw_progress tests before drawing.
int sprite(Game& game, const char* name) {
    auto s = game.sprites().find(name);
    return s ? *s : -1;
}

// Places are offsets from the card's centre and the alpha is the card's own, so the text moves and
// fades with it.
void text(obj_boton1& card, const std::string& s, double dx, double dy, double scale, int colour,
          int halign = 0, int font = 0) {
    core::scr_draw_text(card, s,
                        {.x = card.x + dx,
                         .y = card.y + dy,
                         .colour = colour,
                         .font = font,
                         .halign = halign,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale,
                         .alpha = card.image_alpha,
                         .width = 300});
}

// A built-in sound's length; a sound not loaded yet is opened as a stream to read it.
std::optional<double> sound_seconds(Game& game, const std::string& name) {
    Audio& audio = game.platform().audio();
    if (auto asset = audio.find_asset(name)) return audio.length(*asset);
    auto path = game.platform().files().find_for_read("music/" + name + ".ogg");
    if (!path) return std::nullopt;
    const AssetResult stream = audio.create_stream(*path);
    if (!stream.id) return std::nullopt;
    const double seconds = audio.length(*stream.id);
    // The stream was opened only to read its length and has to be released here, or each card
    // would leave one open.
    audio.destroy_stream(*stream.id);
    return seconds;
}

// Creates a part at an offset from the card and has it follow the card from then on.
template <class T>
Ref<T> follower(obj_boton1& card, double dx, double dy) {
    return ui::scr_crear_y_seguir<T>(card.x + dx, card.y + dy, card, card.depth - 1);
}

}  // namespace

// [SECTION] ticks and texts ----------------------------------------------------------------

int progress_tick_frame(bool easy, bool normal, bool hard) {
    // Frames by (easy, normal, hard) as bits 4, 2, 1.
    static constexpr std::array<int, 8> kFrames = {0, 7, 5, 6, 2, 4, 3, 1};
    // Easy and hard done give 4 + 1 = 5 and so frame 4; all three give 7 and frame 1; none gives
    // frame 0.
    return kFrames[(easy ? 4 : 0) | (normal ? 2 : 0) | (hard ? 1 : 0)];
}

// The texts are matched by position, so their order here must stay that of the members of
// CardTexts.
CardTexts card_texts(Game& game) {
    auto t = [&game](const char* key) { return core::getTranslate(game, key); };
    return {t("enganchado"),
            t("descargando"),
            t("completa_dificultades"),
            t("felicitaciones"),
            t("completaste_todos_niveles"),
            t("easy"),
            t("normal"),
            t("hard")};
}

// [SECTION] building a card ----------------------------------------------------------------

namespace {

// The unlock buttons' labels read white on their violet.
void style_label(ui::obj_parent_botones& b) {
    ui::TextParams& t = b.activeText();
    t._colorText = kWhite;
    t._font = 0;
    t._halign = 1;
    t._valign = 1;
    t._xscale = t._yscale = 0.5;
}

// Needs the card's type, song number and price already filled in. Stars give a single buy button,
// diamonds a video button as well, and another type is logged and leaves the card without either.
void make_unlock_buttons(obj_boton1& card, Game& game) {
    if (card.type == kTypeStars) {
        card.boton_comprar = follower<obj_comprar_estrellas>(card, kRightX, kRowY);
    } else if (card.type == kTypeDiamonds) {
        auto video = follower<obj_comprar_video>(card, kVideoX, kRowY);
        video->cual = card.cual;
        card.boton_video = video;
        card.boton_comprar = follower<obj_comprar_diamantes>(card, kRightX, kRowY);
    } else {
        core::print(game, 2, "tipo de canción no esperado:", card.type);
        return;
    }
    // A card unlocked by stars has no video button, hence the null test.
    for (auto* b : {card.boton_comprar.get(), card.boton_video.get()})
        if (b) style_label(*b);
    // Both kinds of buy button have to derive from unlock_button_base, since the result is used
    // directly.
    auto* buy = dynamic_cast<unlock_button_base*>(card.boton_comprar.get());
    buy->cual = card.cual;
    buy->cantidad = card.cantidad_diamantes;
}

}  // namespace

Ref<obj_boton1> scr_crea_boton1(Game& game, int song, int slot, double x, double y,
                                const CardTexts& texts, int background_frame, bool force) {
    const SongEntry e = song_entry(game, song, slot, force);
    auto card = game.world().create<obj_boton1>(x, y, 0, [&](obj_boton1& c) {
        c.image_index = background_frame;
        c.texts = texts;
        c.cual = song;
        c.ordenamiento = slot;
    });
    // These fields go in before any button is made: the unlock buttons read type, number and
    // price, and the play button reads the music and whether it is installed.
    const SongData& d = e.data;
    card->spr = d.title;
    card->soundfile_musica = d.music;
    card->ruta_archivo = d.ruta_archivo;
    card->descriptor = d.descriptor;
    card->reproducida = e.played ? 1 : 0;
    card->type = e.type;
    card->cantidad_diamantes = e.diamond_price;
    // Play never waits for a download nobody queued: an outdated pack plays its files.
    card->instalado = d.music_ready ? 1 : 0;
    card->desbloqueada = e.unlocked ? 1 : 0;
    // An unlocked song without music gets neither kind of button.
    if (!e.unlocked)
        make_unlock_buttons(*card, game);
    else if (d.has_music)
        card->botonplay = card->make_play_button();
    // Locked cards get a preview too.
    auto preview = follower<obj_vistaprevia>(*card, kPreviewX, kRowY);
    preview->cual = song;
    preview->cualreproducir = d.music;
    preview->instalado = d.music_ready ? 1 : 0;
    card->vistaprevia = preview;
    // A locked card's pack comes with its unlock; an unlocked one waits for the player's tap.
    if (e.unlocked) {
        if (auto download =
                scr_crea_descargar_cancion(game, song, x + kVideoX, y + kRowY, card->depth - 1))
            ui::seguirObjeto(*card, *download);
    }
    // Only a card that was given a play button has one to notify.
    if (card->botonplay) card->botonplay->event_user(kGlideEvent);
    return card;
}

// [SECTION] the card -----------------------------------------------------------------------

void obj_boton1::on_create() {
    sprite_index = sprite(game(), "spr_boton1");
    // The base on_create may change the frame, so the background chosen by the creator is saved
    // across it and put back.
    const double frame = image_index;
    obj_parent_botones::on_create();
    image_index = frame;
    alarm[kFinishAlarm] = kFinishDelay;
}

void obj_boton1::visit_fields(FieldVisitor& v) {
    song_card_base::visit_fields(v);
    v.visit("instalado", instalado) && v.visit("type", type) &&
        v.visit("reproducida", reproducida) && v.visit("minutos", minutos) &&
        v.visit("segundos", segundos) && v.visit("cantidad_diamantes", cantidad_diamantes) &&
        v.visit("index_tilde", index_tilde) &&
        v.visit("recompensa_reclamada", recompensa_reclamada);
}

Ref<ui::obj_parent_botones> obj_boton1::make_play_button() {
    // In the online room the hook supplies the control if one is set; otherwise the ordinary play
    // button is made there too. The caller stores the result in botonplay.
    if (world().room_name() == "room_online")
        if (auto& picker = song_card_hooks(game()).picker_button) return picker(*this);
    auto play = follower<obj_playcancion>(*this, kRightX, kRowY);
    play->ordenamiento = ordenamiento;
    play->cual = cual;
    // Without the installed music the button's cualreproducir keeps its default.
    if (instalado == 1) play->cualreproducir = soundfile_musica;
    return play;
}

void obj_boton1::take_length() {
    // -1 means unknown: on_draw then leaves the length out and goToPlay passes on 0.
    minutos = segundos = -1;
    // A descriptor takes precedence even if it lacks usable numbers, in which case the length
    // stays unknown. Only a built-in sound is measured: 125.7 seconds become 2 minutes and 5
    // seconds.
    if (descriptor.is_object()) {
        const Value m = core::member_of(descriptor, "minutos");
        const Value s = core::member_of(descriptor, "segundos");
        if (m.is_number() && s.is_number()) {
            minutos = static_cast<int>(m.get<double>());
            segundos = static_cast<int>(s.get<double>());
        }
    } else if (soundfile_musica.kind == SongMusic::Kind::sound) {
        if (auto seconds = sound_seconds(game(), soundfile_musica.name)) {
            const int whole = static_cast<int>(*seconds);
            minutos = whole / 60;
            segundos = whole % 60;
        }
    }
}

// Runs once the card's data is in place. The base sees every alarm first; the rest belongs to the
// finishing alarm alone.
void obj_boton1::on_alarm(int index) {
    song_card_base::on_alarm(index);
    if (index != kFinishAlarm) return;
    Game& g = game();
    const auto& titles = globals(g).txt;
    // A title from the song's data wins, then the title list, and last the dashes for a number
    // beyond the list.
    if (spr.empty()) spr = cual < static_cast<int>(titles.size()) ? titles[cual] : kNoTitle;
    take_length();
    // A difficulty counts as done once its best score is not 0; 1, 2 and 3 are easy, normal and
    // hard.
    const bool e = best_score(g, cual, 1) != 0, n = best_score(g, cual, 2) != 0,
               h = best_score(g, cual, 3) != 0;
    index_tilde = progress_tick_frame(e, n, h);
    // Raised only from 0, so a card already at 2, with its reward claimed, does not fall back to
    // 1.
    if (e && n && h && todos_niveles_complet == 0) todos_niveles_complet = 1;
    recompensa_reclamada = reward_claimed(g, cual) ? 1 : 0;
    // The claim state has to be read before this, or a reward already taken would be offered
    // again.
    if (todos_niveles_complet == 1 && recompensa_reclamada == 0 && with_texts)
        follower<obj_recompensa_cancion>(*this, kRewardX, kRewardY);
    if (desbloqueada == 0 && type != kTypeDiamonds && type != kTypeStars && type != kTypeFree)
        core::print(g, 1, "tipo desconocido", type);
}

void obj_boton1::draw_progress() {
    text(*this, texts.txt_enganchado + std::to_string(cual), kTextLeft, kCaptionY, 0.4, kInk);
    Renderer& r = game().platform().video();
    if (const int ticks = sprite(game(), "spr_tilde"); ticks >= 0)
        r.draw_sprite_ext({ticks, static_cast<double>(index_tilde), x + kTicksX, y + kTicksY, 1, 1,
                           0, kWhite, image_alpha});
    const std::string* labels[] = {&texts.txt_tilde_easy, &texts.txt_tilde_normal,
                                   &texts.txt_tilde_hard};
    // Centres the three labels around the ticks, at 68, 100 and 132 from the middle of the card.
    for (int i = 0; i < 3; ++i)
        text(*this, *labels[i], kTicksX + (i - 1) * kTickLabelGap, kTickLabelY, 0.26, kInk, 1);
    if (!with_texts) return;
    // The same condition that made the reward button, so the congratulation stands beside it and
    // gives way to the usual hint once the reward is claimed.
    if (todos_niveles_complet == 1 && recompensa_reclamada == 0) {
        const int violet = core::globals(game()).palette.color_azul_violet;
        text(*this, texts.texto_recompensa1, kNoteX, kNoteY - 16, 0.45, violet, 1);
        text(*this, texts.texto_recompensa2, kNoteX, kNoteY + 4, 0.3, violet, 1);
    } else {
        text(*this, texts.txt_completa_dif, kNoteX, kNoteY, 0.32, kInk, 1, 2);
    }
}

void obj_boton1::on_draw() {
    // The card is drawn in view 0 only, so further views do not repeat it.
    if (!visible || world().view_current != 0) return;
    game().draw_self(*this);
    const std::string room = world().room_name();
    if (room == "room_menu" || room == "room_inicio") draw_progress();
    // A song without music shows no title or length. Until the finishing alarm has run, a title
    // missing from the song's data is still empty and is skipped as well.
    if (spr.empty() || !(soundfile_musica.kind != SongMusic::Kind::none)) return;
    const int colour =
        room == "room_online" ? kWhite : core::globals(game()).palette.color_azul_violet;
    text(*this, spr, kTextLeft, kTitleY, 0.6, colour);
    if (minutos >= 0)
        text(*this, core::scr_crea_ceros(minutos) + ":" + core::scr_crea_ceros(segundos), kTextLeft,
             kLengthY, 0.4, colour, 0, 2);
}

// Hands the card's song to the rooms that follow. The difficulty is not chosen yet, so `cual` is
// written without its digit.
void obj_boton1::goToPlay() {
    Game& g = game();
    PlaySettings& s = play_settings(g);
    SongGlobals& sg = globals(g);
    s.archivo = ruta_archivo;
    s.soundfile_musica = soundfile_musica;
    s.cual = "cancion" + std::to_string(cual);
    sg.numero_cancion = cual;
    // An unknown length of -1 is passed on as "0".
    sg.minutos_popup = std::to_string(std::max(minutos, 0));
    sg.segundos_popup = std::to_string(std::max(segundos, 0));
    sg.texto_remix_popup = texts.txt_enganchado + std::to_string(cual);
    sg.texto_band = spr;
    sg.cancion_instalada = instalado;
    if (world().room_name() == "room_menu") {
        // The view's position is saved before the room change, while the view object still exists.
        if (auto view = world().first<ui::obj_move_view>()) core::globals(g).mousey = view->y;
    }
    world().room_goto("room_dificultad");
}

// [SECTION] the play button ----------------------------------------------------------------

void obj_playcancion::on_create() {
    sprite_index = sprite(game(), "spr_playcancion");
    obj_parent_botones::on_create();
    const std::string room = world().room_name();
    // Play buttons belong to view 0 in the menu and start rooms and to view 4 elsewhere.
    mi_view = room == "room_menu" || room == "room_inicio" ? 0 : 4;
    ui::TextParams& label = activeText();
    label._text = core::getTranslate(game(), "jugar", "Play");
    label._colorText = kWhite;
    label._font = 0;
    label._halign = 1;
    label._valign = 1;
    label._xscale = label._yscale = 0.5;
}

void obj_playcancion::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("cual", cual) && v.visit("ordenamiento", ordenamiento);
}

void obj_playcancion::on_click() {
    // The cast gives null both when the followed object has gone and when it is not a song card;
    // the tap is then logged and goes nowhere.
    auto* card = dynamic_cast<obj_boton1*>(cualsigo.get());
    if (!card) {
        core::print(game(), 1, "NO DEBERIA SUCEDER ESTO");
        return;
    }
    // A waiting reward blocks Play: the tap does nothing until the reward has been claimed.
    if (card->todos_niveles_complet == 1 && card->recompensa_reclamada == 0) return;
    card->goToPlay();
}

}  // namespace lf::songs
