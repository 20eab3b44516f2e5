# Bash completion for kelvorn-item: commands, options, item files, and field names as the program
# itself lists them, matched in any case as the program takes them.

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

  local items='@([hH][iI][fF]|[iI][tT][mM])'
  case $prev in
    --catalogue) _filedir txt; return ;;
    -o | --output) _filedir "$items"; return ;;
    --fields) _kelvorn_item_field_list "$cur"; return ;;
  esac
  if [[ $cur == --fields=* ]]; then
    _kelvorn_item_field_list "${cur#--fields=}"
    return
  fi

  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--catalogue --quiet --help --version' -- "$cur"))
    else
      COMPREPLY=($(compgen -W 'show card get set apply convert diff check fields' -- "$cur"))
    fi
    return
  fi

  # The positional arguments before the one being completed.
  local positionals=0
  for ((index = index + 1; index < cword; index++)); do
    case ${words[index]} in
      -o | --output | --catalogue | --fields) ((index++)) ;;
      -*) ;;
      *) ((positionals++)) ;;
    esac
  done

  if [[ $cur == -* ]]; then
    # The program's own options where the command has a use for them: --quiet where it tells notes.
    local options='--help'
    case $command in
      show) options+=' --catalogue --quiet --json --tsv --fields' ;;
      card) options+=' --json' ;;
      set) options+=' --quiet --dry-run -o --output' ;;
      apply) options+=' --quiet --dry-run' ;;
    esac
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
    show | card | check | diff) _filedir "$items" ;;
    apply) ((positionals == 0)) && _filedir json ;;
    convert)
      if ((positionals == 0)); then _filedir "$items"; else _filedir; fi
      ;;
  esac
}
complete -F _kelvorn_item kelvorn-item
