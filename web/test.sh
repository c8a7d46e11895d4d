#!/usr/bin/env bash
# Runs the page's tests (web/tests/*.test.mjs, node's test runner) on build/web, which
# web/build.sh makes. The WebKitGTK smoke run needs a display: without one, a private X server.
set -euo pipefail
cd "$(dirname "$0")"
tests=(tests/*.test.mjs)
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" node --test "${tests[@]}"
fi
exec node --test "${tests[@]}"
