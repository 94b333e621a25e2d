#!/usr/bin/env bash
# The manual page lists what `zoltriva --help` lists: every option and bare
# word (the page's WORDS and OPTIONS sections, one .TP entry each) and
# every preview name (its PREVIEWS section). Names the ones either lacks.
# usage: manual_page_test.sh ZOLTRIVA MANUAL_PAGE
set -euo pipefail
program=$1
page=$2

help=$("$program" --help)
# Options and words start a line of the help, two spaces in; the preview
# names stand in a column of their own under --preview.
help_options=$(sed -nE 's/^  (--?[a-z][-a-z]*|[A-Z]+)( .*)?$/\1/p' <<<"$help" | sort -u)
help_previews=$(sed -nE 's/^ {20}([a-z]+) .*/\1/p' <<<"$help" | sort -u)

# The first word of each .TP entry's tag line in the named sections.
page_entries() {
  awk -v sections="$1" '
    /^\.SH / { section = $2; next }
    /^\.TP/ { tag = 1; next }
    tag && index(" " sections " ", " " section " ") {
      gsub(/\\-/, "-"); print $2 }
    { tag = 0 }' "$page" | sort -u
}
page_options=$(page_entries "WORDS OPTIONS")
page_previews=$(page_entries "PREVIEWS")

status=0
compare() {
  local what=$1 from_help=$2 from_page=$3 missing
  missing=$(comm -23 <(echo "$from_help") <(echo "$from_page") | xargs)
  if [ -n "$missing" ]; then
    echo "manual page: $what in --help but not in $page: $missing" >&2
    status=1
  fi
  missing=$(comm -13 <(echo "$from_help") <(echo "$from_page") | xargs)
  if [ -n "$missing" ]; then
    echo "manual page: $what in $page but not in --help: $missing" >&2
    status=1
  fi
}
[ -n "$help_options" ] || { echo "manual page: no options read from --help" >&2; exit 1; }
[ -n "$help_previews" ] || { echo "manual page: no preview names read from --help" >&2; exit 1; }
compare "options" "$help_options" "$page_options"
compare "preview names" "$help_previews" "$page_previews"
[ "$status" -eq 0 ] && echo "manual page lists: $(xargs <<<"$help_options") and the previews $(xargs <<<"$help_previews")"
exit "$status"
