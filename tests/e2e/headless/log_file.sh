# Every log line of a run reaches the --log file, the start-up lines included.
source "$(dirname "$0")/common.sh"
"$LANEFALL" --headless --frames 30 --save-dir "$WORK/save" --log "$WORK/run.log" \
  2> "$WORK/stderr.txt" || fail "exit code $?: $(cat "$WORK/stderr.txt")"
[ -s "$WORK/stderr.txt" ] || fail "the run logged nothing"
diff "$WORK/stderr.txt" "$WORK/run.log" > "$WORK/diff.txt" \
  || fail "the log file differs from what the run logged: $(head -20 "$WORK/diff.txt")"
echo "ok"
