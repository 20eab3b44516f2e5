# Bash completion for kelvorn-item: commands, options, item files, and field names as the program
# itself lists them.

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

  case $prev in
    --catalogue) _filedir txt; return ;;
    --game-files) _filedir '@([mM][pP][qQ])'; return ;;
    --game) COMPREPLY=($(compgen -W 'hellfire diablo' -- "$cur")); return ;;
    -o | --output)
      case $command in
        picture) _filedir png ;;
        pictures) _filedir -d ;;
        *) _filedir '@([hH][iI][fF]|[iI][tT][mM])' ;;
      esac
      return
      ;;
  esac

  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W '--catalogue --help --version' -- "$cur"))
    else
      COMPREPLY=($(compgen -W 'show card get set convert diff check fields picture pictures' -- "$cur"))
    fi
    return
  fi

  # The positional arguments before the one being completed.
  local positionals=0
  for ((index = index + 1; index < cword; index++)); do
    case ${words[index]} in
      -o | --output | --catalogue | --game-files | --game) ((index++)) ;;
      -*) ;;
      *) ((positionals++)) ;;
    esac
  done

  if [[ $cur == -* ]]; then
    local options='--help'
    case $command in
      show | card) options+=' --json' ;;
      set) options+=' --dry-run -o --output' ;;
      picture) options+=' -o --output --no-tint --game-files' ;;
      pictures) options+=' -o --output --game --game-files' ;;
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
    show | card | check | diff | picture) _filedir '@([hH][iI][fF]|[iI][tT][mM])' ;;
    convert)
      if ((positionals == 0)); then _filedir '@([hH][iI][fF]|[iI][tT][mM])'; else _filedir; fi
      ;;
  esac
}
complete -F _kelvorn_item kelvorn-item
