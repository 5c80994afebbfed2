/*
 * Picks one loading tip when the object is created and then draws that same tip in its draw event.
 * Creation copies the list that matches the device language into the instance, notes its last
 * index and takes a random entry. Drawing only reads the stored text, so the tip stays the same
 * for as long as nothing writes texto, and showing another one takes a new object. The two lists
 * are plain tables with no link between them beyond their matching order.
 */
#include "core/loading_tips.h"

#include "core/draw_text.h"
#include "core/print.h"
#include "core/translate.h"
#include "engine/game.h"

namespace lf::core {

namespace {

// Added to the instance's y at draw time: an object at y 400 shows its tip at 425, leaving room
// above for the animation.
constexpr double kTipDrop = 25;
// Used for both axes, so the letters shrink to 70 percent without being distorted.
constexpr double kTipScale = 0.7;

}  // namespace

// clang-format off
const std::vector<std::string>& spanish_tips() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Several tips quote game rules, such as 10 hits for a multiplier step, the x4 limit, 1
    // to 3 stars for a quick duel and a ranking of 100. The text is fixed and does not follow the
    // rules, so a change to one of them has to be made here and in the English list too.
    static const std::vector<std::string> tips = {
        "Usa auriculares para escuchar cada golpe del ritmo y tocar más a tiempo.",
        "Evita los auriculares inalámbricos: su retraso hace que las notas lleguen tarde.",
        "Mantén el dedo apoyado durante toda la nota larga para sumar puntos en cada instante.",
        "Cada 10 aciertos seguidos sube tu multiplicador, hasta llegar a x4.",
        "Un solo fallo reinicia el combo y el multiplicador. ¡Concéntrate!",
        "Si fallas muchas notas, tu barra de vida se vacía y la canción termina.",
        "Empieza en Fácil para aprender la canción y luego pásate a Normal y Difícil.",
        "Completa las tres dificultades de una canción para ganar una recompensa.",
        "Cuando aparezca la ronda \"¡No falles!\", acierta todas sus notas para llegar al diamante.",
        "Atrapa el diamante de una ronda sin fallos y activa el modo bonus con multiplicadores enormes.",
        "Llega al último tercio de una canción y ganarás una estrella.",
        "Desbloquea canciones nuevas con diamantes, estrellas o mirando un video.",
        "Vuelve cada día a reclamar tu recompensa diaria de diamantes.",
        "En la tienda puedes cambiar diamantes por estrellas cuando las necesites.",
        "Mira un video en la tienda y recibe diamantes gratis.",
        "Comparte Lanefall con tus amigos y recibe estrellas de regalo.",
        "Invita a un amigo al modo de 2 jugadores y compitan en el mismo teléfono.",
        "En el modo de 2 jugadores cada uno toca en su mitad de la pantalla.",
        "Desafía a tus amigos a un duelo y apuesta diamantes por la victoria.",
        "Gana un duelo y te llevarás los diamantes que se apostaron.",
        "¿Perdiste un duelo? Pide la revancha y demuestra quién manda.",
        "En el duelo rápido te enfrentas a un rival online sin esperar a tus amigos.",
        "Para el duelo rápido necesitas 1, 2 o 3 estrellas según la dificultad.",
        "Participa en torneos por hora, diarios y semanales para ganar diamantes.",
        "Los tres primeros puestos de cada torneo se llevan un premio en diamantes.",
        "Los torneos se juegan en Difícil: practica la canción antes de entrar.",
        "Después de cada canción verás tu puesto en el ranking mundial.",
        "Cada canción tiene su ranking de los 100 mejores en cada dificultad.",
        "Cambia tu nombre de usuario en Mis datos para que tus rivales te reconozcan.",
        "Agrega amigos con su ID o su nombre de usuario desde la sección Online.",
        "Siempre llegan paquetes de canciones nuevas: conéctate para descargarlos.",
        "Cada día hay una canción gratis en la pantalla de inicio. ¡Pruébala!",
        "Toca el botón de vista previa para escuchar una canción antes de jugarla.",
        "Si pierdes, puedes mirar un video para seguir jugando desde donde quedaste.",
        "Juega sentado y con el teléfono firme: tus dedos serán más precisos.",
        "No mires tus dedos, mira las notas que caen hacia la línea.",
        "Las notas llegan al ritmo de la música: escucha tanto como miras.",
        "¡Gracias por jugar Lanefall! Cada partida nos ayuda a seguir creciendo.",
        "¿Te gusta el juego? Califícanos en la tienda, nos ayuda muchísimo.",
        "¿Tienes una idea o un problema? Escríbenos desde Contacto en la configuración.",
    };
    // Returned by reference, so asking for the list costs no copy; obj_frases makes its own when
    // it stores it.
    return tips;
}

