#!/usr/bin/env bash
# cmake --install of a build tree into a fresh prefix: the two programs, the
# viewer's desktop entry (files handed over with %F, the file types it
# opens), its icon and the file types' package; the entry checked by
# desktop-file-validate where that is installed.
# Usage: check_install.sh BUILD_DIR WORKDIR
set -euo pipefail
build=$1
prefix=$2/prefix
rm -rf "$2"
mkdir -p "$2"
cmake --install "$build" --prefix "$prefix" >"$2/install.log"

failed=0
check() { # WHAT, then the command that must succeed
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failed=1
    fi
}

entry=$prefix/share/applications/vistel.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/vistel.svg
types=$prefix/share/mime/packages/vistel.xml
check "bin/vistel is a program" test -x "$prefix/bin/vistel"
check "bin/vistel-cli is a program that runs from there" "$prefix/bin/vistel-cli" --help
check "the desktop entry starts the viewer with the files (%F)" grep -qx 'Exec=vistel %F' "$entry"
check "the desktop entry names both file types" \
    grep -qx 'MimeType=application/x-vistel-micro;application/x-vistel-packed;' "$entry"
check "the desktop entry names the icon" grep -qx 'Icon=vistel' "$entry"
check "the icon is an SVG picture" grep -q '<svg ' "$icon"
check "the file types' package has *.mic" grep -q 'type="application/x-vistel-micro"' "$types"
check "... and *.pmi by their names" grep -q '<glob pattern="\*.pmi"/>' "$types"
check "... and no content match" bash -c "! grep -q '<magic' '$types'"
if command -v update-mime-database >/dev/null 2>&1; then
    check "the file types' cache knows *.pmi" \
        grep -qx 'application/x-vistel-packed:\*.pmi' "$prefix/share/mime/globs"
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
    check "desktop-file-validate accepts the entry" desktop-file-validate "$entry"
else
    echo "skipped: desktop-file-validate is not installed"
fi
exit $failed
