#!/usr/bin/python3
"""From the click on "Encrypt with Zeltrane" in a file manager's menu to Zeltrane's window on
the screen with the file listed, against Zeltrane started on the same file as a terminal starts
it: paired runs, alternating, each timed from the moment before the click (or the start) to
the window's MapNotify on the root window (the window is mapped once the list holds the files).

click_to_window.py MANAGER OUTDIR [PAIRS] - in the session that run.sh prepares."""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "../../tests/desktop/filemanagers"))
import drive  # noqa: E402


def wait_for_map(dpy, timeout=30.0):
    """The time of the MapNotify of Zeltrane's window (not a menu's or a tooltip's), and it."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while dpy.pending_events():
            event = dpy.next_event()
            if event.type != X.MapNotify:
                continue
            at = time.monotonic()
            try:
                wm_class = event.window.get_wm_class() or ()
            except Exception:  # gone again already: a menu's or a tooltip's
                continue
            if "zeltrane" in wm_class:
                return at, event.window
        time.sleep(0.0005)
    raise drive.Failure("no window mapped")


def zeltrane_pid(dpy, window):
    atom = dpy.intern_atom("_NET_WM_PID")
    prop = window.get_full_property(atom, X.AnyPropertyType)
    return prop.value[0] if prop else None


def main():
    manager, outdir = sys.argv[1], sys.argv[2]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    session = drive.Session(manager, outdir)
    folder = tempfile.mkdtemp(prefix="bench-", dir=os.environ["ZELTRANE_CASE_ROOT"])
    path = os.path.join(folder, "alpha one.txt")
    with open(path, "wb") as f:
        f.write(b"x" * 4096)
    fm = subprocess.Popen(session.command + [folder], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, start_new_session=True)
    dpy = display.Display()
    root = dpy.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    dpy.sync()
    clicks, terminals = [], []
    try:
        target = session.look_for("bench-view", ["alpha"])
        for _ in range(pairs):
            # The menu up and the entry found before the clock starts.
            # A right click alone selects the file: a left click on a selected name would start
            # renaming it in Dolphin.
            drive.xdo("mousemove", *target)
            drive.xdo("click", 3)
            entry = session.find_entry("bench", drive.ENCRYPT)
            drive.xdo("mousemove", *entry)
            while dpy.pending_events():
                dpy.next_event()
            # The click sent from here (XTest), so that no process start is timed with it.
            start = time.monotonic()
            xtest.fake_input(dpy, X.ButtonPress, 1)
            xtest.fake_input(dpy, X.ButtonRelease, 1)
            dpy.sync()
            shown, window = wait_for_map(dpy)
            clicks.append(shown - start)
            pid = zeltrane_pid(dpy, window)
            os.kill(pid, signal.SIGTERM)
            time.sleep(0.5)

            while dpy.pending_events():
                dpy.next_event()
            start = time.monotonic()
            child = subprocess.Popen(["zeltrane", path], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            shown, window = wait_for_map(dpy)
            terminals.append(shown - start)
            child.terminate()
            child.wait()
            time.sleep(0.5)
    finally:
        os.killpg(fm.pid, signal.SIGTERM)
        fm.wait()
    ratios = [c / t for c, t in zip(clicks, terminals)]
    print(f"{manager}: {pairs} pairs; click to window median {statistics.median(clicks)*1000:.0f} ms,"
          f" terminal start median {statistics.median(terminals)*1000:.0f} ms;"
          f" median of the paired ratios {statistics.median(ratios):.3f}"
          f" (range {min(ratios):.3f}-{max(ratios):.3f})")


if __name__ == "__main__":
    main()
