# Bash completion for kelvorn-item: commands, options, item files, field names, and the names of base
# items, affixes, uniques, spells and oils as the program itself lists them, matched in any case as the
# program takes them. The build puts the lists of commands and options, made from the program's own
# declarations, after this comment (declarations_writer.cpp).

# The words of $1 that begin with $2, in any case, each with $3 before it and $4 after it.
_kelvorn_item_matching() {
  local word start=${2,,}
  for word in $1; do
    [[ ${word,,} == "$start"* ]] && printf '%s\n' "${3-}$word${4-}"
  done
}

_kelvorn_item_fields() {
  "${words[0]}" fields 2>/dev/null | awk '{ print $1 }'
}

# A list of fields separated by commas: the field being typed after the last comma.
_kelvorn_item_field_list() {
  local given=$1 done=""
  [[ $given == *,* ]] && done=${given%,*},
  mapfile -t COMPREPLY < <(_kelvorn_item_matching "$(_kelvorn_item_fields)" "${given##*,}" "$done")
  compopt -o nospace
}

# Whether the word is one of the words of the list.
_kelvorn_item_among() {
  [[ " $2 " == *" $1 "* ]]
}

# The names the program lists with --names for one game, those that start with what is typed (in any
# case), quoted for the shell: inside the quotes the user opened, else with backslashes. The oils are
# Hellfire's alone. A suffix is
# matched with or without its "of ", as the program takes it.
_kelvorn_item_names() {
  local program=$1 list=$2 game=$3 filter=${4-} name
  [[ -n $game ]] || return
  local quote="" typed=$cur
  case $typed in
    \'* | \"*) quote=${typed:0:1} typed=${typed:1} ;;
    *) typed=${typed//\\/} ;;
  esac
  while IFS= read -r name; do
    case $filter in
      prefix) [[ $name == "of "* ]] && continue ;;
      suffix)
        [[ $name == "of "* ]] || continue
        [[ ${typed,,} == "of "* || ${typed,,} == "o" || ${typed,,} == "of" ]] || name=${name#of }
        ;;
    esac
    [[ ${name,,} == "${typed,,}"* ]] || continue
    if [[ $quote == "'" ]]; then
      COMPREPLY+=("'${name//\'/\'\\\'\'}'")
    elif [[ -n $quote ]]; then
      COMPREPLY+=("\"${name//\"/\\\"}\"")
    else
      COMPREPLY+=("$(printf '%q' "$name")")
    fi
  done < <(if [[ $list == oils ]]; then "$program" oils --names; else "$program" "$list" --game "$game" --names; fi 2>/dev/null)
}

