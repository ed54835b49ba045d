# Sourced by ./run and ./test from the checkout's top folder: how their build
# folders compile and link (quelmar_cmake_cache_args for cmake). The compiler
# cache is Debian's ccache, installed by ensure-deps.sh with lld.
# The cache lives in the user's cache folder (~/.cache/ccache, or
# $XDG_CACHE_HOME/ccache), so a second checkout reuses what a first one
# compiled. QUELMAR_NO_CCACHE=1 builds without it.
quelmar_cmake_cache_args=()
# lld links the test programs several times faster than the default linker.
if command -v ld.lld >/dev/null 2>&1; then
  quelmar_cmake_cache_args+=(-DQUELMAR_LLD=ON)
fi
if [ -z "${QUELMAR_NO_CCACHE:-}" ] && command -v ccache >/dev/null 2>&1; then
  # Paths inside the checkout are hashed relative to it, and the working
  # folder recorded in debug information is not part of the key: another
  # checkout compiles to the same cache entries.
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
  # Generated headers (moc, uic, the precompiled header) are newer than the
  # compilation that includes them; the precompiled header's own definitions
  # are part of the command line anyway.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  quelmar_cmake_cache_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# Builds a build folder. With Ninja, CMake's automatic form compiler renews a
# form's generated header during the build, after Ninja has judged the
# objects that include it up to date: a changed form would reach those
# objects only in the next build (and a test would run against the old
# form). The second pass compiles exactly those; when no form changed it
# finds nothing to do in about a second.
quelmar_build() {
  cmake --build "$@"
  cmake --build "$@"
}
