#!/usr/bin/env bash
# Sets up, builds, starts and tests Quorvane on Debian 12. Installs only what is missing, so a
# warm machine goes straight to the build. Needs root, or sudo.
#
#   ./dev.sh run        build the release preset and start the program
#   ./dev.sh test       build the debug preset and run every test
#   ./dev.sh sanitize   build with ASan, UBSan and libFuzzer (clang) and run every test there
#   ./dev.sh fuzz [N]   a long fuzz run of the searches, N inputs (default a million)
#   ./dev.sh lint       clang-format and clang-tidy over the project's C++
#   ./dev.sh bench      start-up, memory and click-to-prompt benchmarks (by hand, quiet machine)
#   ./dev.sh bench soak the memory soak: many prompts and window cycles (by hand, ~10 minutes)
#   ./dev.sh bench web  the page: cold first paint, size, OK to the next prompt (by hand)
#   ./dev.sh windows    cross-build for Windows: a zip and an installer in build/windows
#   ./dev.sh windows test   the same, then its tests under Wine
#   ./dev.sh web        build the page into build/web and serve it on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")"

# What the build needs, what running it needs on top, and what the tests need on top of that
# (adwaita-qt6: a dark desktop style, to prove every window readable under it; file: CPack's
# Debian generator runs it; lintian: the package test; openbox: a window manager for the
# window-placement tests; weston: a Wayland compositor, for the keyboard-focus test there).
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev)
run_packages=(fonts-ipafont-gothic qt6-translations-l10n qt6-wayland)
test_packages=(libgtest-dev xvfb xauth dbus-daemon x11-utils xdotool imagemagick openbox weston
    at-spi2-core python3-pyatspi desktop-file-utils appstream dpkg-dev adwaita-qt6 file lintian)
sanitize_packages=(clang libclang-rt-14-dev)
lint_packages=(clang-format clang-tidy)
# The Windows build: the cross compiler, Debian's Qt source (dpkg-dev unpacks it), Python for
# the icon, NSIS for the installer; Wine to run the result.
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev python3 nsis)
windows_test_packages=(wine wine64 xvfb xauth xdotool imagemagick openbox)
# The page (web/): emscripten builds the engine for it, node runs tsc and serves it; its tests
# drive Debian's chromium, and WebKitGTK's WebDriver for a smoke run, with a Japanese face.
web_packages=(emscripten nodejs)
web_test_packages=(chromium webkit2gtk-driver fonts-ipafont-gothic xvfb xauth)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" </dev/null
}

# npm comes with Debian's nodejs as a package of its own, and inside other builds of node.
install_npm() {
    command -v npm >/dev/null || install_missing npm
}

build() {
    cmake --preset "$1"
    cmake --build --preset "$1"
}

# GUI tests get a private X server (some need real X11 key handling) and a private session bus
# (for accessibility, and so no stray bus daemon is launched).
run_tests() {
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
        dbus-run-session -- ctest --preset "$1"
}

case "${1:-}" in
    run)
        install_missing "${build_packages[@]}" "${run_packages[@]}"
        build release
        exec ./build/release/quorvane
        ;;
    test)
        install_missing "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}" \
            "${web_packages[@]}" "${web_test_packages[@]}"
        install_npm
        build debug
        run_tests debug
        QUORVANE_CP932_GENERATOR="$PWD/build/debug/search/cp932_table_generator" web/build.sh
        web/test.sh
        ;;
    web)
        install_missing "${build_packages[@]}" "${web_packages[@]}"
        install_npm
        web/build.sh
        exec node web/serve.mjs 8080
        ;;
    sanitize)
        install_missing "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}" \
            "${sanitize_packages[@]}"
        build sanitize
        LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" run_tests sanitize
        ;;
    fuzz)
        install_missing "${build_packages[@]}" "${test_packages[@]}" "${sanitize_packages[@]}"
        cmake --preset sanitize
        cmake --build --preset sanitize --target fuzz_search
        mkdir -p build/fuzz-artifacts
        ./build/sanitize/tests/fuzz_search -runs="${2:-1000000}" -max_len=16 \
            -artifact_prefix=build/fuzz-artifacts/
        ;;
    bench)
        if [ "${2:-}" = web ]; then
            install_missing "${build_packages[@]}" "${web_packages[@]}" chromium
            install_npm
            web/build.sh
            exec node bench/web.mjs
        fi
        install_missing "${build_packages[@]}" "${run_packages[@]}" xvfb dbus-daemon
        exec bench/run.sh "${2:-}"
        ;;
    windows)
        install_missing "${build_packages[@]}" "${run_packages[@]}" "${windows_packages[@]}"
        packaging/windows/build.sh
        if [ "${2:-}" = test ]; then
            install_missing "${windows_test_packages[@]}"
            packaging/windows/test.sh
        fi
        ;;
    lint)
        install_missing "${build_packages[@]}" "${test_packages[@]}" "${lint_packages[@]}"
        cmake --preset debug >/dev/null  # for compile_commands.json
        cmake --build --preset debug --target cp932_table >/dev/null  # a generated header
        mapfile -t sources < <(git ls-files '*.cpp' '*.h')
        clang-format --dry-run --Werror "${sources[@]}"
        mapfile -t units < <(git ls-files 'search/*.cpp' 'windows/*.cpp' main.cpp)
        # clang-tidy counts the warnings it suppressed in system headers: noise.
        clang-tidy -p build/debug --quiet "${units[@]}" 2> >(grep -v 'warnings generated' >&2)
        ;;
    *)
        sed -n '2,16s/^# \{0,1\}//p' "$0" >&2
        exit 2
        ;;
esac
