#!/usr/bin/env bash
# Installs the Debian 12 packages Lumtar needs, by purpose:
#   run      build and start the programs (what `make run` needs)
#   test     run plus everything `make test` needs (the default)
#   vnc      a virtual screen served over VNC, for `make run` without a display
#   windows  the MinGW-w64 cross compiler, GoogleTest's sources and Wine
#   fuzz     clang with libFuzzer
#   icons    an SVG renderer, to redraw the icon's bitmaps (scripts/make-icons.py)
# Idempotent: does nothing when every package is already present.
set -euo pipefail

run=(
  build-essential cmake make pkg-config python3
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fonts-noto-cjk
)
declare -A extra=(
  [run]=""
  [test]="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth dpkg-dev appstream desktop-file-utils"
  [vnc]="xvfb xauth x11vnc"
  [windows]="g++-mingw-w64-x86-64-posix googletest wine wine64"
  [fuzz]="clang libclang-rt-14-dev"
  [icons]="librsvg2-bin python3"
)

purposes=("$@")
((${#purposes[@]})) || purposes=(test)
[[ "${LUMTAR_WITH_FUZZ:-0}" == 1 ]] && purposes+=(fuzz)
packages=()
for purpose in "${purposes[@]}"; do
  if [[ ! -v "extra[$purpose]" ]]; then
    echo "install-deps: unknown purpose '$purpose' (run, test, vnc, windows, fuzz, icons)" >&2
    exit 2
  fi
  case $purpose in
    run | test) packages+=("${run[@]}") ;;
    *) packages+=(cmake make) ;;
  esac
  read -ra more <<<"${extra[$purpose]}"
  packages+=("${more[@]}")
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "install-deps: run this script as root (or install sudo) to install them." >&2
  exit 1
fi

# apt's own lines go to a log, shown only when it fails.
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp -t lumtar-install-deps.XXXXXX)
if ! { "${sudo[@]}" apt-get update -qq &&
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "install-deps: apt-get failed (log: $log)" >&2
  exit 1
fi
rm -f "$log"
echo "install-deps: done"
