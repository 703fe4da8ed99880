# Shared by the edge cases: each runs as `bash CASE.sh VELK [HOOK]` in a scratch directory of
# its own, exits 0 when velk behaved, 1 when it did not, 77 when the case cannot run here.
set -u
velk=$1
hook=${2:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
skip() { echo "SKIP: $*"; exit 77; }
# Sanitizers reserve far more address space than any limit here and refuse preloaded libraries.
unsanitized() { [ -z "${VELK_SANITIZED:-}" ] || skip "$1 does not work under the sanitizers"; }
