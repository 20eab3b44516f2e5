#!/usr/bin/env bash
# kelvorn-item built for Windows, run under Wine, against the build for this machine: the same
# commands in two fresh folders must give the same standard output, standard error, exit status and
# files, byte for byte.
#   same_on_windows.sh LINUX_TOOL WINDOWS_TOOL MADE_UP_GAME CATALOGUE WORK_FOLDER
set -euo pipefail
linux_tool=$1 windows_tool=$2 made_up_game=$3 catalogue=$4 work=$5

# Each step is a command line of kelvorn-item, run from its folder; a step may read standard input.
# Among them: records holding line ends (10 and 13), which a text-mode stream would change, and a
# file name beyond ASCII.
steps=(
  'new sword.hif --base "Short Sword" --prefix "King'"'"'s" --suffix "of quality" --seed 7'
  'new bow.itm --base "Short Bow" --seed 12 --unidentified'
  'new ring.hif --base "#1" --draw --level 30 --seed 99'
  'new sword.hif --base "Short Sword" --seed 7'
  'show sword.hif bow.itm'
  'show --json sword.hif ring.hif'
  'card sword.hif ring.hif'
  'card --json bow.itm'
  'get sword.hif Name Price MinDamage Identified'
  'set sword.hif Price=1234 Name=Blade'
  'set sword.hif Price=many'
  'set bow.itm Price=10 Durability=13'
  'show bow.itm'
  'set --dry-run bow.itm Durability=3'
  'show --json bow.itm >bow.json'
  'apply <bow.json'
  'apply bow.json'
  'apply < <(cat bow.json)'
  'convert sword.hif sword.itm'
  'convert bow.itm bow.hif'
  'convert sword.hif ÉPÉE.ITM'
  'convert bow.itm bow.hif'
  'set bow.itm Durability=1 -o ./bow.itm'
  'show ÉPÉE.ITM'
  'convert sword.hif sword.hif'
  'diff sword.hif bow.hif'
  'diff sword.hif sword.hif'
  'check sword.hif bow.itm'
  'rebuild ring.hif'
  'rebuild --json ring.hif'
  'rebuild ring.hif -o rebuilt.hif'
  'show missing.hif'
  'show nowhere/missing.hif'
  'show Data.txt'
  'picture sword.hif -o sword.png --game-files game'
  'picture bow.itm -o bow.png --game-files game/DIABDAT.MPQ'
  'picture sword.hif -o none.png --game-files nowhere'
  'picture sword.hif -o cut.png --game-files cut/DIABDAT.MPQ'
  'pictures -o sheet --game-files game'
  'card --png -o card.png --scale 2 --game-files game ring.hif'
)

prepare() {
  rm -rf "$1"
  mkdir -p "$1/game"
  cp "$catalogue" "$1/Data.txt"
  "$made_up_game" "$1/game"
  # An archive cut short, as a copy that stopped.
  mkdir "$1/cut"
  head -c 40000 "$1/game/DIABDAT.MPQ" >"$1/cut/DIABDAT.MPQ"
}

# run TOOL FOLDER: every step, its outputs as files of the folder's results/.
run() {
  local tool=$1 folder=$2 number=0 step
  mkdir -p "$folder/results"
  for step in "${steps[@]}"; do
    number=$((number + 1))
    local status=0
    (cd "$folder" && eval "$tool $step" >"results/$number.out" 2>"results/$number.err") || status=$?
    echo "$status" >"$folder/results/$number.status"
  done
}

prepare "$work/linux"
prepare "$work/windows"
run "$(printf %q "$linux_tool")" "$work/linux"
run "wine $(printf %q "$windows_tool")" "$work/windows"
if ! diff -r "$work/linux" "$work/windows"; then
  echo "The Windows build differs from this machine's; the steps are numbered from 1:" >&2
  printf '%s\n' "${steps[@]}" | cat -n >&2
  exit 1
fi
echo "kelvorn-item for Windows: ${#steps[@]} steps and $(find "$work/linux" -type f | wc -l) files the same as this machine's"
