#!/usr/bin/env bash
# Copies the shipped sample notes file into the default data directory, unless one is there.
set -euo pipefail
sample="$(dirname "$0")/../resources/Beispiel.dbqbx"
target_dir="$HOME/Dokumente/Quillbox"
[ -f "$sample" ] || exit 0
mkdir -p "$target_dir"
[ -e "$target_dir/Beispiel.dbqbx" ] || cp "$sample" "$target_dir/Beispiel.dbqbx"
