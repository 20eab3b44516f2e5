# Bash completion for kelvorn-item: commands, options, item files, field names, and the names of base
# items, affixes, uniques, spells and oils as the program itself lists them.

# The names the program lists with --names for one game, those that start with what is typed (in any
# case), quoted for the shell.
_kelvorn_item_names() {
  local program=$1 list=$2 game=$3 filter=$4 name
  [[ -n $game ]] || return
  local typed=${cur//\\/}
  while IFS= read -r name; do
    case $filter in
      prefix) [[ $name == "of "* ]] && continue ;;
      suffix) [[ $name == "of "* ]] || continue ;;
    esac
    [[ ${name,,} == "${typed,,}"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
  done < <("$program" "$list" --game "$game" --names 2>/dev/null)
}

_kelvorn_item() {
  local cur prev words cword
  _init_completion -n = || return

  local command="" index
  for ((index = 1; index < cword; index++)); do
    case ${words[index]} in
      --catalogue) ((index++)) ;;
      -*) ;;
      *) command=${words[index]}; break ;;
    esac
  done

  # The positional arguments before the one being completed, and the game the command's names are of:
  # --game's, or the one the name of new's OUT tells.
  local positionals=0 game="" first=""
  for ((index = index + 1; index < cword; index++)); do
    case ${words[index]} in
      --game) game=${words[index + 1],,}; ((index++)) ;;
      -o | --output | --catalogue | --for | --base | --prefix | --suffix | --unique | --roll | --prefix-roll | \
        --suffix-roll | --armor | --spell | --charges | --gold | --oil | --worn | --level | --seed) ((index++)) ;;
      -*) ;;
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

  case $prev in
    --catalogue) _filedir txt; return ;;
    -o | --output) _filedir '@([hH][iI][fF]|[iI][tT][mM])'; return ;;
    --game) COMPREPLY=($(compgen -W 'diablo hellfire' -- "$cur")); return ;;
    --base | --for) _kelvorn_item_names "${words[0]}" bases "$game"; return ;;
    --prefix) _kelvorn_item_names "${words[0]}" affixes "$game" prefix; return ;;
    --suffix) _kelvorn_item_names "${words[0]}" affixes "$game" suffix; return ;;
    --unique) _kelvorn_item_names "${words[0]}" uniques "$game"; return ;;
    --roll | --prefix-roll | --suffix-roll | --armor | --charges) COMPREPLY=($(compgen -W 'min max' -- "$cur")); return ;;
    --spell | --gold | --oil | --worn | --level | --seed) return ;;
  esac

  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--catalogue --help --version' -- "$cur"))
    else
      COMPREPLY=($(compgen -W 'show card get set convert diff check fields new rebuild bases affixes uniques' -- "$cur"))
    fi
    return
  fi

  if [[ $cur == -* ]]; then
    local options='--help'
    case $command in
      show | card) options+=' --json' ;;
      set) options+=' --dry-run -o --output' ;;
      check) options+=' --game --single-player' ;;
      rebuild) options+=' --json -o --output --single-player' ;;
      bases | uniques) options+=' --game --json --names' ;;
      affixes) options+=' --game --for --with-spell --json --names' ;;
      new)
        options+=' --base --prefix --suffix --unique --roll --prefix-roll --suffix-roll --armor --spell --charges'
        options+=' --gold --oil --identified --unidentified --worn --level --seed --unique-monster --only-good'
        options+=' --draw --single-player --force --dry-run'
        ;;
    esac
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi

  local fields
  case $command in
    get | set)
      if ((positionals == 0)); then
        _filedir '@([hH][iI][fF]|[iI][tT][mM])'
        return
      fi
      fields=$("${words[0]}" fields 2>/dev/null | awk '{ print $1 }')
      if [[ $command == get ]]; then
        COMPREPLY=($(compgen -W "$fields" -- "$cur"))
      elif [[ $cur != *=* ]]; then
        COMPREPLY=($(compgen -W "$fields" -S '=' -- "$cur"))
        compopt -o nospace
      fi
      ;;
    show | card | check | diff | rebuild | new) _filedir '@([hH][iI][fF]|[iI][tT][mM])' ;;
    convert)
      if ((positionals == 0)); then _filedir '@([hH][iI][fF]|[iI][tT][mM])'; else _filedir; fi
      ;;
  esac
}
complete -F _kelvorn_item kelvorn-item
