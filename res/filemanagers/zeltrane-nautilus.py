# Zeltrane's entries in the context menu of GNOME Files (Nautilus): "Encrypt with Zeltrane"
# for a selection that holds a file not ending in .zlt, "Decrypt with Zeltrane" for one that
# holds a .zlt file. Either starts the window with every selected file listed; the window
# decides each file by its name. Folders and files that are not local get no entry.
import gettext

from gi.repository import Gio, GObject, Nautilus

_ = gettext.translation("zeltrane", fallback=True).gettext


def local_file_paths(files):
    """The selection's paths, or None when it holds a folder or a file without a local path."""
    paths = []
    for info in files:
        if info.is_directory():
            return None
        path = info.get_location().get_path()  # bytes as text, as os.fsdecode gives them
        if path is None:
            return None
        paths.append(path)
    return paths


class ZeltraneMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    def get_file_items(self, *args):
        files = args[-1]  # nautilus-python 4 passes the files alone, 3 the window first
        paths = local_file_paths(files)
        if not paths:
            return []
        items = []
        if any(not path.endswith(".zlt") for path in paths):
            items.append(self._item("Encrypt", _("Encrypt with Zeltrane"), paths))
        if any(path.endswith(".zlt") for path in paths):
            items.append(self._item("Decrypt", _("Decrypt with Zeltrane"), paths))
        return items

    def _item(self, name, label, paths):
        item = Nautilus.MenuItem(
            name="Zeltrane::" + name, label=label, icon="io.github.zeltrane.Zeltrane"
        )
        item.connect("activate", self._start, paths)
        return item

    def _start(self, _item, paths):
        # "--": a name is never an option. GSubprocess reaps the child and takes the paths as
        # file names, so each reaches the program byte for byte (a name need not be text).
        Gio.Subprocess.new(["zeltrane", "--"] + paths, Gio.SubprocessFlags.NONE)
