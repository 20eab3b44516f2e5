#!/usr/bin/env bash
# Times kelvorn-item as whole processes against the plain tools that read the same bytes, side by
# side: each round runs the command and then its yardstick, so that a drift in the machine's speed
# moves both, and the median of the rounds' ratios is printed beside its goal. Goals are reported,
# never enforced.
#
#   bench/cli_bench.sh [BUILD_DIR]    (default build-bench/, configured for Release when missing)
#
# KELVORN_BENCH_ROUNDS sets the rounds over 10,000 files (default 11); get runs ten times as many,
# and apply against its shell loop of 10,000 set calls, which takes a while, and against a loop of
# careful saves (a new file, synced, renamed over the old) in the build folder's file system,
# KELVORN_BENCH_APPLY_ROUNDS (default 3), and the floor of that loop without syncs. KELVORN_BENCH_ONLY_APPLY=1
# runs the apply comparisons alone. KELVORN_BENCH_DISK names another folder for the disk comparisons
# (one on another file system, such as a journaled ext4 mounted for the purpose).
set -euo pipefail
source "$(dirname "$0")/../scripts/setup-lib.sh"
build_dir=$(realpath "${1:-$project_root/build-bench}")
rounds=${KELVORN_BENCH_ROUNDS:-11}
apply_rounds=${KELVORN_BENCH_APPLY_ROUNDS:-3}
only_apply=${KELVORN_BENCH_ONLY_APPLY:-}

# GNU time measures the peak memory.
ensure_packages "${build_packages[@]}" time
configure "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKELVORN_BUILD_BENCHMARKS=ON
cmake --build "$build_dir" --target kelvorn-item rename_loop >/dev/null
tool=$build_dir/programs/kelvorn-item/kelvorn-item
rename_loop=$build_dir/bench/rename_loop

work=$(mktemp -d)
memory=
disk=
trap 'rm -rf "$work" ${memory:+"$memory"} ${disk:+"$disk"}' EXIT
# 10,000 items of random bytes, cut from one stream by one process; the catalogue is the shipped one.
head -c 4000000 /dev/urandom | (cd "$work" && split -b 400 -a 5 -d --additional-suffix=.hif - item)
cp "$project_root/data/Data.txt" "$work/"
cd "$work"
# 10,000 items of the game for check --game: 100 drawn from seeds as the game draws them (magic and
# unique weapons, armour, rings, staffs and books at every level), and 20 made from a user's choices,
# which a rebuild changes; all of them repeated, cut from one stream.
mkdir drawn rebuild
for ((seed = 0; seed < 20; seed++)); do
  for base in '#119' '#70' '#156' '#152' '#114'; do
    "$tool" new "drawn/$seed-${base#\#}.hif" --base "$base" --draw --level $((seed * 3)) --seed "$seed" >/dev/null
  done
  "$tool" new "drawn/made-$seed.hif" --base '#119' --prefix "King's" --suffix haste --seed "$seed" >/dev/null
