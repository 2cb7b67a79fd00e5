#!/usr/bin/python3
"""An independent reader and writer of strong .zlt files, on PyNaCl (python3-nacl), for the tests.

  strong_zlt.py make FOLDER                  writes the checked-in fixtures into FOLDER
  strong_zlt.py check FILE PASSWORD PLAIN    exit 0 when FILE is a strong file that opens with
                                             PASSWORD and holds exactly the bytes of PLAIN
"""
import struct
import sys

from nacl import bindings, pwhash

MAGIC = b"\x89ZLT\r\n\x1a\n"
HEADER = 52
CHUNK = 65536
TAG = 16
LAST = 1 << 63

# What the fixtures are made with.
PASSWORD = b"correct horse"
SALT = bytes(range(16))
PREFIX = bytes(range(0x40, 0x50))
OPS = 1
MEMORY_KIB = 8 * 1024


def pattern(size):
    """The fixtures' plaintext: byte i is (i * 131 + (i >> 16) * 17 + 7) mod 256."""
    return bytes((i * 131 + (i >> 16) * 17 + 7) & 0xFF for i in range(size))


def header(ops, memory_kib, salt, prefix):
    return MAGIC + bytes([2, 1, 0, 0]) + struct.pack("<II", ops, memory_kib) + salt + prefix


def derive(password, salt, ops, memory_kib):
    return pwhash.argon2id.kdf(32, password, salt, opslimit=ops, memlimit=memory_kib * 1024)


def nonce(prefix, index, last):
    return prefix + struct.pack("<Q", index | (LAST if last else 0))


def chunks_of(plain):
    if not plain:
        return [b""]
    return [plain[i:i + CHUNK] for i in range(0, len(plain), CHUNK)]


def seal(plain, marks=None):
    """A strong file of plain; marks[i] says whether chunk i is marked last (default: only the
    last one is)."""
    head = header(OPS, MEMORY_KIB, SALT, PREFIX)
    key = derive(PASSWORD, SALT, OPS, MEMORY_KIB)
    chunks = chunks_of(plain)
    if marks is None:
        marks = [i == len(chunks) - 1 for i in range(len(chunks))]
    out = [head]
    for i, chunk in enumerate(chunks):
        out.append(bindings.crypto_aead_xchacha20poly1305_ietf_encrypt(
            chunk, head, nonce(PREFIX, i, marks[i]), key))
    return b"".join(out)


def open_file(data, password):
    if len(data) < HEADER or data[:8] != MAGIC:
        raise ValueError("no strong header")
    if data[8:12] != bytes([2, 1, 0, 0]):
        raise ValueError("version, key derivation or reserved field")
    ops, memory_kib = struct.unpack("<II", data[12:20])
    salt, prefix, head = data[20:36], data[36:52], data[:HEADER]
    key = derive(password, salt, ops, memory_kib)
    body = data[HEADER:]
    records = [body[i:i + CHUNK + TAG] for i in range(0, len(body), CHUNK + TAG)]
    if not records:
        raise ValueError("no chunk")
    plain = []
    for i, record in enumerate(records):
        last = i == len(records) - 1
        plain.append(bindings.crypto_aead_xchacha20poly1305_ietf_decrypt(
            record, head, nonce(prefix, i, last), key))
    return b"".join(plain)


def make(folder):
    for size in (0, 1, 65535, 65536, 65537, 150000):
        with open(f"{folder}/size-{size}.zlt", "wb") as f:
            f.write(seal(pattern(size)))
    # Made with the key, so that only the marks are wrong.
    with open(f"{folder}/last-unmarked.zlt", "wb") as f:
        f.write(seal(pattern(70000), [False, False]))
    with open(f"{folder}/single-unmarked.zlt", "wb") as f:
        f.write(seal(pattern(100), [False]))
    with open(f"{folder}/first-marked-last.zlt", "wb") as f:
        f.write(seal(pattern(70000), [True, True]))
    with open(f"{folder}/middle-marked-last.zlt", "wb") as f:
        f.write(seal(pattern(150000), [False, True, True]))


def check(path, password, plain_path):
    with open(path, "rb") as f:
        data = f.read()
    with open(plain_path, "rb") as f:
        expected = f.read()
    try:
        got = open_file(data, password)
    except Exception as e:  # a chunk that does not open raises CryptoError
        print(f"{path}: does not open: {e!r}")
        return 1
    if got != expected:
        print(f"{path}: opens, but holds other bytes ({len(got)} against {len(expected)})")
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "make":
        make(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2], sys.argv[3].encode(), sys.argv[4]))
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
