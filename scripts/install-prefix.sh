#!/usr/bin/env bash
# Installs the built program below a prefix (make install) and tells the desktop about the new
# menu entry and file type. Uses sudo only when the prefix is not writable for the current user.
set -euo pipefail
build_dir=$1
prefix=$2

existing=$prefix
while [ ! -e "$existing" ]; do existing=$(dirname "$existing"); done
sudo=""
if [ ! -w "$existing" ] && [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

$sudo cmake --install "$build_dir" --prefix "$prefix"

# Without fresh caches the file type and the menu entry appear only after the next system update.
if command -v update-mime-database >/dev/null; then
  $sudo update-mime-database "$prefix/share/mime"
fi
if command -v update-desktop-database >/dev/null; then
  $sudo update-desktop-database -q "$prefix/share/applications"
fi
echo "Quillbox ist installiert: $prefix/bin/quillbox"
