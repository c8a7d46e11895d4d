#!/usr/bin/env bash
# Cross-builds Quorvane for 64-bit Windows and packs it: build/windows/quorvane-<version>-win64.zip
# (the folder the program runs from) and build/windows/quorvane-<version>-win64-setup.exe (an
# installer made with NSIS). Run from the project's root by `./dev.sh windows`.
set -euo pipefail

qt=$(packaging/windows/build-qt.sh | tail -n 1)

# The code page 932 table is written by a program that runs on this machine.
cmake --preset release >/dev/null
cmake --build --preset release --target cp932_table_generator

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cmake -S . -B build/windows -G Ninja \
    --toolchain packaging/windows/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
    -DQUORVANE_CP932_GENERATOR="$PWD/build/release/search/cp932_table_generator" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
    >/dev/null
cmake --build build/windows

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
name=quorvane-$version-win64
stage=build/windows/stage/$name
rm -rf build/windows/stage
cmake --install build/windows --prefix "$stage" >/dev/null
# Debug symbols stay behind: Qt's libraries and the C++ runtime come with theirs.
find "$stage" \( -iname '*.exe' -o -iname '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
packaging/windows/check_dlls.sh "$stage"

rm -f "build/windows/$name.zip"
(cd build/windows/stage && cmake -E tar cf "../$name.zip" --format=zip "$name")

# The installer removes exactly the files it put there, never the whole folder the learner chose.
(cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g') |
    awk '{ print "Delete \"$INSTDIR\\" $0 "\"" }' >build/windows/uninstall-files.nsh
(cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g') |
    awk '{ print "RMDir \"$INSTDIR\\" $0 "\"" }' >>build/windows/uninstall-files.nsh
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSTAGE="$PWD/$stage" \
    -DICON="$PWD/build/windows/packaging/windows/quorvane.ico" \
    -DUNINSTALL_FILES="$PWD/build/windows/uninstall-files.nsh" \
    -DOUTFILE="$PWD/build/windows/$name-setup.exe" \
    packaging/windows/quorvane.nsi
echo "Made build/windows/$name.zip and build/windows/$name-setup.exe"
