#!/usr/bin/env bash
# Runs the Windows build under Wine on a private X server: the engine's tests, the smoke test
# from the unpacked zip, the program itself started and closed, and the installer installing
# for the current user and uninstalling again. Run from the project's root after build.sh.
set -euo pipefail

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
name=quorvane-$version-win64
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A Wine prefix of the build's own, made once: no .NET or browser engine, none is needed.
export WINEPREFIX=$PWD/build/windows/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

(cd "$work" && cmake -E tar xf "$OLDPWD/build/windows/$name.zip")
# The smoke test runs beside the program, with the one Qt library the program does not ship.
qt=$(packaging/windows/build-qt.sh | tail -n 1)
cp build/windows/program_smoke_test.exe "$qt/bin/Qt6Test.dll" "$work/$name/"

xvfb-run --auto-servernum --server-args="-screen 0 2560x1600x24" \
    bash packaging/windows/under_wine.sh "$work/$name" "build/windows/$name-setup.exe"
