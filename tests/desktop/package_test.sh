#!/usr/bin/env bash
# The Debian package: built by CPack into a directory of its own, unpacked
# with dpkg-deb -x into a temporary root (nothing is installed on the
# machine), and there: the menu entry, the metainfo and the manual page pass
# their validators, lintian finds nothing, the icons have their sizes, the
# version is the program's, Depends names the SDL and PNG libraries, and the
# unpacked /usr/games/zoltriva plays as an ordinary user (as root: the user
# nobody) from its read-only data through the set-up to the first board,
# its files going to the user's data directory.
# usage: package_test.sh BUILD_DIR CPACK (the cpack of the cmake that
# configured the build, which reads its CPackConfig.cmake)
set -euo pipefail
# shellcheck source=tests/support/ordinary_user.sh
. "$(dirname "$0")/../support/ordinary_user.sh"
build=$1
cpack=$2
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fail() { echo "package: $*" >&2; exit 1; }

# The real tools, from their Debian packages (./test installs them).
[ -x "$cpack" ] || fail "$cpack is missing (apt-get install cmake)"
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file \
  desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db lintian:lintian; do
  [ -x "/usr/bin/${tool%%:*}" ] || fail "/usr/bin/${tool%%:*} is missing (apt-get install ${tool#*:})"
done

"$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$tmp/cpack.log")"
debs=("$tmp"/out/zoltriva_*.deb)
{ [ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "no single zoltriva_*.deb in $(ls "$tmp/out")"
deb=${debs[0]}
root=$tmp/root
dpkg-deb -x "$deb" "$root"

# Nothing outside the paths the package owns (no bin/ layout beside games/).
stray=$(cd "$root" && find . -type f |
  { grep -Ev '^\./usr/(games/zoltriva|share/(games/zoltriva|applications|icons/hicolor|metainfo|man/man6|doc/zoltriva)/)' || true; })
[ -z "$stray" ] || fail "files outside the package's own paths: $(head -5 <<<"$stray" | xargs) ..."

# The version: one and the same in the file name, the control file, the
# program and the metainfo.
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "zoltriva_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "file name $(basename "$deb") for version $version"
[ "$("$root/usr/games/zoltriva" --version)" = "zoltriva $version" ] ||
  fail "the program says $("$root/usr/games/zoltriva" --version), the package $version"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "no release $version in the metainfo"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libpng; do
  grep -q "$library" <<<"$depends" || fail "Depends names no $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

# The desktop files, by their own tools.
desktop-file-validate "$root/usr/share/applications/zoltriva.desktop" ||
  fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "${metainfo[0]}" >"$tmp/appstream.txt" 2>&1 ||
  fail "appstreamcli rejects the metainfo: $(cat "$tmp/appstream.txt")"
man_warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/zoltriva.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man --warnings: $man_warnings"
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/zoltriva.png
  [ -f "$icon" ] || fail "no $icon"
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  [ "$(od -An -tu1 -j16 -N8 "$icon" | xargs)" = "0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
    fail "$icon is not $size x $size"
done
[ -f "$root/usr/share/doc/zoltriva/copyright" ] || fail "no copyright file"
lintian --fail-on error,warning "$deb" >"$tmp/lintian.txt" 2>&1 ||
  fail "lintian: $(grep -v 'root privileges' "$tmp/lintian.txt")"

# The unpacked game, read-only, played by an ordinary user.
chmod -R a+rX,a-w "$root"
home=$tmp/home
saves=$home/.local/share/zoltriva/zoltriva
mkdir -p "$home"
printf 'key 1\ntype ANNA\nkey ENTER\nkey M\nkey N\nshot board\nkey END\nkey END\n' >"$tmp/keys.txt"
touch "$tmp/log.txt"
chmod -R a+rwX "$home" "$tmp/keys.txt" "$tmp/log.txt"
status=0
run_as_ordinary_user "$home" "$root/usr/games/zoltriva" --headless --keys "$tmp/keys.txt" \
  --log "$tmp/log.txt" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(tail -3 "$tmp/log.txt")"
grep -q "CHOOSE A CATEGORY" "$tmp/log.txt" || fail "the game never reached the first board"
[ -f "$saves/flags.zv" ] || fail "no flags.zv in $saves"
written=$(find "$root" -newer "$tmp/keys.txt" -type f)
[ -z "$written" ] || fail "the game wrote into the package's files: $written"
echo "package $(basename "$deb") valid; its game played from $root/usr/games with its files in $saves"
