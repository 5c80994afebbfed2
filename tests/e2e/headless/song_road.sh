# A returning player's road to a song with taps alone: the title, the home room, the song list,
# a locked star song bought with a star from the shop, its difficulty screen on hard, the song
# auto-played to its end, the end screen's continue button, and the song list again, where the
# card ticks hard. Screens of the road are kept after the run.
source "$(dirname "$0")/common.sh"
OUT=${3:?the artefacts folder}
mkdir -p "$OUT"
{ home_prelude; cat <<SCRIPT; } > "$WORK/road.txt"
tap obj_botonplay
until-room room_menu 120
frames 60
expect card 4.desbloqueada == 0
# the star song lies further down the list
swipe 180 700 180 200 30
frames 30
# two stars are one short: the shop opens, and five diamonds buy the third
tap obj_comprar_estrellas
frames 60
tap obj_scr_mensaje_ok
frames 30
tap obj_shop_estr_diam
frames 120
screenshot $OUT/road-shop.png
# a tap below the shop closes it
tap 180 600
frames 60
tap obj_comprar_estrellas
frames 200
expect store canciones_desbloqueada_4 == 1
expect card 4.desbloqueada == 1
screenshot $OUT/road-unlocked.png
# the card's play button, where the star button was
tap 278 682
until-room room_dificultad 60
frames 40
tap obj_botonhard
frames 10
tap obj_jugar_popup
until-room room_cancion 300
autoplay on
# the song lasts a minute and a half; the end screen follows
frames 6600
autoplay off
screenshot $OUT/road-end-screen.png
tap obj_continuar
until-room room_inicio 300
expect store canciones_puntaje_maxcancion43 > 1000
expect store canciones_reproducida_4 == 1
frames 120
tap obj_scr_mensaje_ok
frames 60
tap obj_botonplay
until-room room_menu 120
frames 30
expect card 4.index_tilde == 7
expect card 4.reproducida == 1
swipe 180 700 180 200 30
frames 30
screenshot $OUT/road-played-card.png
SCRIPT
first_session
out=$("$LANEFALL" --headless --script "$WORK/road.txt" --save-dir "$WORK/save" 2>&1) \
  || fail "exit code $?: $(tail_of "$out" 8)"
echo "ok"
