#!/usr/bin/env bash
# The activation rule on a real X server, driven from outside as a user would drive it: on
# desktops with a window manager (openbox; icewm, whose Alt+Tab list holds windows kept off
# the task bar) and on a bare X server, where only a press moves the focus. What the user
# sees is checked: the hand of a list page goes back to the first row when the page's
# activation runs. With the window managers, the first tour window is also minimised and
# maximised (openbox, which offers both though the window asks for neither; maximised also by
# two requests at once and 10 ms apart, several times) and put into full screen (icewm, which
# offers that): it must come straight back as it was.
#   activation_desktop.sh PROGRAM
# ACTIVATION_TEST_WM names another EWMH window manager to try in openbox's place.
# Needs: xvfb xdotool x11-utils imagemagick openbox icewm wmctrl (Debian). Sets its own platform
# (xcb), a private X server on a free display, a temporary HOME and data folder.
set -euo pipefail
program=${1:?usage: activation_desktop.sh PROGRAM}
wm=${ACTIVATION_TEST_WM:-openbox}
for tool in Xvfb "$wm" icewm xdotool xwininfo xprop xev xmessage wmctrl; do
  command -v "$tool" >/dev/null || { echo "missing $tool (run scripts/setup.sh)" >&2; exit 1; }
done
conv=/usr/bin/convert; [ -x "$conv" ] || conv=convert

work=$(mktemp -d /tmp/activation-desktop.XXXXXX)
pids=()
stop_all() {
  local p
  program_pid=""
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  pids=()
}
cleanup() { program_pid=""; stop_all; rm -rf "$work"; }
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# The desktop: 1024 x 768. Standard panel pages (332 x 249) and the single-channel screen
# (328 x 252) stand centred; points below are relative to a page's top-left corner.
readonly W=1024 H=768
readonly PAGE_X=$(((W - 332) / 2)) PAGE_Y=$(((H - 249) / 2))
readonly MAIN_X=$(((W - 328) / 2)) MAIN_Y=$(((H - 252) / 2))
# Where the hand shows on each row: screen 11 (rows at Left 8 px), screen 60 (Left 16 px).
declare -A HAND=([Calibration]="24 69" [Indication]="24 101" [BlowBack]="24 133" [Maintenance]="24 185"
                 [Start]="32 77" [Cancel]="32 117")
# Keys: the maintenance key of screen 0; Down and Enter of screen 11; Down and the own Enter
# of screen 60; a bare spot of a page.
readonly WRENCH="292 218" DOWN11="295 157" ENTER11="295 217" DOWN60="298 154" OWN60="296 214" BARE="154 236"

phase=""
explain="" # a command that tells more about a failure, while set
fail() {
  echo "FAIL [$phase]: $*" >&2
  [ -z "$explain" ] || "$explain" >&2
  if [ -n "${DISPLAY:-}" ]; then
    "$conv" x:root "$PWD/activation-desktop-failure.png" 2>/dev/null \
      && echo "screen saved to $PWD/activation-desktop-failure.png" >&2
  fi
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 1
}

