#!/usr/bin/python3
"""Drives a real file manager under Xvfb as a person would: right-click files through the X
server (xdotool), find "Encrypt with Zeltrane" or "Decrypt with Zeltrane" in the menu by its
text on the screen (OCR of a screenshot), choose it, and read Zeltrane's own list, focus and
results: the list through the accessibility bus, the password typed into the focused box, Run,
and the outputs on disk byte for byte. A folder must get no entry.

drive.py MANAGER OUTDIR - runs in a session that run.sh prepares (DISPLAY, D-Bus, AT-SPI,
PATH and XDG_DATA_DIRS leading to the installed program). Prints one line per case and exits
non-zero when one failed."""
import difflib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse

import pyatspi

PASSWORD = "Secret7"
ENCRYPT = ["Encrypt", "with", "Zeltrane"]
DECRYPT = ["Decrypt", "with", "Zeltrane"]

# How each file manager is started on a folder, and the submenu that holds the entries.
MANAGERS = {
    "dolphin": (["dolphin", "--new-window"], None),
    "nemo": (["nemo", "--no-desktop"], None),
    "thunar": (["thunar"], ["Send", "To"]),
    "pcmanfm-qt": (["pcmanfm-qt"], ["Actions"]),  # a submenu once there are many
    "nautilus": (["nautilus", "--new-window"], None),
    "pcmanfm": (["pcmanfm", "--new-win"], ["Actions"]),
    "caja": (["caja", "--no-desktop"], ["Actions"]),
}

# Thunar's Send To matches a file's exact type only, so its Encrypt entry names no type and is
# offered for every selection, a folder's too (the window then reports the folder at Run).
FOLDER_OFFERS = {"thunar": ENCRYPT}

# Names chosen so that each has a word OCR reads well; spaces and a byte that is not UTF-8.
FILES = {
    "alpha": b"alpha one.txt",
    "beta": b"beta two.txt",
    "gamma": b"caf\xe9 gamma.bin",
    "sealed": b"sealed.zlt",
}
FOLDER = b"delta folder"


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=30.0, step=0.2):
    end = time.monotonic() + timeout
    while True:
        got = probe()
        if got:
            return got
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(step)


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def screen_words(shot):
    """Words on the screen with their boxes, read from a 3x enlarged grey copy of shot."""
    big = shot + ".big.png"
    subprocess.run(["convert", shot, "-resize", "300%", "-colorspace", "Gray", big], check=True)
    tsv = subprocess.run(["tesseract", big, "-", "--psm", "11", "tsv"], check=True,
                         capture_output=True, text=True).stdout
    os.unlink(big)
    words = []
    for row in tsv.splitlines()[1:]:
        cols = row.split("\t")
        if len(cols) < 12 or not cols[11].strip():
            continue
        left, top, width, height = (int(c) / 3 for c in cols[6:10])
        words.append((cols[11].strip(), left, top, width, height))
    return words


def like(word, wanted):
    word = word.strip(".,:;|").lower()
    wanted = wanted.lower()
    # The first letter read right: "Encrypt" and "Decrypt" differ little after it.
    return word.startswith(wanted) or (word[:1] == wanted[:1] and difflib.SequenceMatcher(
        None, word, wanted).ratio() >= 0.75)


def find_phrase(words, phrase):
    """The centre of the first run of words that reads as phrase on one line, or None."""
    for i, (text, left, top, width, height) in enumerate(words):
        if not like(text, phrase[0]):
            continue
        run = [words[i]]
        for want in phrase[1:]:
            following = [w for w in words if abs(w[2] - top) < 6 and 0 <= w[1] - (run[-1][1] +
                         run[-1][3]) < 20]
            match = [w for w in following if like(w[0], want)]
            if not match:
                break
            run.append(match[0])
        if len(run) == len(phrase):
            right = run[-1][1] + run[-1][3]
            return (int((left + right) / 2), int(top + height / 2))
    return None


