#!/usr/bin/env bash
# The manual pages and the bash completion against velmaro-cli --help: every
# command and every option that the help of the program and of each command
# lists appears in velmaro-cli(1) and in the completion, the completion
# completes commands, options and --color's values, and velmaro(1) names the
# window program's options, settings file and environment.
#
# help_in_step_test.sh VELMARO_CLI MAN_DIR COMPLETION [VELMARO]
#
# With the window program VELMARO, every option of velmaro --help appears in
# velmaro(1) too.
set -euo pipefail
cli=$1 man_dir=$2 completion=$3 window=${4:-}
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The page's text with troff's \- read as -.
page=$(sed 's/\\-/-/g' "$man_dir/velmaro-cli.1")
window_page=$(sed 's/\\-/-/g' "$man_dir/velmaro.1")

# The commands of the program's help, below "Subcommands:".
mapfile -t commands < <("$cli" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NF && !/:$/ { print $1 }')
[ "${#commands[@]}" -ge 6 ] || fail "only ${#commands[@]} commands in velmaro-cli --help: ${commands[*]}"

options_of() { "$@" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | sed 's/^[ ,]*//' | sort -u; }

for command in "" "${commands[@]}"; do
  if [ -n "$command" ]; then
    grep -qE "(velmaro-cli|^\.BI?R?) $command\b" <<<"$page" || fail "velmaro-cli(1) does not describe the command $command"
    grep -qw -- "$command" "$completion" || fail "the completion does not know the command $command"
  fi
  # shellcheck disable=SC2086
  for option in $(options_of "$cli" $command); do
    grep -qF -- "$option" <<<"$page" || fail "velmaro-cli(1) does not name ${command:-the program}'s option $option"
    grep -qE -- "(^|[ \"])$option([ \"]|$)" "$completion" ||
      fail "the completion does not offer ${command:-the program}'s option $option"
  done
done

# The completion at work: COMP_WORDS as bash sets them, COMPREPLY read back.
complete_words() {
  bash -c '
    source "$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _velmaro_cli
    ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$completion" "$@"
}
expect_completion() {
  local expected=$1
  shift
  local got
  got=$(complete_words "$@")
  [ "$got" = "$expected" ] || fail "completing '$*' gives '$got', expected '$expected'"
}
expect_completion "convert " velmaro-cli con
expect_completion "day " velmaro-cli d
expect_completion "holidays " velmaro-cli h
expect_completion "--version " velmaro-cli --v
expect_completion "--classic " velmaro-cli --c
expect_completion "ics " velmaro-cli --precise i
expect_completion "--to-lunar --to-solar " velmaro-cli convert --to
expect_completion "--layer --leap --lunar " velmaro-cli ics --from 2024 --l
expect_completion "--help --holidays " velmaro-cli ics --h
expect_completion "always auto " velmaro-cli month --color a
expect_completion "" velmaro-cli ics --summary --
expect_completion "--classic " velmaro-cli day 2024-02-10 --c
expect_completion "" velmaro-cli solar 2023
expect_completion "gov " velmaro-cli workdays --calendar g
expect_completion "--summary " velmaro-cli holidays 2025 --s
expect_completion "sun " velmaro-cli su
expect_completion "--latitude --longitude " velmaro-cli sun 2025-01-01 --l
expect_completion "" velmaro-cli sun 2025-01-01 --latitude ""
[ "$(bash -c 'source "$1"; complete -p velmaro-cli' _ "$completion")" = "complete -F _velmaro_cli velmaro-cli" ] ||
  fail "the completion is not registered for velmaro-cli"

# The window program's page: the options and what they remember.
for word in --precise --classic --help --version VELMARO_EPHEMERIS_PATH "~/.config/Velmaro/velmaro.conf" \
  "velmaro-cli (1)"; do
  grep -qF -- "$word" <<<"$window_page" || grep -qF -- "${word/ (1)/}" <<<"$window_page" ||
    fail "velmaro(1) does not name $word"
done

if [ -n "$window" ]; then
  help=$(QT_QPA_PLATFORM=offscreen timeout 20 "$window" --help) || fail "velmaro --help failed"
  for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    grep -qF -- "$option" <<<"$window_page" || fail "velmaro(1) does not name velmaro's option $option"
  done
fi

# Both pages format without warnings where man is installed.
if command -v man >/dev/null; then
  for name in velmaro-cli velmaro; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_dir/$name.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$name.1: $warnings"
  done
fi

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "manual pages and completion are in step with velmaro-cli --help"
