#!/usr/bin/python3
"""Runs Orca, the screen reader, for the scenario that plays the game by ear (orca.sh).

Usage: orca_run.py LOG MARKS
It is Debian's Orca, its own modules and scripts, started as /usr/bin/orca starts it, with what a
test needs besides:
  - Its debug log, where each "SPEECH OUTPUT: '...'" line is what it says, is written line by line,
    so that the scenario can wait for a line rather than for a fixed time.
  - Each line written to the fifo MARKS goes into the log as "MARK: <line>", in Orca's own order
    between what it said before and after, so that every step of the scenario is judged by the
    lines between its mark and the next.
  - It ends on SIGTERM at once: Orca's own handler runs only when some event next wakes Python.
  - It starts even when another Orca runs elsewhere on the machine: /usr/bin/orca refuses then,
    though this one has buses of its own.
  - No speech server is started: what Orca would send it is in the log all the same.
"""
import os
import signal
import sys

from gi.repository import GLib
from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca  # noqa: E402  (after the debug file, as /usr/bin/orca does)

manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": ""})
sys.path.insert(0, manager.getPrefsDir())

marks = os.open(sys.argv[2], os.O_RDWR | os.O_NONBLOCK)
pending = b""


def on_mark(fd, condition):
    global pending
    pending += os.read(fd, 4096)
    while b"\n" in pending:
        line, pending = pending.split(b"\n", 1)
        debug.println(debug.LEVEL_INFO, "MARK: " + line.decode(), True)
    return True


def on_term():
    orca.shutdownOnSignal(signal.SIGTERM, None)
    return GLib.SOURCE_REMOVE


def take_over_term():
    # Orca installs its own handler as it starts; this one replaces it once the loop runs.
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, on_term)
    return GLib.SOURCE_REMOVE


GLib.io_add_watch(marks, GLib.IO_IN, on_mark)
GLib.idle_add(take_over_term)
sys.exit(orca.main())
