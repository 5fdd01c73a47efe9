# bash completion for phraxis
_phraxis() {
  local cur prev
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  case $prev in
    -l|--lang) COMPREPLY=($(compgen -W "auto en fr de es ja ko" -- "$cur")); return ;;
    --fallback-lang) COMPREPLY=($(compgen -W "en fr de es none" -- "$cur")); return ;;
    --markup) COMPREPLY=($(compgen -W "auto ansi html plain" -- "$cur")); return ;;
    --encoding) COMPREPLY=($(compgen -W "utf-8 utf-16 latin1 cp437 sjis jis euc-jp ksc johap" -- "$cur")); return ;;
    -n|--phrases|-j|--jobs|--go-match|--go|--stop-word|--stop-phrase) return ;;
    --go-phrases|--stop-words|--stop-phrases) COMPREPLY=($(compgen -f -- "$cur")); return ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "--lang --encoding --fallback-lang --html --email --plain --no-text-filter --phrases
      --highlights --go --go-match --go-phrases --stop-word --stop-words --stop-phrase
      --stop-phrases --json --jsonl --tsv --markup --with-filename --no-filename --jobs --help
      --version" -- "$cur"))
    return
  fi
  COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _phraxis phraxis
