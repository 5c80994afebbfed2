# The program opens its own phone: it needs no temporary folder to run.
source "$(dirname "$0")/common.sh"
TMPDIR="$WORK/missing" "$LANEFALL" --headless --frames 30 --save-dir "$WORK/save" \
  > "$WORK/out.txt" 2>&1 || fail "exit code $?: $(tail -5 "$WORK/out.txt")"
echo "ok"
