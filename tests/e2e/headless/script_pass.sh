source "$(dirname "$0")/common.sh"
cat > "$WORK/pass.txt" <<'SCRIPT'
# a script that holds
frames 10
expect room room_intro
expect room == room_intro
print room
tap 180 420
key backspace
network off
answer yes
screenshot shot.png
SCRIPT
cd "$WORK"
out=$("$LANEFALL" --headless --script "$WORK/pass.txt" --save-dir "$WORK/save" 2>&1) \
  || fail "exit code $?: $out"
echo "$out" | grep -q '^room = room_intro$' || fail "print room missing: $out"
[ -s "$WORK/shot.png" ] || fail "screenshot command wrote nothing"
echo "ok"
