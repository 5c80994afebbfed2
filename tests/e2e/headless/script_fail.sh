source "$(dirname "$0")/common.sh"
printf 'frames 2\n\n# the next line fails\nexpect room room_inicio\nframes 5\n' > "$WORK/fail.txt"
out=$("$LANEFALL" --headless --script "$WORK/fail.txt" --save-dir "$WORK/save" 2>&1)
code=$?
[ $code -ne 0 ] || fail "a failed expect exited 0"
echo "$out" | grep -q "fail.txt:4: expect room room_inicio: was room_intro" \
  || fail "the failure does not name its line: $out"
printf 'jump 3\n' > "$WORK/unknown.txt"
out=$("$LANEFALL" --headless --script "$WORK/unknown.txt" --save-dir "$WORK/save" 2>&1) \
  && fail "an unknown command exited 0"
echo "$out" | grep -q 'unknown.txt:1: jump 3: unknown command "jump"' || fail "$out"
echo "ok"
