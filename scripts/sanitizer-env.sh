# Sourced before running sanitized programs: stop at the first error, with a
# stack; the leak Qt's offscreen platform plugin leaves at exit is suppressed
# by scripts/lsan-qt.supp (Qt frames only).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=${here}/lsan-qt.supp:print_suppressions=0"
