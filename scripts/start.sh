#!/usr/bin/env bash
# Starts the program, or says in one line how to when there is no display.
set -euo pipefail
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kein Bildschirm gefunden (DISPLAY ist leer) – starten Sie das Programm mit: xvfb-run -a $program"
  exit 0
fi
exec "$program"