done
drawn=(drawn/*.hif)
for ((item = 0; item < 10000; item++)); do echo "${drawn[item % ${#drawn[@]}]}"; done | xargs cat |
  split -b 400 -a 5 -d --additional-suffix=.hif - rebuild/item

# Runs one command with its output thrown away and prints how many microseconds it took, from the
# shell's own clock (EPOCHREALTIME without its decimal sign, which follows the locale), so that no
# other process is timed with it.
micros() {
  local start=${EPOCHREALTIME//[.,]/}
  "$@" >/dev/null 2>&1 || true
  local end=${EPOCHREALTIME//[.,]/}
  echo $((end - start))
}

# compare NAME GOAL_FACTOR ROUNDS YARDSTICK_NAME -- COMMAND... -- YARDSTICK...
compare() {
  local name=$1 goal=$2 count=$3 yardstick_name=$4
  shift 5
  local command=() yardstick=()
  while [ "$1" != -- ]; do command+=("$1"); shift; done
  shift
  yardstick=("$@")
  "${command[@]}" >/dev/null 2>&1 || true  # warm-up: the files in the page cache, the program loaded
  "${yardstick[@]}" >/dev/null 2>&1 || true
  local round a b
  for ((round = 0; round < count; round++)); do
    a=$(micros "${command[@]}")
    b=$(micros "${yardstick[@]}")
    echo "$a $b"
  done | awk -v name="$name" -v goal="$goal" -v yardstick="$yardstick_name" '
    function median(values, n,   sorted, i, j, t) {
      for (i = 1; i <= n; i++) sorted[i] = values[i]
      for (i = 2; i <= n; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
        t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
      }
      return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    { n++; a[n] = $1; b[n] = $2; ratio[n] = $2 > 0 ? $1 / $2 : 0 }
    END {
      r = median(ratio, n)
      printf "%-34s %9.2f ms   %-6s %8.2f ms   %5.2fx   goal: within %sx  %s\n", name, median(a, n) / 1000,
             yardstick, median(b, n) / 1000, r, goal, r <= goal ? "met" : "MISSED"
    }'
}

# The edit that apply and a loop of set calls each make in turn: every run changes every file, so
# neither finds a file that already holds its value and skips the write.
apply_price() { "$tool" apply price.json; }
set_loop() {
  local file
  for file in item*.hif; do "$tool" set "$file" Price=2000; done
}

echo "== kelvorn-item as whole processes, median of the rounds"
if [ -z "$only_apply" ]; then
  # First, while the shell is small: a larger shell takes longer to start each command, which would
  # hide part of a short command's time.
  compare "get FILE ItemType" 2 $((10 * rounds)) od -- "$tool" get item00000.hif ItemType -- \
    od -An -tx1 -j36 -N4 item00000.hif
  compare "show --json, 10,000 files" 3 "$rounds" cat -- "$tool" show --json item*.hif -- cat item*.hif
  compare "check, 10,000 files" 3 "$rounds" cat -- "$tool" check item*.hif -- cat item*.hif
  compare "check --game, 10,000 files" 3 "$rounds" cat -- "$tool" check --game rebuild/item*.hif -- cat rebuild/item*.hif
  compare "show --tsv --fields Price" 2 "$rounds" cat -- "$tool" show --tsv --fields Price item*.hif -- cat item*.hif
fi
# The document as a script makes it: all that show --json prints, with one text changed in each item,
# and without the records it was made from, as the loops change the files between the rounds.
"$tool" show --json item*.hif 2>/dev/null |
  sed -e 's/"Price":{"offset":228,"raw":"\([0-9a-f]*\)","text":"[^"]*"}/"Price":{"offset":228,"raw":"\1","text":"1000"}/' \
    -e 's/"record":"[0-9a-f]*",//' >price.json
# At least ten times faster: within a tenth of the loop's time. Every save waits for the disk twice
# (the new file, then its folder), which neither can spare; in memory (tmpfs) the figure is the
# tools' own.
compare "apply, 10,000 files, on disk" 0.1 "$apply_rounds" "set loop" -- apply_price -- set_loop
# The peak memory of apply over a document of 100,000 items (the document of the 10,000 files ten
# times, some 600 MB): it reads the document as a stream, so at most 64 MB.
awk 'NR > 1 && $0 != "]" { sub(/\},?$/, "},"); print }' price.json >items.part
{
  echo '['
  for ((copy = 0; copy < 10; copy++)); do cat items.part; done | sed '$ s/},$/}/'
  echo ']'
} >large.json
rm items.part
peak=$(/usr/bin/time -f '%M' -o /dev/stdout "$tool" apply --dry-run large.json 2>/dev/null | tail -1)
awk -v peak="$peak" -v size="$(stat -c %s large.json)" 'BEGIN {
  printf "%-34s %9.1f MB   of a %d MB document   goal: at most 64 MB  %s\n", "apply, 100,000 items, peak memory",
         peak / 1024, size / 1048576, peak <= 65536 ? "met" : "MISSED" }'
rm large.json
# At least twenty times faster than careful saves one at a time, on the disk the project is built
# on: each of those waits for the journal, where apply's batches sync each file system once.
disk=$(mktemp -d "${KELVORN_BENCH_DISK:-$build_dir}/apply-bench.XXXXXX")
cp item*.hif price.json "$disk/"
(cd "$disk" && echo "   (in $(stat -f -c %T .))" &&
  compare "apply, 10,000 files, build disk" 0.05 "$apply_rounds" "fsync loop" -- apply_price -- "$rename_loop" 228 item*.hif &&
  # The floor under any way of saving these files one by one: the same loop without a sync, and
  # with one sync of the file system at the end. Where it misses the goal, the file system's own
  # work of making, renaming and freeing files costs more than the goal leaves.
  compare "floor: no sync, build disk" 0.05 "$apply_rounds" "fsync loop" -- "$rename_loop" --no-fsync 228 item*.hif -- \
    "$rename_loop" 228 item*.hif &&
  compare "floor: one syncfs, build disk" 0.05 "$apply_rounds" "fsync loop" -- "$rename_loop" --syncfs 228 item*.hif -- \
    "$rename_loop" 228 item*.hif)
if [ -d /dev/shm ] && memory=$(mktemp -d /dev/shm/kelvorn-bench.XXXXXX); then
  cp item*.hif price.json "$memory/"
  cd "$memory"
  compare "apply, 10,000 files, in tmpfs" 0.1 "$apply_rounds" "set loop" -- apply_price -- set_loop
fi
