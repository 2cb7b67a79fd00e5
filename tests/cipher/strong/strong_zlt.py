#!/usr/bin/python3
"""An independent reader and writer of strong .zlt files (versions 2 and 3), on PyNaCl
(python3-nacl) and Python's hashlib.blake2b, for the tests.

  strong_zlt.py make FOLDER                  writes the checked-in fixtures into FOLDER
  strong_zlt.py check FILE PASSWORD PLAIN    exit 0 when FILE is a strong file that opens with
                                             PASSWORD and holds exactly the bytes of PLAIN
"""
import hashlib
import struct
import sys

from nacl import bindings, pwhash

MAGIC = b"\x89ZLT\r\n\x1a\n"
HEADER = 52
CHECK = 32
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


def header(ops, memory_kib, salt, prefix, version=2):
    return MAGIC + bytes([version, 1, 0, 0]) + struct.pack("<II", ops, memory_kib) + salt + prefix


def derive(password, salt, ops, memory_kib, size=32):
    return pwhash.argon2id.kdf(size, password, salt, opslimit=ops, memlimit=memory_kib * 1024)


def keys(password, salt, ops, memory_kib, version):
    """The chunk key and, for version 3, the header key (None for version 2)."""
    if version == 2:
        return derive(password, salt, ops, memory_kib), None
    both = derive(password, salt, ops, memory_kib, 64)
    return both[:32], both[32:]


def check_of(fields, header_key):
    return hashlib.blake2b(fields, digest_size=CHECK, key=header_key).digest()


def nonce(prefix, index, last):
    return prefix + struct.pack("<Q", index | (LAST if last else 0))


def chunks_of(plain):
    if not plain:
        return [b""]
    return [plain[i:i + CHUNK] for i in range(0, len(plain), CHUNK)]


def seal(plain, marks=None, version=2):
    """A strong file of plain; marks[i] says whether chunk i is marked last (default: only the
    last one is)."""
    return seal_chunks(chunks_of(plain), marks, version)


def seal_chunks(chunks, marks=None, version=2):
    """A strong file of the given chunks exactly as they are."""
    head = header(OPS, MEMORY_KIB, SALT, PREFIX, version)
    key, header_key = keys(PASSWORD, SALT, OPS, MEMORY_KIB, version)
    if version == 3:
        head += check_of(head, header_key)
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
    version = data[8]
    if version not in (2, 3) or data[9:12] != bytes([1, 0, 0]):
        raise ValueError("version, key derivation or reserved field")
    ops, memory_kib = struct.unpack("<II", data[12:20])
    size = HEADER if version == 2 else HEADER + CHECK
    if len(data) < size:
        raise ValueError("cut inside the header")
    salt, prefix, head = data[20:36], data[36:52], data[:size]
    key, header_key = keys(password, salt, ops, memory_kib, version)
    if version == 3 and check_of(data[:HEADER], header_key) != data[HEADER:size]:
        raise ValueError("the header check does not verify: a wrong password")
    body = data[size:]
    records = [body[i:i + CHUNK + TAG] for i in range(0, len(body), CHUNK + TAG)]
    if not records:
        raise ValueError("no chunk")
    if len(records) > 1 and len(records[-1]) == TAG:
        raise ValueError("an empty last chunk after another")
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
    for size in (0, 1, 65536, 65537, 150000):
        with open(f"{folder}/v3-size-{size}.zlt", "wb") as f:
            f.write(seal(pattern(size), version=3))
    # A full chunk, then an empty last one: the plaintext of size-65536, encoded another way.
    for version, name in ((2, "empty-last"), (3, "v3-empty-last")):
        with open(f"{folder}/{name}.zlt", "wb") as f:
            f.write(seal_chunks([pattern(65536), b""], version=version))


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
