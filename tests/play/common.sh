# Shared by the whole-game tests. PROGRAMS is the build folder.
set -euo pipefail

PROGRAMS=${PROGRAMS:-build/release}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# Leaves its report in $report, and shows its log only when it fails.
playtest() {
  "$PROGRAMS/playtest" "$@" >"$scratch/output" 2>"$scratch/log" || {
    tail -n 150 "$scratch/output"
    grep -v '^#' "$scratch/log" | tail -n 40
    fail "playtest $* failed"
  }
  report=$(tail -n 1 "$scratch/output")
}

# number_in JSON KEY
number_in() { grep -oE "\"$2\":-?[0-9]+" <<<"$1" | head -n 1 | cut -d: -f2; }

expect() {
  [[ $(number_in "$report" "$1") == "$2" ]] || fail "Expected $1 to be $2 in $report"
}

# With no network the game rightly says that it could not log in, fetch or load.
expect_no_errors() {
  if grep '^error: ' "$scratch/log" | grep -viE 'no (connection|internet|network)' | sort | uniq -c | grep .; then
    fail "The log has errors"
  fi
}
