# A returning player on the home room takes the daily reward (5 diamonds on the 9 a new player
# has), which is kept at once, and exchanges 5 of them for a star in the shop opened from the
# bottom bar; a second claim the same day is not offered.
source "$(dirname "$0")/common.sh"
{ home_prelude; cat <<'SCRIPT'; } > "$WORK/home.txt"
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
{ home_prelude; cat <<'SCRIPT'; } > "$WORK/again.txt"
tap obj_recompensa_diaria
SCRIPT
run() { "$LANEFALL" --headless --script "$WORK/$1" --save-dir "$WORK/save" 2>&1; }
first_session
out=$(run home.txt) || fail "the claim: exit code $?: $(tail_of "$out")"
if out=$(run again.txt); then fail "the reward was offered twice in one day"; fi
echo "$out" | grep -q "no instance of obj_recompensa_diaria" \
  || fail "the second visit: $(tail_of "$out")"
echo "ok"
