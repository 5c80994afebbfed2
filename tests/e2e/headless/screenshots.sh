# Screenshots kept after the run: the play screen mid-song alone and with two players, and
# the end screen. Each must be a 360 x 840 PNG with a picture in it, and no two alike.
source "$(dirname "$0")/common.sh"
OUT=${3:?the artefacts folder}
mkdir -p "$OUT"
shots="play-one-player play-two-players end-screen"
for shot in $shots; do rm -f "$OUT/$shot.png"; done
cat > "$WORK/shots.txt" <<SCRIPT
frames 400
play 6 easy
autoplay on
frames 900
screenshot $OUT/play-one-player.png
frames 4200
expect room room_cancion
screenshot $OUT/end-screen.png
play 6 easy 2p
autoplay on
frames 900
screenshot $OUT/play-two-players.png
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/shots.txt" --save-dir "$WORK/save" 2>&1) \
  || fail "exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
for shot in $shots; do
  png="$OUT/$shot.png"
  [ -s "$png" ] || fail "$shot: no PNG written"
  head -c 8 "$png" | od -An -tx1 | tr -d ' \n' | grep -q '^89504e470d0a1a0a$' \
    || fail "$shot: not a PNG"
  size=$(dd if="$png" bs=1 skip=16 count=8 2>/dev/null | od -An -tx1 | tr -d ' \n')
  [ "$size" = "0000016800000348" ] || fail "$shot: not 360 x 840 ($size)"
  # A flat frame compresses to a few kilobytes; a drawn play screen takes tens.
  bytes=$(wc -c < "$png")
  [ "$bytes" -gt 20000 ] || fail "$shot: looks blank ($bytes bytes)"
done
cmp -s "$OUT/play-one-player.png" "$OUT/end-screen.png" && fail "the end screen is the play screen"
cmp -s "$OUT/play-one-player.png" "$OUT/play-two-players.png" && fail "two players look like one"
echo "ok: $OUT"
