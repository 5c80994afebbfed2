source "$(dirname "$0")/common.sh"
"$LANEFALL" --headless --frames 120 --screenshot "$WORK/out.png" --save-dir "$WORK/save" \
  || fail "exit code $?"
[ -s "$WORK/out.png" ] || fail "no PNG written"
# PNG signature, then the IHDR width and height: 360 x 840
head -c 8 "$WORK/out.png" | od -An -tx1 | tr -d ' \n' | grep -q '^89504e470d0a1a0a$' \
  || fail "not a PNG"
size=$(dd if="$WORK/out.png" bs=1 skip=16 count=8 2>/dev/null | od -An -tx1 | tr -d ' \n')
[ "$size" = "0000016800000348" ] || fail "canvas is not 360 x 840 ($size)"
echo "ok"
