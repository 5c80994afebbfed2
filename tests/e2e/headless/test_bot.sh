# A testing run left alone: the test bot takes a new player from the title through the
# tutorial's skip, the home room, the song list and the difficulty screen into a song, which the
# lanes play by themselves, and from its end screen back home, with no tap from the script.
source "$(dirname "$0")/common.sh"
cat > "$WORK/bot.txt" <<'SCRIPT'
until-room room_tutorial 1200
until-room room_inicio 600
until-room room_menu 1200
until-room room_dificultad 900
until-room room_cancion 900
until-room room_inicio 30000
expect global puntaje > 0
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/bot.txt" --save-dir "$WORK/save" --set testing=true 2>&1) \
  || fail "exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
for pressed in obj_button_start_game obj_skip_tutorial obj_botonplay obj_boton1 obj_botonhard \
  obj_jugar_popup obj_continuar; do
  echo "$out" | grep -q "TEST BOT: Apretando $pressed" || fail "the bot did not press $pressed"
done
# Without the setting nothing walks on by itself.
cat > "$WORK/still.txt" <<'SCRIPT'
frames 1200
expect room room_intro
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/still.txt" --save-dir "$WORK/save2" 2>&1) \
  || fail "without testing: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
echo "ok"
