#!/bin/sh
# Runs each fuzz target for a set time on its committed seeds, and fails at the first crash,
# leak, hang or sanitizer report.  usage: run.sh BUILD_FOLDER SECONDS TARGET...
set -e
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "$@"; do
    corpus="$build/fuzz-corpus/$target"
    artifacts="$build/fuzz-artifacts"
    mkdir -p "$corpus" "$artifacts"
    echo "fuzzing $target for ${seconds} s"
    # New inputs go to the build folder's corpus; the committed seeds are only read.
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
        "$corpus" "$here/$target" 2>"$build/fuzz-$target.log" || {
        tail -n 60 "$build/fuzz-$target.log"
        echo "fuzz target $target failed; the input is under $artifacts" >&2
        exit 1
    }
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz-$target.log" || true
done
