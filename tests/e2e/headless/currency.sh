# A returning player on the home room takes the daily reward (5 diamonds on the 9 a new player
# has), which is kept at once, and exchanges 5 of them for a star in the shop opened from the
# bottom bar; a second claim the same day is not offered.
source "$(dirname "$0")/common.sh"
cat > "$WORK/first.txt" <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_tutorial 600
SCRIPT
cat > "$WORK/home.txt" <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_inicio 600
# no game server here: the song list refresh fails and says so; the player closes the message
frames 120
tap obj_scr_mensaje_ok
frames 60
expect store diamantes == 9
tap obj_recompensa_diaria
expect store diamantes == 14
frames 120
tap obj_boton_shop
frames 60
tap obj_shop_estr_diam
expect store diamantes == 9
expect store estrellas == 3
# a tap below the shop's panel closes it
tap 180 600
frames 60
tap obj_shop_add_more
frames 60
tap obj_shop_estr_diam
expect store diamantes == 4
expect store estrellas == 4
SCRIPT
cat > "$WORK/again.txt" <<'SCRIPT'
frames 400
tap obj_button_start_game
until-room room_inicio 600
frames 120
tap obj_scr_mensaje_ok
frames 60
tap obj_recompensa_diaria
SCRIPT
run() { "$LANEFALL" --headless --script "$WORK/$1" --save-dir "$WORK/save" 2>&1; }
out=$(run first.txt) || fail "first session: exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
out=$(run home.txt) || fail "the claim: exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
if out=$(run again.txt); then fail "the reward was offered twice in one day"; fi
echo "$out" | grep -q "no instance of obj_recompensa_diaria" \
  || fail "the second visit: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
echo "ok"
