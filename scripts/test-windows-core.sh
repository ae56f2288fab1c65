#!/usr/bin/env bash
# Builds the Qt-free core and its GoogleTest tables for 64-bit Windows with
# MinGW-w64 (GoogleTest from Debian's sources in /usr/src/googletest) and runs
# them under Wine. `make test-windows-core` installs what this needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DLUMTAR_CORE_ONLY=ON \
  -DLUMTAR_GOOGLETEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$build" -j "$(nproc)"

# Wine keeps its own Windows folder in the build tree, away from the user's ~/.wine.
export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "Preparing Wine's Windows folder in $WINEPREFIX"
  wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log" >&2; exit 1; }
fi
# Every test's line goes to the log; the screen shows failures and the totals.
log=$build/core_tests.log
echo "Running core_tests.exe under $(wine --version) (every test's line in $log)"
status=0
wine "$build/tests/core_tests.exe" >"$log" 2>&1 || status=$?
tr -d '\r' <"$log" | grep -v -E '^\[ +(RUN|OK) +\]|^\[-+\]|^$' || true
exit $status
