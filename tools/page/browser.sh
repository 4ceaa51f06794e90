#!/usr/bin/env bash
# Debian's chromium, headless, on a page of korvex's: a PDF as printed, or a
# screenshot as a screen shows it; or driven by its caller through the
# DevTools protocol on file descriptors 3 (commands in) and 4 (replies out),
# as the phone's check does, since a headless window is never narrower than
# 500 pixels. Each call has a fresh profile of its own and reaches no
# network. Used by the page's tests and by screenshot.sh.
# Usage: browser.sh pdf PAGE.html OUT.pdf
#        browser.sh screenshot PAGE.html OUT.png [WIDTH,HEIGHT]
#        browser.sh pipe 3<COMMANDS 4>REPLIES
set -u
mode=$1
page=${2:-}
out=${3:-}
size=${4:-900,1300}
browser=$(command -v chromium || true)
[ -n "$browser" ] || { echo "browser.sh: no chromium" >&2; exit 77; }

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync --user-data-dir="$profile"
       --disable-extensions --hide-scrollbars --mute-audio)
# The sandbox needs a user of its own; root has none.
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)

if [ "$mode" = pipe ]; then
  "$browser" "${flags[@]}" --remote-debugging-pipe about:blank > "$profile/log" 2>&1
  status=$?
  [ $status -eq 0 ] || { echo "browser.sh: chromium failed ($status):" >&2; tail -n 20 "$profile/log" >&2; }
  exit $status
fi

url="file://$(cd "$(dirname "$page")" && pwd)/$(basename "$page")"
case $mode in
pdf) "$browser" "${flags[@]}" --no-pdf-header-footer --print-to-pdf="$out" "$url" ;;
screenshot) "$browser" "${flags[@]}" --window-size="$size" --screenshot="$out" "$url" ;;
*) echo "browser.sh: unknown mode $mode" >&2; exit 2 ;;
esac > "$profile/log" 2>&1
status=$?
if [ $status -ne 0 ] || [ ! -s "$out" ]; then
  echo "browser.sh: chromium failed ($status):" >&2
  tail -n 20 "$profile/log" >&2
  exit 1
fi
