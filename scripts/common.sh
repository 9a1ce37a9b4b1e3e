# Sourced by the other scripts.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$ROOT/build/toolbox"
TOOLBOX=$(realpath "$ROOT/build/toolbox")

fail() {
    printf '\nFailed: %s\n' "$*" >&2
    exit 1
}

# quietly LOG ADVICE COMMAND...: runs the command into a log, of which only a failure shows the end.
quietly() {
    local log=$1 advice=$2
    shift 2
    "$@" >>"$log" 2>&1 || { tail -n 30 "$log" >&2; fail "$advice (The whole log is $log.)"; }
}
