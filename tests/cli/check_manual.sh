#!/usr/bin/env bash
# Every option that `phraxis --help` lists is documented in the manual page
# and offered by the bash, zsh and fish completions.
#   check_manual.sh PHRAXIS SOURCE_DIR
set -euo pipefail
phraxis=$1
source_dir=$2
status=0
options=$("$phraxis" --help | grep -o -- '--[a-z][a-z0-9-]*' | sort -u)
[ -n "$options" ] || { echo "no options in --help"; exit 1; }
for option in $options; do
  escaped=${option//-/\\\\-}
  grep -q -- "$escaped" "$source_dir/man/phraxis.1" || { echo "manual lacks $option"; status=1; }
  grep -q -- "$option" "$source_dir/completions/phraxis.bash" || { echo "bash completion lacks $option"; status=1; }
  grep -q -- "'$option\|)$option\|}'\|$option\[" "$source_dir/completions/_phraxis" ||
    { echo "zsh completion lacks $option"; status=1; }
  grep -q -- "-l ${option#--} " "$source_dir/completions/phraxis.fish" ||
    { echo "fish completion lacks $option"; status=1; }
done
[ $status -eq 0 ] && echo "$(echo "$options" | wc -l) options documented and completed"
exit $status
