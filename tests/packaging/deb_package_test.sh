#!/usr/bin/env bash
# Builds the .deb from a built tree, unpacks it into an empty root and checks
# what a user's machine would get: Debian 12's Qt and fonts as dependencies, no
# script run on install or removal, files under /usr only, desktop entries and
# metainfo that validate, and each program starting from its installed path.
# usage: deb_package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
work=$(mktemp -d -t lumtar-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

(cd "$build" && cpack -G DEB -B "$work/pack") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/pack/lumtar_*.deb)
[[ -f ${debs[0]} ]] || fail "no lumtar_*.deb made"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == lumtar ]] || fail "package name $(field Package)"
depends=$(field Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 qt6-qpa-plugins fonts-noto-cjk; do
  [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "Depends lacks $dep: $depends"
done
ok "depends on Debian's Qt 6 and fonts-noto-cjk: $depends"

# Maintainer scripts or conffiles would be the only way to touch anything
# outside the package's own files, a user's settings included.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's#^\./##' | grep -v '^$' | sort | tr '\n' ' ')
[[ $control == "control md5sums " ]] || fail "control archive holds more than control and md5sums: $control"
ok "no maintainer scripts, no conffiles"

outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -E '^\./usr/' || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
fonts=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -E '/fonts/|\.(ttf|ttc|otf)$' || true)
[[ -z $fonts ]] || fail "the package carries fonts: $fonts"
ok "every file under /usr, no fonts"

root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr
for f in share/doc/lumtar/copyright share/doc/lumtar/LICENSE share/doc/lumtar/THIRD-PARTY.md; do
  [[ -s $usr/$f ]] || fail "missing $f"
done
grep -q "holiday-cn" "$usr/share/doc/lumtar/copyright" || fail "copyright does not name holiday-cn"

desktop-file-validate "$usr"/share/applications/*.desktop || fail "desktop-file-validate"
for m in "$usr"/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --strict --pedantic "$m" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate $(basename "$m")"; }
done
ok "desktop entries and metainfo validate"

export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config HOME=$work/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
version=$(field Version)
for program in qvd qvd-v13 lumtar; do
  exe=$usr/bin/$program
  [[ -x $exe ]] || fail "no $program in /usr/bin"
  # Installed programs find their libraries in the system, never in the build tree.
  if readelf -d "$exe" | grep -q -E 'RPATH|RUNPATH'; then fail "$program keeps a library path"; fi

  entry=$(grep -l -x "Exec=$program" "$usr"/share/applications/*.desktop) || fail "no desktop entry runs $program"
  id=$(basename "$entry" .desktop)
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f $usr/share/icons/hicolor/scalable/apps/$icon.svg && -f $usr/share/icons/hicolor/48x48/apps/$icon.png ]] ||
    fail "$id: no icon $icon in hicolor"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "$id: metainfo does not launch $id.desktop"
  grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "$id: metainfo release is not $version"

  [[ $("$exe" --version) == "Lumtar $version" ]] || fail "$program --version: $("$exe" --version)"
  line=$(timeout 60 "$exe" --self-check 2>"$work/$program.err") ||
    { cat "$work/$program.err" >&2; fail "$program --self-check"; }
  [[ $line =~ ^Lumtar\ $version\ $id:\ painted\ \".+\"\ 625x449,\ icon\ [1-9][0-9]*\ sizes$ ]] ||
    fail "$program --self-check said: $line"
  ok "$program: $line"
done