# Polls a condition (a shell command) every 50 ms for up to 10 s; the program must live on.
wait_until() {
  local what=$1; shift
  local i
  for i in $(seq 200); do
    "$@" && return 0
    [ -z "${program_pid:-}" ] || kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

# The same with a limit of the given seconds by the clock.
wait_within() {
  local limit=$1 what=$2; shift 2
  local deadline=$((${EPOCHREALTIME/./} + limit * 1000000))
  until "$@"; do
    [ -z "${program_pid:-}" ] || kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for $what"
    [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || fail "$what: not within $limit s"
    sleep 0.05
  done
}

click_page() { # x y relative to a standard page
  xdotool mousemove $((PAGE_X + $1)) $((PAGE_Y + $2)) click 1
}

# The hand is skin-coloured; rows without it show navy and a white diamond.
hand_on() {
  local x y p r g b
  read -r x y <<<"${HAND[$1]}"
  p="p{$((PAGE_X + x)),$((PAGE_Y + y))}"
  read -r r g b < <("$conv" x:root -format "%[fx:int(255*$p.r)] %[fx:int(255*$p.g)] %[fx:int(255*$p.b)]\n" info: 2>/dev/null) || return 1
  [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$g" -lt 230 ] && [ "$b" -gt 100 ] && [ "$b" -lt 190 ]
}
wait_hand() { wait_until "the hand on $1" hand_on "$1"; }

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_focus() { wait_until "the focus on window $1 ($2)" focused "$1"; }
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
unmapped() { ! mapped "$1"; }

# The program's visible windows; the panel page on show is the one of a panel page's size.
windows() { xdotool search --onlyvisible --class '^simpanel$' 2>/dev/null; }
panel_window() {
  local w size
  for w in $(windows); do
    size=$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    case $size in 332x249|328x252|324x249) echo "$w"; return 0 ;; esac
  done
  return 1
}
# A visible window of the program that is not in the given list.
other_window() {
  local w
  for w in $(windows); do
    [[ " $* " == *" $w "* ]] || { echo "$w"; return 0; }
  done
  return 1
}

# Client position and size of a window, and its frame's top and right extents (0 without a
# window manager).
geometry_of() {
  local info ext
  info=$(xwininfo -id "$1")
  cx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  cy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  cw=$(awk '/Width:/ {print $2}' <<<"$info")
  ch=$(awk '/Height:/ {print $2}' <<<"$info")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  read -r _ frame_right frame_top _ <<<"${ext:-0 0 0 0}"
}

start_desktop() { # the window manager, or none
  # The window manager and the program both get the private home, so neither writes outside it.
  export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
  export XDG_CACHE_HOME=$work/home/cache XDG_STATE_HOME=$work/home/state XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
  # No reset when the last client leaves: a client that comes and goes before the window
  # manager (on a shared machine, one still bound for an earlier server of the same number)
  # would reset the server and turn the window manager or the program away as they connect.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 ${W}x${H}x24 -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_until "the X server" test -s "$work/display"
  export DISPLAY=:$(head -n1 "$work/display")
  if [ "$1" != none ]; then
    "$1" >"$work/wm.log" 2>&1 &
    pids+=($!)
    wait_until "the window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
  fi
  QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($!)
  wait_until "the first tour window" sh -c "xdotool search --onlyvisible --name '^Form1\$' >/dev/null 2>&1"
  tour=$(xdotool search --onlyvisible --name '^Form1$' | head -n1)
  wait_until "the single-channel screen" panel_window >/dev/null
  main=$(panel_window)
  wait_focus "$main" "the single-channel screen"
}

# From screen 0 to screen 11 with the hand on "Blow Back".
to_blow_back_on_11() {
  xdotool mousemove $((MAIN_X + ${WRENCH% *})) $((MAIN_Y + ${WRENCH#* })) click 1
  wait_hand Calibration
  down_twice_on_11
}
down_twice_on_11() {
  click_page $DOWN11; wait_hand Indication
  click_page $DOWN11; wait_hand BlowBack
}

# On screen 60 with the hand on "Cancel Blow Back": the own Enter's message box, closed with
# OK, runs no activation; the hand stays, and Down wraps it to the first row.
message_box_runs_no_activation() {
  local page box
  page=$(panel_window) || fail "no panel page on show"
  click_page $OWN60
  wait_until "the message box" other_window "$page" "$tour" >/dev/null
  box=$(other_window "$page" "$tour")
  wait_focus "$box" "the message box"
  xdotool key Return
  wait_until "the message box to close" unmapped "$box"
  wait_focus "$page" "the page, back from its message box"
  sleep 0.3 # nothing must happen: give a wrong activation its time to show
  hand_on Cancel || fail "closing the message box ran the page's activation"
  click_page $DOWN60
  wait_hand Start
}

# The first tour window's client area: 282 x 213 at 4, 20 (the frame in the desktop's corner).
readonly TOUR_PLACE="4,20 282x213"
# Its Enter, and the Home of the next window, relative to the client area.
readonly TOUR_ENTER="248 180" TOUR_HOME="248 36"

# The window manager puts the first tour window into another state at a request (the
# arguments). The window's events are recorded from before the request, and a sign of the
# change (an event's words: an unmapping, a configuration to the desktop's width) must show
# there, since the window's properties may be back before anyone reads them; within a second
# of the request the window is back: viewable, in no such state, at its place and size, and
# then with the focus. The page's hand (on hand-before) has stayed where it was; a press on
# the page then runs its activation (the hand on hand-after).
tour_comes_back() { # what sign hand-before hand-after request...
  local what=$1 sign=$2 before=$3 after=$4 start
  shift 4
  record_tour_events
  "$@"
  start=${EPOCHREALTIME/./}
  explain=tour_events
  wait_within 1 "the tour window $what and back" tour_back_from "$sign"
  explain=""
  echo "  tour window $what and back in $(((${EPOCHREALTIME/./} - start) / 1000)) ms"
  kill "$recorder"
  wait_focus "$tour" "the tour window, back"
  sleep 0.3 # nothing must happen: give a wrong activation its time to show
  hand_on "$before" || fail "the tour window $what and back ran the page's activation"
  tour_back_from "$sign" || fail "the tour window $what did not stay as it was"
  click_page $BARE
  wait_hand "$after"
}

# The same request sent twice (arguments: the gap in seconds, 0 for both at once, and the
# request), several times in a row: each time the sign of the change shows and the window is
# back within a second at its place and size, and it is still there a moment later.
tour_comes_back_from_pairs() { # what sign rounds gap request...
  local what=$1 sign=$2 rounds=$3 gap=$4 round from start first
  shift 4
  record_tour_events
  for round in $(seq "$rounds"); do
    from=$(($(wc -l <"$work/events") + 1))
    "$@" &
    first=$!
    [ "$gap" = 0 ] || sleep "$gap"
    "$@"
    wait "$first" || fail "the first request of round $round failed"
    start=${EPOCHREALTIME/./}
    explain=tour_events
    wait_within 1 "the tour window $what (round $round) and back" tour_back_from "$sign" "$from"
    echo "  tour window $what (round $round) and back in $(((${EPOCHREALTIME/./} - start) / 1000)) ms"
    sleep 0.2 # a request that won late would show by now
    tour_back_from "$sign" "$from" || fail "the tour window $what (round $round) did not stay as it was"
    explain=""
  done
  kill "$recorder"
}

# Records the tour window's events into $work/events from now on.
record_tour_events() {
  : >"$work/events"
  xev -id "$tour" -event structure -event property >"$work/events" 2>/dev/null &
  recorder=$!
  pids+=($recorder)
  wait_until "the tour window's event recorder" recorder_listens
}
# The recorder listens once it reports a property set after its start.
recorder_listens() {
  xprop -id "$tour" -f _DESKTOP_TEST_MARK 8s -set _DESKTOP_TEST_MARK 1 && grep -q _DESKTOP_TEST_MARK "$work/events"
}
tour_events() {
  echo "the tour window's events:"; sed 's/^/  /' "$work/events"
  xwininfo -id "$tour" | grep -E 'Absolute|Width|Height|Map State'; xprop -id "$tour" WM_STATE _NET_WM_STATE
}
# Polled often on a busy machine, so it starts few processes: one for the events, one for the
# window's place and one for its states.
tour_back_from() { # sign [the events' line from which it shows]
  local info states
  tail -n +"${2:-1}" "$work/events" | grep -q "$1" || return 1
  info=$(xwininfo -id "$tour" 2>/dev/null) || return 1
  [[ $info =~ "Map State: IsViewable" ]] || return 1
  [[ $info =~ "Absolute upper-left X: "+([0-9-]+).*"Absolute upper-left Y: "+([0-9-]+).*"Width: "([0-9]+).*"Height: "([0-9]+) ]] || return 1
  [ "${BASH_REMATCH[1]},${BASH_REMATCH[2]} ${BASH_REMATCH[3]}x${BASH_REMATCH[4]}" = "$TOUR_PLACE" ] || return 1
  states=$(xprop -id "$tour" WM_STATE _NET_WM_STATE 2>/dev/null) || return 1
  [[ ! $states =~ Iconic|HIDDEN|MAXIMIZED|FULLSCREEN ]]
}

# The first tour window's Enter opens the next window, whose Home brings the first back.
tour_goes_on() {
  local page next
  page=$(panel_window) || fail "no panel page on show"
  geometry_of "$tour"
  xdotool mousemove $((cx + ${TOUR_ENTER% *})) $((cy + ${TOUR_ENTER#* })) click 1
  wait_until "the first tour window to go" unmapped "$tour"
  wait_until "the next tour window" other_window "$page" >/dev/null
  next=$(other_window "$page")
  geometry_of "$next"
  xdotool mousemove $((cx + ${TOUR_HOME% *})) $((cy + ${TOUR_HOME#* })) click 1
  wait_until "the first tour window again" mapped "$tour"
  wait_until "the next tour window to go" unmapped "$next"
}

# A press on the tour window's title bar gives it the focus (and leaves its geometry read).
press_tour_title_bar() {
  geometry_of "$tour"
  xdotool mousemove $((cx + cw / 3)) $((cy - frame_top / 2)) click 1
  wait_focus "$tour" "the tour window, by its title bar"
}

# --- With a window manager ---------------------------------------------------------------
phase="$wm"
start_desktop "$wm"
to_blow_back_on_11

# A click on the tour window's title bar, then on the panel page.
press_tour_title_bar
click_page $BARE
wait_hand Calibration

# The keyboard's way: the window manager moves the focus on a switcher's request, with no
# press in the program (openbox's Alt+Tab list leaves out windows kept off the task bar, as
# all of this program's windows are; the icewm pass below takes Alt+Tab itself).
down_twice_on_11
panel=$(panel_window) || fail "no panel page on show"
xdotool windowactivate "$tour"
wait_focus "$tour" "the tour window, by the switcher"
xdotool windowactivate "$panel"
wait_hand Calibration

# Another program and back: no activation; Enter then acts on "Blow Back".
down_twice_on_11
xmessage -geometry 240x60+700+20 "another program" >/dev/null 2>&1 &
other_pid=$!
pids+=($other_pid)
wait_until "another program's window" sh -c "xdotool search --onlyvisible --class '^xmessage\$' >/dev/null 2>&1"
other=$(xdotool search --onlyvisible --class '^xmessage$' | head -n1)
xdotool mousemove 720 30 click 1
wait_focus "$other" "another program"
click_page $BARE
wait_focus "$panel" "the panel page, back from another program"
sleep 0.3 # nothing must happen: give a wrong activation its time to show
hand_on BlowBack || fail "coming back from another program ran the page's activation"
kill "$other_pid"

# A message box opened and closed.
click_page $ENTER11
wait_hand Start
click_page $DOWN60
wait_hand Cancel
message_box_runs_no_activation

# The window manager minimises the tour window while the page is the active window, then
# maximises it after a press on its title bar, where its buttons are.
click_page $DOWN60
wait_hand Cancel
tour_comes_back minimised UnmapNotify Cancel Start xdotool windowminimize "$tour"
tour_goes_on
click_page $DOWN60
wait_hand Cancel
press_tour_title_bar
tour_comes_back maximised "width $W" Cancel Start wmctrl -i -r "$tour" -b add,maximized_vert,maximized_horz
# Two maximise requests close together (a script, a quick double action) end the same way,
# however the window manager's handling of the two and the program's undoing interleave.
maximise=(wmctrl -i -r "$tour" -b add,maximized_vert,maximized_horz)
tour_comes_back_from_pairs "maximised twice at once" "width $W" 3 0 "${maximise[@]}"
tour_comes_back_from_pairs "maximised twice 10 ms apart" "width $W" 3 0.01 "${maximise[@]}"
tour_goes_on

# The title bar, then the tour window's close box: the panel page takes over.
click_page $DOWN60
wait_hand Cancel
press_tour_title_bar
xdotool mousemove $((cx + cw + frame_right - frame_top / 2)) $((cy - frame_top / 2)) click 1
wait_until "the tour window to close" unmapped "$tour"
wait_hand Start
stop_all
echo "$wm: title bar, switcher, another program, message box, minimise, maximise and close box: PASS"

# --- Alt+Tab there and back -------------------------------------------------------------
phase="icewm"
start_desktop icewm
to_blow_back_on_11
xdotool key alt+Tab
wait_focus "$tour" "the tour window, by Alt+Tab"
xdotool key alt+Tab
wait_hand Calibration

# Full screen, which icewm offers for the tour window (Alt+F11).
down_twice_on_11
tour_comes_back "in full screen" "width $W" BlowBack Calibration wmctrl -i -r "$tour" -b add,fullscreen
tour_goes_on
stop_all
echo "icewm: Alt+Tab and full screen: PASS"

# --- A bare X server: the press watch --------------------------------------------------
phase="bare X"
start_desktop none
to_blow_back_on_11

# A press on the tour window's body, then on the panel page.
geometry_of "$tour"
xdotool mousemove $((cx + 100)) $((cy + 180)) click 1
wait_focus "$tour" "the tour window, by a press"
click_page $BARE
wait_hand Calibration

down_twice_on_11
click_page $ENTER11
wait_hand Start
click_page $DOWN60
wait_hand Cancel
message_box_runs_no_activation
stop_all
echo "bare X: press on the tour window and message box: PASS"
