#!/usr/bin/env bash
# Cross-builds Debian's own Qt 6 base (the version the Linux build uses) for 64-bit Windows with
# mingw-w64, once, into a cache that is reused until its inputs change: the Qt source version,
# the cross compiler's version and the options below. Prints the install prefix on its last line.
#
# Only what Quorvane needs: Core, Gui, Widgets, Test and the Windows plugins; third-party
# libraries bundled, so the result needs nothing but the mingw runtime; nothing is looked for
# among this machine's own libraries and headers. Two switches the Debian
# source needs for Windows: its tarball omits the tablet driver headers (tablet events off), and
# the Windows plugin still names an OpenGL context with OpenGL off (so OpenGL stays on).
#
# A prebuilt copy saves the build: ../shared/windows-qt/qt-<key>.tar.xz beside the project (the
# cache folder packed, see the README), used when its .sha256 matches.
set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=packaging/apt-sources.sh
source "$project/packaging/apt-sources.sh"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ "$(id -u)" -eq 0 ]; then
    cache=${QUORVANE_WINDOWS_CACHE:-/var/cache/quorvane-windows}
else
    cache=${QUORVANE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane-windows}
fi
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_SYSTEM_NAME=Windows
    -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix
    -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix
    -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
    -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
    -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake"
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_testlib=ON -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
)
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$(printf '%s\n' "$qt_version" "$compiler_version" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$cache/qt-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

archive=$(cd "$project/.." && pwd)/shared/windows-qt/qt-$key.tar.xz
if [ -f "$archive" ]; then
    # Compared here rather than with `sha256sum -c`, which checks whichever file the list names.
    expected=$(cut -d ' ' -f 1 "$archive.sha256" 2>/dev/null || true)
    actual=$(sha256sum <"$archive" | cut -d ' ' -f 1)
    unpacked=$cache/unpack-$key
    if [ -z "$expected" ]; then
        echo "$archive has no checksum beside it ($archive.sha256); building Qt instead" >&2
    elif [ "$expected" != "$actual" ]; then
        echo "$archive does not match its checksum ($archive.sha256); building Qt instead" >&2
    else
        echo "Unpacking the prebuilt Qt $archive into $cache" >&2
        # Unpacked aside and renamed, so an interrupted run leaves no half a Qt behind.
        rm -rf "$unpacked"
        mkdir -p "$unpacked"
        if tar -C "$unpacked" --no-same-owner -xJf "$archive" &&
            [ -f "$unpacked/qt-$key/.complete" ]; then
            rm -rf "$prefix"
            mv "$unpacked/qt-$key" "$prefix"
            rm -rf "$unpacked"
            echo "$prefix"
            exit 0
        fi
        rm -rf "$unpacked"
        echo "$archive does not unpack to a finished qt-$key; building Qt instead" >&2
    fi
fi
echo "Building Qt $qt_version for Windows into $prefix (about 45 minutes on two idle cores)" >&2

# Source packages are listed beside the binary ones only where someone asked; add them for the
# archives this machine already uses, so that a school's own mirror or proxy serves them too.
# shellcheck disable=SC2016 # apt's own placeholder, not the shell's
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    sources=$(deb_src_sources /etc/apt "$codename")
    if [ -z "$sources" ]; then
        echo "No $codename archive in this machine's apt sources (/etc/apt/sources.list," \
            "/etc/apt/sources.list.d) to fetch Qt's source from: add a deb-src entry for one." >&2
        exit 1
    fi
    printf '%s\n' "$sources" |
        "${sudo[@]}" tee /etc/apt/sources.list.d/quorvane-debian-src.sources >/dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
cd "$work"
apt-get source -q "qt6-base=$qt_version" </dev/null >source.log 2>&1 ||
    { tail -n 20 source.log >&2; exit 1; }
source_dir=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

cmake -S "$source_dir" -B build -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" \
    >configure.log 2>&1 || { tail -n 40 configure.log >&2; exit 1; }
cmake --build build >build.log 2>&1 || { tail -n 40 build.log >&2; exit 1; }
cmake --install build >install.log 2>&1 || { tail -n 40 install.log >&2; exit 1; }
touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"
