# A player with a mouse and a keyboard, in the real window: the first launch goes from the
# title to the tutorial, a later one from the title to the home room.
source "$(dirname "$0")/window.sh"
start_display
PLAY_X=180
PLAY_Y=703

start_game "$WORK/save"
tap_until_room $PLAY_X $PLAY_Y room_tutorial 60
stop_game

start_game "$WORK/save"
tap_until_room $PLAY_X $PLAY_Y room_inicio 60
sleep 2
window_shot window-home.png
stop_game
echo "ok"
