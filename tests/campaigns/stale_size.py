#!/usr/bin/env python3
"""Why an append on a share may land over another computer's row, shown
with the calls a logger makes (as root): three computers, each with its own
mount of one share. In each round computer X looks at the log (by its name,
as a logger does before it takes the log's lock), Y appends a row, then X
appends one. An append is made in one of two ways:

  look      a look at the file by its name, open for appending, the size,
            the tail, write, flush (how the logger appended before)
  disk end  open for appending, the size asked of the server past the
            client's cache (statx with AT_STATX_FORCE_SYNC), the bytes read
            past it without the page cache (O_DIRECT); where bytes lie past
            that size, the row is written after them at that offset

It prints the rows lost from the server's own folder for each, and how often
bytes were found past the size the client held. A client that keeps a file's
size for a while (smbnetfs: FUSE's 1 s) answers the look from that size when
X looked less than that before, and the kernel writes X's append there."""

import argparse
import ctypes
import os
import random
import shutil
import tempfile
import time

import shares

AT_EMPTY_PATH = 0x1000
AT_STATX_FORCE_SYNC = 0x2000
STATX_SIZE = 0x200
STX_SIZE_OFFSET = 40  # of stx_size in struct statx
BLOCK = 4096
libc = ctypes.CDLL(None, use_errno=True)


def size_on_disk(descriptor):
    found = ctypes.create_string_buffer(256)
    if libc.statx(descriptor, b"", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, found) != 0:
        raise OSError(ctypes.get_errno(), "statx")
    return int.from_bytes(found.raw[STX_SIZE_OFFSET:STX_SIZE_OFFSET + 8], "little")


def end_on_disk(path, start):
    """Where the file ends as its server has it, read on from start."""
    descriptor = os.open(path, os.O_RDONLY | os.O_DIRECT)
    try:
        end = start
        for _ in range(1 << 12):
            at = end // BLOCK * BLOCK
            got = os.pread(descriptor, 16 * BLOCK, at)
            if at + len(got) <= end:
                break
            end = at + len(got)
        return end
    finally:
        os.close(descriptor)


def append(path, row, way, seen):
    if way == "look":
        os.stat(path)
    descriptor = os.open(path, os.O_RDWR | os.O_APPEND)
    try:
        if way == "look":
            size = os.lseek(descriptor, 0, os.SEEK_END)
            os.pread(descriptor, 64, max(size - 64, 0))
            os.write(descriptor, row)
            os.fsync(descriptor)
            return
        size = size_on_disk(descriptor) if way == "disk end" else os.lseek(descriptor, 0, os.SEEK_END)
        end = end_on_disk(path, max(size - 64, 0))
        if end <= size:
            os.write(descriptor, row)
            os.fsync(descriptor)
            return
        seen["past"] += 1
        at = os.open(path, os.O_RDWR)
        try:
            os.pwrite(at, row, end)
            os.fsync(at)
        finally:
            os.close(at)
    finally:
        os.close(descriptor)


def rounds(kind, way, count, pause):
    root = tempfile.mkdtemp(prefix="mv-stale-")
    folder = os.path.join(root, "Q")
    os.mkdir(folder)
    share = None
    try:
        share = shares.Share(kind, folder, os.path.join(root, "mounts"), ["A", "B", "C"])
        logs = {c: os.path.join(share.path(c), "log.csv") for c in "ABC"}
        open(logs["A"], "wb").close()
        seen = {"past": 0}
        rows = []
        chance = random.Random(1)
        for n in range(count):
            x, y = chance.sample("ABC", 2)
            os.stat(logs[x])
            time.sleep(pause)
            for computer in (y, x):
                rows.append(f"{computer},{n}\r\n".encode())
                append(logs[computer], rows[-1], way, seen)
                time.sleep(pause)
        with open(os.path.join(folder, "log.csv"), "rb") as log:
            written = log.read().split(b"\r\n")
        lost = sum(row.rstrip(b"\r\n") not in written for row in rows)
        print(f"{kind}, {way}: {len(rows)} rows, lost {lost}, bytes past the client's size {seen['past']}", flush=True)
        return lost
    finally:
        if share is not None:
            share.close()
        shutil.rmtree(root, ignore_errors=True)


def main():
    options = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    options.add_argument("--kind", choices=shares.KINDS, default="smb")
    options.add_argument("--rounds", type=int, default=40)
    options.add_argument("--pause-ms", type=float, default=5)
    args = options.parse_args()
    for way in ("look", "read past", "disk end"):
        rounds(args.kind, way, args.rounds, args.pause_ms / 1000)


if __name__ == "__main__":
    main()
