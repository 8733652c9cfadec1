#!/usr/bin/env bash
# Makes the pictures of the README again: docs/hauptfenster.png (the main window on the sample
# file), docs/seitenvorschau.png (the print preview) and docs/memo.png (a note laid on the desktop).
#
#   scripts/make-screenshots.sh [PROGRAM]     (default: build/release/src/quillbox)
#
# Needs xvfb-run, openbox, xdotool and imagemagick. The program runs on a screen of its own, with a
# throw-away home and settings directory, so the user's real settings and notes are never touched.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/release/src/quillbox}")
[ -x "$program" ] || { echo "Programm nicht gefunden: $program (zuerst bauen: make build)" >&2; exit 1; }
for tool in xvfb-run openbox xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool fehlt (apt-get install xvfb openbox xdotool imagemagick)" >&2; exit 1; }
done

# Everything below runs on a virtual screen; the first call starts it and calls this script again.
if [ -z "${QUILLBOX_SCREENSHOT_SCREEN:-}" ]; then
  exec env QUILLBOX_SCREENSHOT_SCREEN=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$program"
fi

work=$(mktemp -d /tmp/quillbox-screenshots.XXXXXX)
pids=()
cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # What the program said helps when a window did not come.
  [ "$status" -eq 0 ] || cat "$work/program.log" >&2 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
notes=$HOME/Dokumente/Quillbox/Beispiel.dbqbx
mkdir -p "$XDG_CONFIG_HOME" "$(dirname "$notes")"
cp "$root/resources/Beispiel.dbqbx" "$notes"
printf '[Start]\nLoadFile=##%s\n[Optionen]\nSplashScreen=0\n' "$notes" >"$XDG_CONFIG_HOME/quillbox.cfg"

openbox >/dev/null 2>&1 &
pids+=($!)
"$program" >"$work/program.log" 2>&1 &
pids+=($!)

# Waits for a window whose title matches and prints its id.
window() {
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
  [ -n "$id" ] || { echo "Das Fenster \"$1\" ist nicht erschienen." >&2; return 1; }
  echo "$id"
}
# Gives the window time to draw itself before it is taken.
settle() { sleep 1; }

docs=$root/docs
mkdir -p "$docs"

main=$(window '^Quillbox! ')
xdotool windowactivate --sync "$main"
# The incremental search makes "Projekt Gartenhaus" the current note.
xdotool key alt+s
xdotool type --delay 50 'Projekt Gartenhaus'
settle
import -frame -window "$main" "$docs/hauptfenster.png"

# "Datei" > "Drucken..." asks for printer, scope and layout; OK shows the preview.
xdotool key ctrl+p
window '^Notizen drucken' >/dev/null
xdotool key Return
preview=$(window '^Seitenvorschau$')
settle
import -frame -window "$preview" "$docs/seitenvorschau.png"
xdotool key Escape

# "Notiz" > "Als Memo auf Schreibtisch legen" is the menu's last entry.
xdotool windowactivate --sync "$main"
xdotool key alt+n Up Return
memo=$(window '^Projekt Gartenhaus$')
xdotool windowmove --sync "$memo" 840 360
settle
import -window root "$docs/memo.png"
echo "Bilder geschrieben: $docs/hauptfenster.png, $docs/seitenvorschau.png, $docs/memo.png"
