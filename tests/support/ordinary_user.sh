# shellcheck shell=bash
# Sourced by the installed-game tests: runs an installed program as an
# ordinary user would, from /, with HOME given and XDG_DATA_HOME unset; as
# root, as the user nobody, for whom installed files are really read-only.
# usage: run_as_ordinary_user HOME PROGRAM [ARGUMENTS...]; its status is the
# program's.
run_as_ordinary_user() {
  local home=$1; shift
  local run=(env -u XDG_DATA_HOME HOME="$home" "$@")
  if [ "$(id -u)" -eq 0 ]; then
    run=(runuser -u nobody -- "${run[@]}")
  fi
  (cd / && "${run[@]}")
}
