# A player with a mouse and a keyboard, in the real window: the first launch goes from the
# title to the tutorial; a later one from the title to the home room, then with the mouse to the
# song list, the first card's play button, the difficulty screen's Play, and the song, played
# with the lane keys (1 to 4, or the arrow keys) and kept in a picture mid-song.
source "$(dirname "$0")/window.sh"
start_display
PLAY_X=180
PLAY_Y=703
OK_X=180 OK_Y=408            # the message box's button
LIST_X=108 LIST_Y=778        # the bottom bar's song-list tab
CARD_PLAY_X=278 CARD_PLAY_Y=298  # the first card's play button
START_X=180 START_Y=590      # the difficulty screen's Play button

start_game "$WORK/save"
tap_until_room $PLAY_X $PLAY_Y room_tutorial 60
stop_game

start_game "$WORK/save"
tap_until_room $PLAY_X $PLAY_Y room_inicio 60
# no game server here: the song list refresh fails and says so; the player closes the message
sleep 3
window_shot window-home.png
click $OK_X $OK_Y
sleep 1
tap_until_room $LIST_X $LIST_Y room_menu 20
sleep 1
tap_until_room $CARD_PLAY_X $CARD_PLAY_Y room_dificultad 20
sleep 1
tap_until_room $START_X $START_Y room_cancion 20
xdotool windowfocus --sync "$WINDOW" 2> /dev/null || xdotool windowactivate --sync "$WINDOW"
# the music starts 2.5 s into the room; the player taps the lanes in turn
sleep 4
for _ in 1 2 3; do
  for lane in 1 2 3 4; do hold_key "$lane" 0.15; done
  for arrow in Up Down Right Left; do hold_key "$arrow" 0.15; done
done
xdotool keydown --window "$WINDOW" 3
sleep 0.2
window_shot window-mid-song.png
xdotool keyup --window "$WINDOW" 3
in_room room_cancion || fail "the song did not start"
[ "$(rooms_seen room_inicio)" -eq 1 ] || fail "the song was left early"
kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended during the song"
stop_game
echo "ok"