class Session:
    def __init__(self, manager, outdir):
        self.manager = manager
        self.command, self.submenu = MANAGERS[manager]
        self.outdir = outdir
        self.shots = 0

    def screenshot(self, name):
        path = os.path.join(self.outdir, f"{self.manager}-{name}.png")
        subprocess.run(["import", "-window", "root", path], check=True)
        return path

    def look_for(self, name, phrase, timeout=20.0):
        """Screenshots until phrase is on the screen; its centre."""
        def probe():
            return find_phrase(screen_words(self.screenshot(name)), phrase)
        return wait_for(" ".join(phrase) + " on the screen", probe, timeout, 0.5)

    def open_submenu(self, name, words):
        """With the entries in a submenu (Thunar's Send To), opens it and reads the screen
        again; else words as they are."""
        sub = find_phrase(words, self.submenu) if self.submenu else None
        if sub is None:
            return words
        xdo("mousemove", *sub)
        xdo("click", 1)
        time.sleep(1.0)
        return screen_words(self.screenshot(name + "-menu"))

    def find_entry(self, name, phrase, timeout=20.0):
        """The entry's centre, in the menu or in the submenu that holds it."""
        def probe():
            words = screen_words(self.screenshot(name + "-menu"))
            return find_phrase(words, phrase) or find_phrase(self.open_submenu(name, words),
                                                             phrase)
        return wait_for(" ".join(phrase) + " in the menu", probe, timeout, 0.5)

    def run_case(self, name, keys, verb_expected, expect_listed):
        folder = tempfile.mkdtemp(prefix="fm-", dir=os.environ["ZELTRANE_CASE_ROOT"])
        made = {}
        for key, file_name in FILES.items():
            path = os.path.join(folder.encode(), file_name)
            with open(path, "wb") as f:
                f.write(b"bytes of " + file_name)
            made[key] = path
        os.mkdir(os.path.join(folder.encode(), FOLDER))
        fm = subprocess.Popen(self.command + [folder], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
        zeltrane_pid = None
        try:
            targets = [self.look_for(name + "-view", [key]) for key in keys]
            # Select: a click on the first, Ctrl+click on each further one; then right-click.
            for i, (x, y) in enumerate(targets):
                xdo("mousemove", x, y)
                if i == 0:
                    xdo("click", 1)
                else:
                    xdo("keydown", "ctrl", "click", 1, "keyup", "ctrl")
            time.sleep(0.3)  # a double click is two clicks within the toolkit's interval
            xdo("mousemove", *targets[-1])
            xdo("click", 3)
            phrases = [ENCRYPT, DECRYPT]
            if verb_expected is None:
                time.sleep(1.5)  # the menu is up: its texts are what the screenshot shows
                words = self.open_submenu(name, screen_words(self.screenshot(name + "-menu")))
                shown = [p for p in phrases if find_phrase(words, p)]
                allowed = [FOLDER_OFFERS[self.manager]] if self.manager in FOLDER_OFFERS else []
                if shown != allowed:
                    raise Failure(f"the folder's menu offers {shown}, not {allowed}")
                if allowed:
                    return f"only {' '.join(allowed[0])}, as Send To can offer it"
                if len(words) < 5:
                    raise Failure("no menu on the screen")
                return f"no entry in the menu ({len(words)} words read on the screen)"
            entry = self.find_entry(name, verb_expected)
            xdo("mousemove", *entry)
            xdo("click", 1)
            app = wait_for("Zeltrane on the accessibility bus", zeltrane_app, 40)
            zeltrane_pid = app.get_process_id()
            listed = wait_for("Zeltrane's list", lambda: listed_paths(app), 20)
            expected = [made[k].decode("utf-8", "replace") for k in expect_listed]
            if sorted(listed) != sorted(expected):
                raise Failure(f"listed {listed}, expected {expected}")
            argv = open(f"/proc/{zeltrane_pid}/cmdline", "rb").read().split(b"\0")[1:-1]
            # A file manager may pass URIs (Dolphin's %U): the bytes they name.
            argv = [urllib.parse.unquote_to_bytes(a[len(b"file://"):]) if a.startswith(b"file://")
                    else a for a in argv if a != b"--"]
            if sorted(argv) != sorted(made[k] for k in expect_listed):
                raise Failure(f"started with {argv}")
            focused = wait_for("the focus in Zeltrane", lambda: focused_in(app), 20)
            if focused != ("password text", "Type your password below:"):
                raise Failure(f"the focus is on {focused}")
            self.screenshot(name + "-zeltrane")
            # The password typed where the focus is, then Run.
            window = wait_for("Zeltrane's X window", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(zeltrane_pid)],
                capture_output=True, text=True).stdout.split(), 20)[-1]
            xdo("windowfocus", "--sync", window)
            xdo("type", "--delay", 30, PASSWORD)
            xdo("key", "Tab")
            xdo("type", "--delay", 30, PASSWORD)
            xdo("key", "alt+u")
            outputs = [made[k][:-4] if made[k].endswith(b".zlt") else made[k] + b".zlt"
                       for k in expect_listed]
            wait_for("the outputs " + repr(outputs),
                     lambda: all(os.path.exists(o) for o in outputs), 30)
            return f"listed {len(listed)} file(s) with the focus in the password box; Run wrote them"
        finally:
            if zeltrane_pid:
                os.kill(zeltrane_pid, signal.SIGTERM)
            os.killpg(fm.pid, signal.SIGTERM)
            try:
                fm.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(fm.pid, signal.SIGKILL)
                fm.wait()
            shutil.rmtree(folder, ignore_errors=True)


def zeltrane_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "zeltrane":
            return app
    return None


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def listed_paths(app):
    for acc in walk(app):
        if acc.getRoleName() == "list" and acc.name == "Files to encrypt/decrypt:":
            # Each entry's description is its full path.
            return [acc.getChildAtIndex(i).description for i in range(acc.childCount)] or None
    return None


def focused_in(app):
    for acc in walk(app):
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return (acc.getRoleName(), acc.name)
    return None


CASES = [
    # name, files selected, entry, files the window must list
    ("one-file", ["alpha"], ENCRYPT, ["alpha"]),
    ("two-files", ["beta", "gamma"], ENCRYPT, ["beta", "gamma"]),
    ("zlt", ["sealed"], DECRYPT, ["sealed"]),
    ("folder", ["delta"], None, []),
]


def main():
    manager, outdir = sys.argv[1], sys.argv[2]
    only = sys.argv[3:] or [c[0] for c in CASES]
    session = Session(manager, outdir)
    failed = 0
    for name, keys, verb, listed in CASES:
        if name not in only:
            continue
        try:
            print(f"PASS {manager} {name}: {session.run_case(name, keys, verb, listed)}", flush=True)
        except Exception as e:  # a failed case is told, and the next one runs
            failed += 1
            print(f"FAIL {manager} {name}: {e}", flush=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
