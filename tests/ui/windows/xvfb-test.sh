#!/bin/sh
# Runs the window test $1 on a virtual X display of 1366 x 768, as a laptop
# screen. Skipped (77) where xvfb-run is missing.
command -v xvfb-run >/dev/null 2>&1 || { echo "skipped: no xvfb-run"; exit 77; }
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1366x768x24" "$1"
