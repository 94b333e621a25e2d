#!/usr/bin/env bash
# The Debian source package, built as a distribution builds it: the working
# tree's files (tracked or new, none ignored) copied into a folder of their
# own, then dpkg-buildpackage -us -uc there (its build dependencies checked
# first, the tests left out, every core used), once. Then:
#  - lintian on the source and the binary package reports nothing, not even
#    pedantic or informational tags;
#  - hardening-check passes on the packaged program;
#  - the packaged program names no folder it was built in (strings), and
#    its build is reproducible: the program built once more from another
#    folder, with the same SOURCE_DATE_EPOCH, is the same file;
#  - the .deb: its own paths only, one version everywhere, Depends, the
#    desktop files by their validators, the icons, the player's documents;
#  - unpacked (dpkg-deb -x, nothing is installed on the machine), the game
#    plays as an ordinary user (as root: the user nobody) from its
#    read-only data through the set-up to the first board, its files going
#    to the user's data directory; played by root, it writes only there
#    too; without a display it says so and ends with status 1, touching no
#    file.
# usage: package_test.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/support/ordinary_user.sh
. "$(dirname "$0")/../support/ordinary_user.sh"
source_dir=$1
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fail() { echo "package: $*" >&2; exit 1; }

# The real tools, from their Debian packages (./test installs them).
for tool in dpkg-buildpackage:dpkg-dev dpkg-checkbuilddeps:dpkg-dev dh:debhelper \
  hardening-check:devscripts strings:binutils git:git file:file \
  desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db lintian:lintian; do
  [ -x "/usr/bin/${tool%%:*}" ] || fail "/usr/bin/${tool%%:*} is missing (apt-get install ${tool#*:})"
done

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -SVersion)
# The tree as a fresh checkout has it, under a folder named as Debian names it.
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || fail "$source_dir is no git checkout"
copy_source() {
  mkdir -p "$1"
  git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$source_dir/$file" ] && printf '%s\0' "$file"; done |
    (cd "$source_dir" && xargs -0 cp --parents -t "$1")
  [ -f "$1/debian/rules" ] || fail "could not copy the source tree into $1"
}
first=$tmp/first/zoltriva-$version
copy_source "$first"
(cd "$first" && dpkg-checkbuilddeps) >"$tmp/builddeps.txt" 2>&1 ||
  fail "build dependencies missing (apt-get build-dep ./): $(cat "$tmp/builddeps.txt")"
jobs=$(nproc)
# The distribution's compiler, whatever the build around this test uses.
(cd "$first" && env -u CC -u CXX -u CFLAGS -u CXXFLAGS -u LDFLAGS \
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc) >"$tmp/build.log" 2>&1 ||
  fail "dpkg-buildpackage failed: $(tail -20 "$tmp/build.log")"
out=$tmp/first
deb=$out/zoltriva_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $(ls "$out")"
for made in "zoltriva_$version.dsc" "zoltriva_$version.tar.xz"; do
  [ -f "$out/$made" ] || fail "no source package file $made in $(ls "$out")"
done

# lintian on the source and binary packages together, every tag shown.
changes=("$out"/zoltriva_"${version}"_*.changes)
lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic \
  "${changes[0]}" >"$tmp/lintian.txt" 2>"$tmp/lintian.err" ||
  fail "lintian: $(cat "$tmp/lintian.txt" "$tmp/lintian.err")"
[ ! -s "$tmp/lintian.txt" ] || fail "lintian: $(cat "$tmp/lintian.txt")"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/games/zoltriva
[ -x "$program" ] || fail "no /usr/games/zoltriva in the package"
hardening-check --nocfprotection "$program" >"$tmp/hardening.txt" 2>&1 ||
  fail "hardening-check: $(cat "$tmp/hardening.txt")"

# No path of the build, nor of the source it was copied from.
strings -a "$program" >"$tmp/strings.txt"
for folder in "$tmp" "$source_dir"; do
  ! grep -F "$folder" "$tmp/strings.txt" >"$tmp/found.txt" ||
    fail "the packaged program holds $folder: $(head -3 "$tmp/found.txt")"
done
grep -qF "/usr/share/games/zoltriva" "$tmp/strings.txt" ||
  fail "the packaged program does not name /usr/share/games/zoltriva"

