#!/usr/bin/env bash
# `cmake --install` gives a working game: installed, then moved elsewhere,
# its data made read-only, it starts from another directory, finds its data
# beside the program, reads and writes flags.zv and champs.zv in the user's
# data directory (~/.local/share/zoltriva/zoltriva/) and leaves the
# installed files alone. As root it runs as the user nobody, for whom the
# installed data is really read-only.
# usage: installed_game_test.sh CMAKE BUILD_DIR
set -euo pipefail
# shellcheck source=tests/support/ordinary_user.sh
. "$(dirname "$0")/../support/ordinary_user.sh"
cmake=$1
build=$2
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"

"$cmake" --install "$build" --prefix "$tmp/prefix" >/dev/null
mv "$tmp/prefix" "$tmp/moved"
data=$tmp/moved/share/zoltriva
chmod -R a+rX,a-w "$data"

home=$tmp/home
saves=$home/.local/share/zoltriva/zoltriva
mkdir -p "$saves"
# A list of one champion, so that the game asks about it.
printf 'ZED\0\0\0\0\0\x28\x23\0\0\x02\0\x01\0' > "$saves/champs.zv"
head -c 144 /dev/zero >> "$saves/champs.zv"
printf 'key 1\nkey N\ntype ANNA\nkey ENTER\nkey M\nkey N\nkey END\nkey END\n' > "$tmp/keys.txt"
chmod -R a+rwX "$home" "$tmp/keys.txt"
touch "$tmp/log.txt" && chmod a+rw "$tmp/log.txt"

status=0
run_as_ordinary_user "$home" "$tmp/moved/bin/zoltriva" --headless --keys "$tmp/keys.txt" \
  --log "$tmp/log.txt" || status=$?

fail() { echo "installed game: $*" >&2; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status: $(tail -3 "$tmp/log.txt")"
grep -q "ARE YOU RETURNING CHAMPION (Y/N)?" "$tmp/log.txt" || fail "the saved champions list was not read"
grep -q "NUMBER OF PLAYERS" "$tmp/log.txt" || fail "the game did not start"
[ -f "$saves/flags.zv" ] || fail "no flags.zv in $saves"
[ "$(stat -c %s "$saves/flags.zv")" -eq 76 ] || fail "flags.zv is not 76 bytes"
if ls "$data" | grep -q '\.zv$'; then fail "a file was written into the installed data"; fi
grep -q "exit 0" "$tmp/log.txt" || fail "no orderly exit"

# A relative XDG_DATA_HOME is ignored, as the XDG rules say: the files stay
# in ~/.local/share, whatever directory the game was started from.
status=0
run_as_ordinary_user "$home" env XDG_DATA_HOME=relative/data "$tmp/moved/bin/zoltriva" \
  --headless --keys "$tmp/keys.txt" --log "$tmp/log.txt" || status=$?
[ "$status" -eq 0 ] || fail "with a relative XDG_DATA_HOME: exit status $status: $(tail -3 "$tmp/log.txt")"
played=$(od -An -tu2 -v "$saves/flags.zv" | tr -s ' ' '\n' | grep -c '^1$' || true)
[ "$played" -eq 2 ] || fail "with a relative XDG_DATA_HOME the second game was not recorded in $saves"
echo "installed game runs from $tmp/moved with its files in $saves"
