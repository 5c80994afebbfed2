source "$(dirname "$0")/common.sh"
cat > "$WORK/song.txt" <<'SCRIPT'
# a whole song through the lane keys; its best score lands in the store
frames 400
play 6 easy
expect room room_cancion
autoplay on
frames 5100
expect global acertadas > 100
expect store canciones_puntaje_maxcancion61 > 1000
SCRIPT
out=$("$LANEFALL" --headless --script "$WORK/song.txt" --save-dir "$WORK/save" 2>&1) \
  || fail "exit code $?: $(echo "$out" | grep -v '^DEBUG' | tail -5)"
echo "ok"
