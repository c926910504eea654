#!/bin/sh
# Runs atspi_check.py over the windows of the helper $1 on a virtual display
# with a session bus of its own. Skipped (77) where the tools are missing.
for tool in xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
    /usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$1"
