# What every check starts with: the programs of the build folder in $1, and a scratch folder.
set -euo pipefail
build=$(realpath "$1")
game=$build/drovane
drive=$build/drovane-drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
