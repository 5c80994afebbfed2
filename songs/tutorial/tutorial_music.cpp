/*
 * Pauses and resumes the one background voice kept in the core globals; with no voice stored, or
 * one already in the wanted state, a call changes nothing, so callers need not check first.
 */
#include "songs/tutorial/tutorial_music.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::songs {

void pause_menu_music(Game& game) {
    const auto& voice = core::globals(game).id_musica_fondo;
    Audio& audio = game.platform().audio();
    if (voice && audio.is_playing(*voice) && !audio.is_paused(*voice)) audio.pause(*voice);
}

void resume_menu_music(Game& game) {
    const auto& voice = core::globals(game).id_musica_fondo;
    if (voice && menu_music_paused(game)) game.platform().audio().resume(*voice);
}

bool menu_music_paused(Game& game) {
    const auto& voice = core::globals(game).id_musica_fondo;
    return voice && game.platform().audio().is_paused(*voice);
}

}  // namespace lf::songs