_kelvorn_item() {
  local cur prev words cword
  _init_completion -n = || return

  local command="" index
  for ((index = 1; index < cword; index++)); do
    case ${words[index]} in
      -*) _kelvorn_item_among "${words[index]}" "$_kelvorn_item_program_valued" && ((index++)) ;;
      *) command=${words[index]}; break ;;
    esac
  done

  # The positional arguments before the one being completed, and the game the command's names are of:
  # --game's, or the one the name of new's OUT tells. The options that take a value are the command's
  # and the program's own, as they declare them: check's --game takes none.
  local valued="${command:+${_kelvorn_item_valued[$command]-}} $_kelvorn_item_program_valued"
  local positionals=0 game="" first=""
  for ((index = index + 1; index < cword; index++)); do
    case ${words[index]} in
      --game) _kelvorn_item_among --game "$valued" && { game=${words[index + 1],,}; ((index++)); } ;;
      --game=*) game=${words[index]#--game=} game=${game,,} ;;
      -*) _kelvorn_item_among "${words[index]}" "$valued" && ((index++)) ;;
      *)
        [[ $positionals -eq 0 ]] && first=${words[index]}
        ((positionals++))
        ;;
    esac
  done
  if [[ $command == new ]]; then
    case ${first,,} in
      *itm) game=diablo ;;
      *hif) game=hellfire ;;
    esac
  fi

  local items='@([hH][iI][fF]|[iI][tT][mM])'
  case $prev in
    --catalogue) _filedir txt; return ;;
    --fields) _kelvorn_item_field_list "$cur"; return ;;
    --game-files) _filedir '@([mM][pP][qQ])'; return ;;
    --game) _kelvorn_item_among --game "$valued" && { COMPREPLY=($(compgen -W 'hellfire diablo' -- "$cur")); return; } ;;
    -o | --output)
      case $command in
        picture | card) _filedir png ;;
        pictures) _filedir -d ;;
        *) _filedir "$items" ;;
      esac
      return
      ;;
    --base | --for) _kelvorn_item_names "${words[0]}" bases "$game"; return ;;
    --prefix) _kelvorn_item_names "${words[0]}" affixes "$game" prefix; return ;;
    --suffix) _kelvorn_item_names "${words[0]}" affixes "$game" suffix; return ;;
    --unique) _kelvorn_item_names "${words[0]}" uniques "$game"; return ;;
    --spell) _kelvorn_item_names "${words[0]}" spells "$game"; return ;;
    --oil) _kelvorn_item_names "${words[0]}" oils hellfire; return ;;
    --roll | --prefix-roll | --suffix-roll | --armor | --charges) COMPREPLY=($(compgen -W 'min max' -- "$cur")); return ;;
    --gold | --worn | --level | --seed | --computer-name) return ;;
    --scale) COMPREPLY=($(compgen -W '1 2 3 4 5 6 7 8' -- "$cur")); return ;;
    --format) COMPREPLY=($(compgen -W 'itm hif' -- "$cur")); return ;;
  esac
  # An option and its value in one word.
  case $cur in
    --fields=*)
      _kelvorn_item_field_list "${cur#--fields=}"
      return
      ;;
    --game=*)
      mapfile -t COMPREPLY < <(_kelvorn_item_matching 'diablo hellfire' "${cur#--game=}" --game=)
      return
      ;;
    --catalogue=*)
      local typed=${cur#--catalogue=} file
      cur=$typed
      _filedir txt
      for ((file = 0; file < ${#COMPREPLY[@]}; file++)); do COMPREPLY[file]=--catalogue=${COMPREPLY[file]}; done
      return
      ;;
  esac

  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "$_kelvorn_item_program_options" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$_kelvorn_item_commands help" -- "$cur"))
    fi
    return
  fi

  if [[ $cur == -* ]]; then
    # The command's own options, and the program's, which it takes after the command too.
    local options="${_kelvorn_item_options[$command]-}" option
    for option in $_kelvorn_item_program_options; do
      [[ $option == --version ]] || options+=" $option"
    done
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi

  case $command in
    get | set)
      if ((positionals == 0)); then
        _filedir "$items"
      elif [[ $command == get ]]; then
        mapfile -t COMPREPLY < <(_kelvorn_item_matching "$(_kelvorn_item_fields)" "$cur")
      elif [[ $cur != *=* ]]; then
        mapfile -t COMPREPLY < <(_kelvorn_item_matching "$(_kelvorn_item_fields)" "$cur" "" =)
        compopt -o nospace
      fi
      ;;
    show | card | check | diff | picture | rebuild | new) _filedir "$items" ;;
    apply) ((positionals == 0)) && _filedir json ;;
    heroes) _filedir -d ;;
    hero | take | put)
      local saves='@([sS][vV]|[hH][sS][vV]|[dD][rR][vV])' slots='head left-ring right-ring amulet left-hand right-hand chest'
      slots+=" $(printf 'inv%d ' {1..40}) $(printf 'belt%d ' {1..8})"
      [[ $command == put ]] && slots+=' inventory inv@'
      case $positionals in
        0) _filedir "$saves" ;;
        1) [[ $command != hero ]] && mapfile -t COMPREPLY < <(_kelvorn_item_matching "$slots" "$cur") ;;
        2) [[ $command == put ]] && _filedir "$items" ;;
      esac
      ;;
    help)
      ((positionals == 0)) && COMPREPLY=($(compgen -W "$_kelvorn_item_commands" -- "$cur"))
      ;;
    convert)
      if ((positionals == 0)); then _filedir "$items"; else _filedir; fi
      ;;
  esac
}
complete -F _kelvorn_item kelvorn-item
