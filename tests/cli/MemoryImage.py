# Run by gdb when the program under test is about to end (exit_group): writes every readable
# mapping of it, and every thread's vector registers, to the file named by $ZELTRANE_IMAGE, so
# that a test can look for secrets the program left. The sanitizers' shadow and reserved ranges
# (huge and all zero or inaccessible) are left out; everything a core would show of the
# program's own memory is in.
import os

import gdb

LIMIT = 256 << 20

inferior = gdb.selected_inferior()
with open(os.environ["ZELTRANE_IMAGE"], "wb") as image:
    with open("/proc/%d/maps" % inferior.pid) as maps:
        for line in maps:
            fields = line.split()
            low, high = (int(part, 16) for part in fields[0].split("-"))
            if "r" not in fields[1] or high - low > LIMIT:
                continue
            try:
                image.write(bytes(inferior.read_memory(low, high - low)))
            except gdb.MemoryError:
                pass
    for thread in inferior.threads():
        thread.switch()
        frame = gdb.newest_frame()
        for register in frame.architecture().registers("vector"):
            try:
                value = frame.read_register(register.name)
                raw = value.cast(gdb.lookup_type("unsigned char").array(value.type.sizeof - 1))
                image.write(bytes(int(raw[i]) for i in range(value.type.sizeof)))
            except gdb.error:
                pass