// The same tips as the Spanish list, in the same order, so a translation is found at the same
// position. The code does not depend on that match: an index is drawn only after the language is
// settled, from the size of the chosen list, so lists of different lengths would still work.
const std::vector<std::string>& english_tips() {
    // A function-local static is filled once, on first use, so a run that stays in Spanish never
    // builds this table.
    static const std::vector<std::string> tips = {
        "Wear headphones to hear every beat clearly and tap closer to the rhythm.",
        "Avoid wireless headphones: their delay makes the notes arrive late.",
        "Keep your finger down through the whole long note to score on every moment of it.",
        "Every 10 hits in a row raise your multiplier, all the way up to x4.",
        "A single miss resets your combo and multiplier. Stay focused!",
        "Miss too many notes and your life bar runs out, ending the song.",
        "Start on Easy to learn a song, then move up to Normal and Hard.",
        "Clear all three difficulties of a song to earn a reward.",
        "When a no-miss round appears, hit all of its notes to reach the diamond.",
        "Catch the diamond of a no-miss round to start bonus mode with huge multipliers.",
        "Make it to the last third of a song and you will earn a star.",
        "Unlock new songs with diamonds, stars or by watching a video.",
        "Come back every day to claim your daily diamond reward.",
        "In the shop you can exchange diamonds for stars whenever you need them.",
        "Watch a video in the shop and get free diamonds.",
        "Share Lanefall with your friends and receive stars as a gift.",
        "Invite a friend to 2-player mode and battle it out on the same phone.",
        "In 2-player mode each player taps on their own half of the screen.",
        "Challenge your friends to a duel and bet diamonds on the win.",
        "Win a duel and the wagered diamonds are yours.",
        "Lost a duel? Ask for a rematch and show who is boss.",
        "In the quick duel you face an online rival without waiting for your friends.",
        "The quick duel needs 1, 2 or 3 stars depending on the difficulty.",
        "Join hourly, daily and weekly tournaments to win diamonds.",
        "The top three places of every tournament take home a diamond prize.",
        "Tournaments are played on Hard: practise the song before you join.",
        "After every song you will see your place on the world ranking.",
        "Every song has a top-100 ranking for each difficulty.",
        "Change your user name in My details so your rivals know who you are.",
        "Add friends by their ID or user name from the Online section.",
        "New song packs keep arriving: go online to download them.",
        "Every day there is a free song on the home screen. Give it a try!",
        "Tap the preview button to listen to a song before you play it.",
        "If you lose, you can watch a video to keep playing from where you were.",
        "Play sitting down with the phone steady: your fingers will be more precise.",
        "Don't watch your fingers, watch the notes falling towards the line.",
        "Notes arrive with the music: listen as much as you watch.",
        "Thank you for playing Lanefall! Every game helps us keep growing.",
        "Enjoying the game? Rate us on the store, it helps us a lot.",
        "Have an idea or a problem? Write to us from Contact in the settings.",
    };
    return tips;
}
// clang-format on

void obj_frases::on_create() {
    texto = "";
    // The comparison is exact: only "es" selects Spanish, and any other result, an empty one
    // included, falls back to English. The assignment copies the whole table, so changing texts on
    // one object leaves the shared list and other objects alone.
    texts = IDIOMA(game()) == "es" ? spanish_tips() : english_tips();
    // A seeded headless run keeps its repeatable random numbers.
    if (!game().virtual_clock()) game().rng().randomize();
    // Holds the last valid index rather than the number of tips: 40 tips give 39. An empty list
    // would give -1 and leave no entry to pick, so each table must keep at least one tip.
    cantidad = static_cast<int>(texts.size()) - 1;
    print(game(), 1, "Cantidad de frases: " + std::to_string(cantidad));
    // Both bounds can come up, which is why the upper one is the last index: with 40 tips a draw
    // of 0 takes the first and 39 the last. The text is copied out once, so drawing needs neither
    // the list nor the index.
    texto = texts[static_cast<std::size_t>(game().rng().irandom(0, cantidad))];
}

// The position is read anew on each draw, so the tip follows the instance if it moves. Only the
// vertical offset is added; x is used as it stands.
void obj_frases::on_draw() {
    scr_draw_text(*this, texto,
                  {.x = x,
                   .y = y + kTipDrop,
                   .colour = kWhite,
                   .font = 0,
                   .halign = 1,
                   .valign = 1,
                   .xscale = kTipScale,
                   .yscale = kTipScale});
}

}  // namespace lf::core
