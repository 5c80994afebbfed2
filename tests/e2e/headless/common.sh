# Shared by the checks: a fresh save area per run, and a failure helper.
set -u
LANEFALL=$1
HERE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
