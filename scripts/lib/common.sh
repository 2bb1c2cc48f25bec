# Shared by the scripts: installs what a fresh Debian 12 machine lacks, and
# stays quiet when everything is present.

# Packages every build needs; rsvg-convert draws the PNG icons from the SVG,
# Eigen solves the regressions of a pasted matrix.
TRELVIN_BUILD_PACKAGES=(cmake ninja-build g++ libboost-math-dev libeigen3-dev qt6-base-dev fonts-dejavu-core librsvg2-bin)
# What building the default preset's tests needs: GoogleTest, and the
# toolkit's private headers (the window tests switch its accessibility on).
TRELVIN_TEST_BUILD_PACKAGES=(libgtest-dev qt6-base-private-dev)
# What running them needs too: a virtual X11 desktop (Xvfb, the openbox
# window manager, and xprop to give a test panel its strut) for the window on
# small screens, and R with lavaan, against which the R² from a pasted matrix
# and the test on them are checked.
TRELVIN_TEST_PACKAGES=("${TRELVIN_TEST_BUILD_PACKAGES[@]}" xvfb openbox x11-utils r-base-core r-cran-lavaan)
# What CPack needs, beyond a build, for the Debian package: dpkg-shlibdeps
# for its Depends, and file to tell it which installed files are programs.
TRELVIN_PACKAGE_PACKAGES=(dpkg-dev file)

# What the fuzz preset needs: clang with libFuzzer and the sanitizers' runtimes.
TRELVIN_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# What the web preset needs: Debian's emscripten (with node), fast_float for
# the core's number parsing there, and GoogleTest's sources for its suite.
TRELVIN_WEB_PACKAGES=(cmake ninja-build emscripten nodejs libfast-float-dev libboost-math-dev libeigen3-dev libgtest-dev)

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing ${missing[*]} ..."
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# A comma-decimal locale, so the tests can show that no text depends on it.
ensure_locale() {
    local name=$1 language=${1%%.*}
    locale -a 2>/dev/null | grep -qix "${language}.utf8" && return 0
    ensure_packages locales
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Generating the ${name} locale ..."
    "${sudo[@]}" localedef -i "$language" -c -f UTF-8 "$name"
}

# Configures and builds a preset quietly; on failure shows the build's log.
build_preset() {
    local preset=$1 log=build/$1-build.log
    mkdir -p build
    if ! { cmake --preset "$preset" && cmake --build --preset "$preset"; } >"$log" 2>&1; then
        cat "$log"
        return 1
    fi
}

cd_to_project() {
    cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit 1
}
