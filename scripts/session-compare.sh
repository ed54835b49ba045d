#!/usr/bin/env bash
# Runs the same scripted console session on two revisions and compares what
# the device, the operator and the files saw:
#
#   scripts/session-compare.sh OLD_REV [NEW_REV]
#
# NEW_REV defaults to the working tree as it is, uncommitted changes included.
# Each revision is checked out in a temporary git worktree (the working tree
# is used in place); the driver's source tests/session/ of the new side is
# copied into the old one, so both run the same session. Only the driver and
# what it needs are built, each in build-session/ of its checkout, with the
# compiler cache of scripts/build-env.sh. The transcripts are kept in this
# checkout's build-session/ as session-old.txt and session-new.txt.
#
# Exit status: 0 the transcripts are identical, 1 they differ (the diff is
# printed on standard output, the builds' and sessions' output goes to
# standard error), 2 a checkout, build or session failed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: scripts/session-compare.sh OLD_REV [NEW_REV]" >&2
  exit 2
fi
old_rev=$1
new_rev=${2:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/quelmar-compare.XXXXXX")
worktrees=()
cleanup() {
  for tree in "${worktrees[@]}"; do
    git -C "$top" worktree remove --force "$tree" >/dev/null 2>&1 || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "session-compare: $*" >&2
  exit 2
}

checkout() {
  local rev=$1 dir=$2
  git -C "$top" worktree add --detach --quiet "$dir" "$rev" || fail "cannot check out $rev"
  worktrees+=("$dir")
}

checkout "$old_rev" "$work/old"
old_src=$work/old
if [ -n "$new_rev" ]; then
  checkout "$new_rev" "$work/new"
  new_src=$work/new
else
  new_src=$top
fi
[ -f "$new_src/tests/session/main.cpp" ] || fail "the new side has no session driver (tests/session)"

# The same driver on the old side, built with the tests.
rm -rf "$old_src/tests/session"
cp -r "$new_src/tests/session" "$old_src/tests/session"
grep -qx 'add_subdirectory(session)' "$old_src/tests/CMakeLists.txt" \
  || echo 'add_subdirectory(session)' >>"$old_src/tests/CMakeLists.txt"

# Builds the driver of the checkout $1 and runs the session into $2.
run_session() {
  local src=$1 transcript=$2
  (
    cd "$src"
    # The compiler cache settings are this checkout's, applied to that one.
    source "$top/scripts/build-env.sh"
    cmake -S . -B build-session -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" "${quelmar_cmake_cache_args[@]}" >/dev/null
    cmake --build build-session --target quelmar-session >&2
  ) || fail "the build in $src failed"
  echo "session-compare: running the session on $src (about a minute and a half)" >&2
  QT_QPA_PLATFORM=offscreen TZ=UTC "$src/build-session/bin/quelmar-session" "$transcript" \
    || fail "the session in $src failed"
}

mkdir -p "$top/build-session"
old_out=$top/build-session/session-old.txt
new_out=$top/build-session/session-new.txt
run_session "$old_src" "$old_out"
run_session "$new_src" "$new_out"

if diff -u --label "old ($old_rev)" --label "new (${new_rev:-working tree})" "$old_out" "$new_out"; then
  echo "session-compare: the transcripts are identical"
  exit 0
fi
echo "session-compare: the transcripts differ" >&2
exit 1
