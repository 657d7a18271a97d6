#!/usr/bin/env bash
# Runs the viewer end-to-end test on a virtual X display. Without Xvfb,
# xdotool, ImageMagick or Python 3 the test is skipped (exit code 77).
# Usage: run_viewer_e2e.sh VISTEL VISTEL_CLI_PATH WORKDIR
set -euo pipefail
for tool in xvfb-run xdotool import convert python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
rm -rf "$3"
# The test needs the real X platform, whatever the caller's environment says.
unset QT_QPA_PLATFORM
# Under LeakSanitizer, what libdbus keeps to the end is not the viewer's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan.supp"
exec xvfb-run -a -s "-screen 0 1600x1200x24" \
    python3 "$(dirname "$0")/viewer_e2e.py" "$@"
