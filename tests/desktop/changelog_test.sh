#!/usr/bin/env bash
# One version everywhere: the newest entry of debian/changelog (which names
# the Debian package's version) has the version of project() in
# CMakeLists.txt and the date of ZOLTRIVA_RELEASE_DATE beside it, which the
# program, the metainfo and the manual page take.
# usage: changelog_test.sh CHANGELOG VERSION RELEASE_DATE
set -euo pipefail
changelog=$1 version=$2 release_date=$3
[ -x /usr/bin/dpkg-parsechangelog ] || { echo "/usr/bin/dpkg-parsechangelog is missing (apt-get install dpkg-dev)"; exit 1; }
logged=$(dpkg-parsechangelog -l "$changelog" -SVersion)
[ "$logged" = "$version" ] ||
  { echo "debian/changelog is at $logged, CMakeLists.txt at $version: add an entry for $version"; exit 1; }
date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -SDate)" +%F)
[ "$date" = "$release_date" ] ||
  { echo "debian/changelog dates $version $date, ZOLTRIVA_RELEASE_DATE says $release_date"; exit 1; }
echo "debian/changelog: $version of $date, as CMakeLists.txt"
