#!/usr/bin/env bash
# Builds the page into build/web: the engine and the lesson with emscripten (build/web-wasm),
# the script with tsc (build/web-ts), then web/assemble.mjs puts the page together, with its
# single-file form build/web/quorvane.html. The code page 932 table is written by a
# cp932_table_generator built for this machine: QUORVANE_CP932_GENERATOR, or the release
# preset's (which needs no test framework), built here if need be.
set -euo pipefail
cd "$(dirname "$0")/.."

generator=${QUORVANE_CP932_GENERATOR:-}
if [ -z "$generator" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target cp932_table_generator >/dev/null
    generator=$PWD/build/release/search/cp932_table_generator
fi

# Debian's emscripten runs its JavaScript tools with whatever node is first on the path; the
# acorn they need is Debian's (node-acorn), which a node not from Debian does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S web -B build/web-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUORVANE_CP932_GENERATOR="$generator" >/dev/null
cmake --build build/web-wasm

# The npm packages exactly as locked, installed again only when the lock changes.
stamp=web/node_modules/.quorvane-lock
if ! cmp -s web/package-lock.json "$stamp" 2>/dev/null; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
    cp web/package-lock.json "$stamp"
fi
(cd web && ./node_modules/.bin/tsc -p tsconfig.json)
node web/assemble.mjs
