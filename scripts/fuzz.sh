#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 60) on a copy of its committed seed corpus. Each input
# must finish within FUZZ_TIMEOUT seconds (default 2): a page that takes
# longer to lay out counts as a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-2}
build=build-fuzz
CXX=clang++-14 cmake -S fuzz -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$(nproc)"
status=0
for target in amount_conversion chinese_numerals ini_reader apportion_number notice_html notice_layout; do
  [[ -x "$build/${target}_fuzzer" ]] || { echo "== $target: not built"; continue; }
  seeds=$target
  [[ $target == notice_layout ]] && seeds=notice_html  # the same pages, laid out
  work="$build/corpus/$target"
  mkdir -p "$work" "$build/crashes/$target"
  cp -n fuzz/corpus/$seeds/* "$work/" 2>/dev/null || true
  echo "== $target: ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0 "$build/${target}_fuzzer" -max_total_time="$seconds" \
       -max_len=4096 -timeout="$timeout" -rss_limit_mb=2048 \
       -artifact_prefix="$build/crashes/$target/" -print_final_stats=1 "$work" \
       > "$build/$target.log" 2>&1; then
    echo "FAILED: $target (see $build/$target.log and $build/crashes/$target/)"
    status=1
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|Done [0-9]+ runs' "$build/$target.log" | tail -3 || true
done
exit $status
