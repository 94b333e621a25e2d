#!/usr/bin/env bash
# The browser version's figures: the site's size, Asyncify's cost (the
# program built once more without it, into build-web-noasync/), and, in
# headless Chromium, the time from page load to the title page and the
# processor time of the page's renderer process at a prompt and during a
# clue's countdown (bench/web_bench.js). Uses what ./test prepares.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/web.sh
. "$root/scripts/web.sh"
build_site
install_web_test_tools

echo "--- the site ($web_site):"
(cd "$web_site" && ls -l | awk 'NR > 1 { print $5, $9; total += $5 } END { print total, "bytes in all" }')

noasync=$root/build-web-noasync
if [ ! -f "$noasync/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$noasync" -DCMAKE_BUILD_TYPE=Release \
    -DZOLTRIVA_WEB_NATIVE_DIR="$root/build" -DZOLTRIVA_WEB_ASYNCIFY=OFF >/dev/null
fi
cmake --build "$noasync" --parallel "$(nproc)" >/dev/null
echo "--- zoltriva.wasm with Asyncify: $(stat -c %s "$web_site/zoltriva.wasm") bytes," \
  "without: $(stat -c %s "$noasync/site/zoltriva.wasm") bytes"

NODE_PATH=$web_build/npm/node_modules node "$root/bench/web_bench.js" "$web_site"