# The same program from another folder, deeper and otherwise named, with the
# package's configuration and flags (debian/rules' own), as of the same date.
second=$tmp/second/elsewhere/zoltriva-$version
copy_source "$second"
epoch=$(dpkg-parsechangelog -l "$first/debian/changelog" -STimestamp)
(cd "$second" && env -u CC -u CXX -u CFLAGS -u CXXFLAGS -u LDFLAGS SOURCE_DATE_EPOCH="$epoch" \
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" sh -c \
  'debian/rules override_dh_auto_configure && dh_auto_build -- zoltriva') >"$tmp/second.log" 2>&1 ||
  fail "the second build failed: $(tail -20 "$tmp/second.log")"
built=$(cd "$first" && ls -d obj-*/src/zoltriva 2>/dev/null | head -1)
[ -n "$built" ] || fail "no program in $first/obj-*/src"
cmp "$first/$built" "$second/$built" >"$tmp/cmp.txt" 2>&1 ||
  fail "the program built in another folder differs: $(cat "$tmp/cmp.txt")"

# Nothing outside the paths the package owns (no bin/ layout beside games/).
stray=$(cd "$root" && find . -type f |
  { grep -Ev '^\./usr/(games/zoltriva|share/(games/zoltriva|applications|icons/hicolor|metainfo|man/man6|doc/zoltriva)/)' || true; })
[ -z "$stray" ] || fail "files outside the package's own paths: $(head -5 <<<"$stray" | xargs) ..."

# One version: the changelog's, in the file name, the control file, the
# program, the metainfo and the manual page.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "control file version $(dpkg-deb -f "$deb" Version)"
[ "$("$program" --version)" = "zoltriva $version" ] ||
  fail "the program says $("$program" --version), the package $version"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "no release $version in the metainfo"
zcat "$root/usr/share/man/man6/zoltriva.6.gz" | grep -qF "ZOLTRIVA! $version" ||
  fail "the manual page is not of version $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2 libpng; do
  grep -q "$library" <<<"$depends" || fail "Depends names no $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

# The desktop files, by their own tools; the metainfo says what controls
# the game needs and takes.
desktop-file-validate "$root/usr/share/applications/zoltriva.desktop" ||
  fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net --pedantic "${metainfo[0]}" >"$tmp/appstream.txt" 2>&1 ||
  fail "appstreamcli rejects the metainfo: $(cat "$tmp/appstream.txt")"
tr -d ' \n' <"${metainfo[0]}" | grep -q '<requires><control>keyboard</control></requires>' ||
  fail "the metainfo does not say the game needs a keyboard"
tr -d ' \n' <"${metainfo[0]}" | grep -q '<supports><control>gamepad</control></supports>' ||
  fail "the metainfo does not say the game takes game pads"
man_warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/zoltriva.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man --warnings: $man_warnings"
for size in 16 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/zoltriva.png
  [ -f "$icon" ] || fail "no $icon"
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  [ "$(od -An -tu1 -j16 -N8 "$icon" | xargs)" = "0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
    fail "$icon is not $size x $size"
done
# What a player reads: the README the title page points to (with the
# screenshots it shows), the question-set guide, the copyright and changelog.
doc=$root/usr/share/doc/zoltriva
for file in README.md.gz docs/question-sets.md.gz docs/screenshots/board.png copyright changelog.gz; do
  [ -f "$doc/$file" ] || fail "no /usr/share/doc/zoltriva/$file"
done

# The unpacked game, read-only, played by an ordinary user.
chmod -R a+rX,a-w "$root"
printf 'key 1\ntype ANNA\nkey ENTER\nkey M\nkey N\nshot board\nkey END\nkey END\n' >"$tmp/keys.txt"
touch "$tmp/log.txt"
chmod a+rw "$tmp/keys.txt" "$tmp/log.txt"
# plays HOME [RUN_AS...]: the game to its first board with HOME as home.
plays() {
  local home=$1 status=0; shift
  mkdir -p "$home" && chmod a+rwx "$home"
  "$@" "$home" "$program" --headless --keys "$tmp/keys.txt" --log "$tmp/log.txt" || status=$?
  [ "$status" -eq 0 ] || fail "the game ended with status $status: $(tail -3 "$tmp/log.txt")"
  grep -q "CHOOSE A CATEGORY" "$tmp/log.txt" || fail "the game never reached the first board"
  [ -f "$home/.local/share/zoltriva/zoltriva/flags.zv" ] ||
    fail "no flags.zv in $home/.local/share/zoltriva/zoltriva"
}
untouched() {
  local written
  written=$(find "$root" -newer "$tmp/keys.txt")
  [ -z "$written" ] || fail "$1 wrote into the package's files: $written"
}
plays "$tmp/home" run_as_ordinary_user
untouched "an ordinary user"

# Root may write anywhere, and still the installed game writes only to its
# own per-user directory (nothing under /usr that a purge would leave).
as_root() {
  local home=$1; shift
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && env -u XDG_DATA_HOME HOME="$home" "$@")
  else
    # A user namespace makes us root over files we own.
    (cd / && unshare -r env -u XDG_DATA_HOME HOME="$home" "$@") ||
      fail "cannot run as root here (unshare -r)"
  fi
}
chmod -R u+w "$root"  # (writable to its owner, as /usr is to root)
touch "$tmp/keys.txt"
plays "$tmp/root-home" as_root
untouched "root"

# No display, no --headless: one line, status 1, and no file touched, not
# even the log asked for.
mkdir "$tmp/nodisplay"
status=0
(cd "$tmp/nodisplay" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$tmp/nodisplay" \
  "$program" --log log.txt >"$tmp/nd.out" 2>"$tmp/nd.err") || status=$?
[ "$status" -eq 1 ] || fail "without a display the game ended with status $status"
[ "$(wc -l <"$tmp/nd.err")" -eq 1 ] && grep -q "no display" "$tmp/nd.err" ||
  fail "without a display the game said: $(cat "$tmp/nd.err")"
[ -z "$(ls -A "$tmp/nodisplay")" ] || fail "without a display the game wrote $(ls -A "$tmp/nodisplay")"
echo "package zoltriva $version: source and binary lint clean, hardened, reproducible;" \
  "its game plays from $root/usr/games with its files in the per-user directory"
