#!/usr/bin/env bash
# The bash completion as a shell runs it: commands, options, and field names in any case, as the
# program takes them. Usage: completion_test.sh KELVORN_ITEM COMPLETION_SCRIPT
set -uo pipefail
program=$1
source /usr/share/bash-completion/bash_completion
source "$2"
failures=0

# expect "WORD..." "COMPLETION..." : completes the last word of the line and compares.
expect() {
  local -a COMP_WORDS=($1)
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_WORDS[0]=$program
  local COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE="${COMP_WORDS[*]}"
  local COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  # compopt works only inside a completion the shell runs; its options are not what is tested here.
  compopt() { :; }
  _kelvorn_item
  unset -f compopt
  local got="${COMPREPLY[*]}"
  if [ "$got" != "$2" ]; then
    echo "FAIL: '$1' completes to '$got', not '$2'"
    failures=$((failures + 1))
  fi
}

# expect_words COMPLETION WORD... : the same for words as the shell splits them, with spaces and quotes.
expect_words() {
  local wanted=$1
  shift
  local -a COMP_WORDS=("$@")
  COMP_WORDS[0]=$program
  local COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE="${COMP_WORDS[*]}"
  local COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  compopt() { :; }
  _kelvorn_item
  unset -f compopt
  local got="${COMPREPLY[*]}"
  if [ "$got" != "$wanted" ]; then
    echo "FAIL: '$*' completes to '$got', not '$wanted'"
    failures=$((failures + 1))
  fi
}

expect "kelvorn-item ap" "apply"
expect "kelvorn-item help ap" "apply"
expect "kelvorn-item get a.hif pri" "Price"
expect "kelvorn-item get a.hif PRICE" "Price"
expect "kelvorn-item set a.hif maxd" "MaxDamage= MaxDurability="
expect "kelvorn-item set a.hif Price=1 identifiedn" "IdentifiedName="
expect "kelvorn-item show --fields name,pr" "name,Price name,Prefix"
expect "kelvorn-item show --fields ITEMT" "ItemType"
expect "kelvorn-item show --t" "--tsv"
expect "kelvorn-item apply --d" "--dry-run"
expect "kelvorn-item apply --f" "--force"
expect "kelvorn-item show --format " "itm hif"
expect "kelvorn-item --q" "--quiet"
expect "kelvorn-item set a.hif --q" "--quiet"
expect "kelvorn-item --quiet set a.hif pric" "Price="
expect "kelvorn-item her" "heroes hero"
expect "kelvorn-item take single_0.sv left-" "left-ring left-hand"
expect "kelvorn-item put single_0.sv INVE" "inventory"
expect "kelvorn-item put single_0.sv belt" "belt1 belt2 belt3 belt4 belt5 belt6 belt7 belt8"
expect "kelvorn-item put --d" "--dry-run"
expect "kelvorn-item card a.hif --p" "--png"
expect "kelvorn-item card a.hif --png --sc" "--scale"
expect "kelvorn-item card a.hif --png --scale " "1 2 3 4 5 6 7 8"
# Every command and option as the program declares it, also those the completion once missed.
expect "kelvorn-item re" "rebuild"
expect "kelvorn-item new --for" "--force"
expect "kelvorn-item check --g" "--game"
expect "kelvorn-item new --spell fireb" ""
expect "kelvorn-item new X.HIF --spell fireb" "Firebolt Fireball"
expect "kelvorn-item new X.itm --spell town" "Town\\ Portal"
expect "kelvorn-item new X.HIF --oil blacks" "Blacksmith\\ Oil"

# Names inside the quotes the user opened, a suffix without its "of", and options with their values
# in one word.
expect_words "'Short Sword'" kelvorn-item new a.itm --base "'short sw"
expect_words '"Short Sword"' kelvorn-item new a.itm --base '"Short Sw'
expect_words "'King'\\''s'" kelvorn-item new a.itm --prefix "'king"
expect_words 'Short\ Sword' kelvorn-item new a.itm --base 'Short\ Sw'
expect_words "haste" kelvorn-item new a.itm --suffix has
expect_words "'of haste'" kelvorn-item new a.itm --suffix "'of has"
expect "kelvorn-item affixes --game=dia" "--game=diablo"
expect_words "Firebolt" kelvorn-item new a.hif --base '#140' --spell firebo
expect_words "'Oil of Mastery'" kelvorn-item new a.hif --base Oil --oil "'oil of m"
expect_words 'Short\ Sword' kelvorn-item affixes --game=Hellfire --for 'short\ sw'
here=$PWD
cd "$(mktemp -d)" && touch Data.txt
expect "kelvorn-item --catalogue=Da" "--catalogue=Data.txt"
rm -f Data.txt && cd "$here"

[ $failures -eq 0 ] || { echo "$failures completions wrong"; exit 1; }
echo "completions in order"
