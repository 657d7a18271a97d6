# Sourced by scripts/run and scripts/test: installs the Debian packages the
# build needs when any of them is missing.
vistel_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# libqt6svg6: Qt's SVG plugins, which draw the program's icon on its windows.
# QCustomPlot (its Qt 6 build) draws the chart of RCS versus angle; FFmpeg's
# libraries and giflib write the show as a video.
VISTEL_BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev libgl-dev libqt6svg6
    fonts-liberation fonts-dejavu-core libqcustomplot-dev libqcustomplot2.1-qt6
    pkg-config libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libgif-dev)
# desktop-file-utils: desktop-file-validate checks the installed desktop entry.
VISTEL_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth xdotool python3 imagemagick clang-format desktop-file-utils)
