#!/bin/sh
# with-a11y-bus.sh COMMAND...
# Runs COMMAND with the accessibility bus up, as a desktop with a screen reader has it: the
# session bus starts org.a11y.Bus, which Qt's bridge waits for before it sends anything.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || exit 1
exec "$@"
