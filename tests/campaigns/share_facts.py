#!/usr/bin/env python3
"""What a network share does with the calls the logger makes: two
computers A and B, each with its own mount of one share (smbnetfs or sshfs),
and the answer of every call (its errno), what the server's own folder holds
after appends from both, how soon one computer sees the other's writes, and
what calls do while the share is read-only, full, restarted or cut off.
It prints facts and checks nothing."""

import argparse
import errno
import os
import shutil
import tempfile
import threading
import time
from pathlib import Path

import shares


def outcome(call):
    """'ok' (with the result when there is one) or the errno's name."""
    try:
        result = call()
        return "ok" if result is None else f"ok {result}"
    except OSError as error:
        return errno.errorcode.get(error.errno, str(error.errno))


def timed(call, limit):
    """The outcome and how long it took; a call still hanging after limit
    seconds is left behind (closing the mounts ends it)."""
    box = {}
    start = time.monotonic()
    thread = threading.Thread(target=lambda: box.setdefault("r", outcome(call)), daemon=True)
    thread.start()
    thread.join(limit)
    took = time.monotonic() - start
    return f"{box['r']} after {took:.2f} s" if "r" in box else f"still hanging after {limit} s"


def append(path, data, flags=os.O_RDWR):
    """An open-append-close, opened as the logger opens a log."""
    descriptor = os.open(path, flags | os.O_APPEND)
    try:
        os.write(descriptor, data)
    finally:
        os.close(descriptor)


def create(path, data=b""):
    descriptor = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    os.write(descriptor, data)
    os.close(descriptor)


def calls(a, b, server):
    a, b = Path(a), Path(b)
    create(a / "x", b"x")
    create(a / "y", b"y")
    print(f"  link(): {outcome(lambda: os.link(a / 'x', a / 'x-link'))}")
    flags = os.O_WRONLY | os.O_CREAT | os.O_EXCL
    print(f"  O_CREAT|O_EXCL of a new file: {outcome(lambda: os.close(os.open(a / 'new', flags, 0o644)))}")
    print(f"  O_CREAT|O_EXCL of a file there (A made it): {outcome(lambda: os.close(os.open(a / 'new', flags)))}")
    print(f"  O_CREAT|O_EXCL by B of A's file: {outcome(lambda: os.close(os.open(b / 'new', flags)))}")
    print(f"  rename over an existing file: {outcome(lambda: os.rename(a / 'y', a / 'x'))}")
    create(a / "y", b"y2")
    held = os.open(b / "x", os.O_RDONLY)
    print(f"  rename over a file B holds open: {outcome(lambda: os.rename(a / 'y', a / 'x'))}")
    print(f"  server's x after it: {(server / 'x').read_bytes()!r}")
    os.close(held)
    create(a / "z", b"z")
    held = os.open(b / "z", os.O_RDONLY)
    print(f"  unlink of a file B holds open: {outcome(lambda: os.unlink(a / 'z'))}")
    print(f"  B reads its open z: {outcome(lambda: os.pread(held, 10, 0))}; "
          f"B's stat of z at once: {outcome(lambda: os.stat(b / 'z').st_size)}; "
          f"server has z: {(server / 'z').exists()}")
    os.close(held)
    descriptor = os.open(a / "x", os.O_RDWR)
    print(f"  fsync: {outcome(lambda: os.fsync(descriptor))}")
    print(f"  ftruncate: {outcome(lambda: os.ftruncate(descriptor, 1))}")
    os.close(descriptor)
    start = time.monotonic()
    print(f"  O_WRONLY|O_APPEND open + write: {outcome(lambda: append(a / 'x', b'w', os.O_WRONLY))} after "
          f"{time.monotonic() - start:.2f} s; the mount answers again after "
          f"{answering_after(a)}")


def answering_after(path, limit=60):
    """How long until a listing of the folder works again."""
    start = time.monotonic()
    while time.monotonic() - start < limit:
        try:
            os.listdir(path)
            return f"{time.monotonic() - start:.2f} s"
        except OSError:
            time.sleep(0.05)
    return f"not within {limit} s"


def interleave(a, b, server, gap):
    """A1 B1 A2, each an open-append-close, gap seconds apart."""
    name = f"log-{gap}"
    create(server / name)
    for mount, text in ((a, b"A1\n"), (b, b"B1\n"), (a, b"A2\n")):
        append(mount / name, text)
        time.sleep(gap)
    return (server / name).read_bytes()


def seen_after(look, expected, limit=5.0):
    """How long until look() gives expected, polled every 10 ms."""
    start = time.monotonic()
    while time.monotonic() - start < limit:
        try:
            if look() == expected:
                return f"{time.monotonic() - start:.3f} s"
        except OSError as error:
            return errno.errorcode.get(error.errno)
        time.sleep(0.01)
    return f"not within {limit} s"


def read_all(path, direct=False):
    descriptor = os.open(path, os.O_RDONLY | (os.O_DIRECT if direct else 0))
    try:
        data = b""
        while chunk := os.read(descriptor, 1 << 20):
            data += chunk
        return data
    finally:
        os.close(descriptor)


def freshness(a, b, server):
    """How soon A sees B's append, by each way of looking."""
    name = "fresh"
    create(server / name, b"0123456789")
    os.stat(a / name)
    read_all(a / name)
    held = os.open(a / name, os.O_RDONLY)
    append(b / name, b"B-bytes\n")
    size = 10 + len(b"B-bytes\n")
    print(f"  A's stat() sees B's new size after {seen_after(lambda: os.stat(a / name).st_size, size)}")
    append(b / name, b"B-bytes\n")
    size += 8
    print(f"  A's fstat() of a file open before sees it after {seen_after(lambda: os.fstat(held).st_size, size)}")
    append(b / name, b"B-bytes\n")
    size += 8
    print(f"  A's pread at the old end of its open file gets B's bytes after "
          f"{seen_after(lambda: len(os.pread(held, 100, size - 8)), 8)}")
    os.close(held)

    def fresh_open_size():
        descriptor = os.open(a / name, os.O_RDONLY)
        try:
            return os.fstat(descriptor).st_size
        finally:
            os.close(descriptor)

    append(b / name, b"B-bytes\n")
    size += 8
    print(f"  A's fresh open() + fstat() sees it after {seen_after(fresh_open_size, size)}")
    for direct in (False, True):
        append(b / name, b"B-bytes\n")
        size += 8
        way = "with O_DIRECT" if direct else "without O_DIRECT"
        print(f"  A's fresh open() and read to EOF, {way}, gets B's bytes after "
              f"{seen_after(lambda: len(read_all(a / name, direct)), size)}")


def next_append(a, b, server):
    """Which look of A's, between B's append and A's next one, makes A's
    append land after B's bytes (read from the server's folder)."""

    def lock_then_open(path):
        lock = path.with_name(path.name + ".lock")
        os.close(os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644))
        descriptor = os.open(path, os.O_RDONLY)
        os.fstat(descriptor)
        os.close(descriptor)
        os.unlink(lock)

    looks = {
        "nothing": lambda path: None,
        "stat()": os.stat,
        "fresh open() + fstat()": lambda path: os.close(os.open(path, os.O_RDONLY)),
        "O_EXCL create of a lock file, then open() + fstat()": lock_then_open,
    }
    for what, look in looks.items():
        name = "next-" + "".join(c for c in what if c.isalnum())
        create(server / name)
        append(a / name, b"A1\n")
        append(b / name, b"B1\n")
        look(a / name)
        append(a / name, b"A2\n")
        print(f"  A1, B1, A looks by {what}, A2: {(server / name).read_bytes()!r}")


def faults(share, a, limit):
    a = Path(a)
    create(a / "kept", b"kept\n")
    probes = {
        "stat": lambda: os.stat(a / "kept").st_size,
        "append": lambda: append(a / "kept", b"more\n"),
        "read": lambda: len((a / "kept").read_bytes()),
        "O_EXCL create": lambda: os.close(os.open(a / f"new-{time.monotonic_ns()}", os.O_WRONLY | os.O_CREAT |
                                                  os.O_EXCL, 0o644)),
    }

    def during(what, fail, undo):
        fail()
        try:
            for name, call in probes.items():
                print(f"  {what}: {name}: {timed(call, limit)}")
        finally:
            undo()
        start = time.monotonic()
        while time.monotonic() - start < limit and outcome(probes["append"]) != "ok":
            time.sleep(0.05)
        print(f"  {what}, undone: appends work again after {time.monotonic() - start:.2f} s; "
              f"server's file: {(share.folder / 'kept').read_bytes()!r}")

    during("server stopped", share.stop_server, share.start_server)
    during("partition", lambda: share.partition("A"), lambda: share.partition("A", cut=False))


def refused(kind, a, share):
    a = Path(a)
    server = share.folder

    def report(what, fail, undo):
        (server / "before").write_bytes(b"before\n")
        (server / "other").write_bytes(b"other\n")
        tried = {
            "open for writing": lambda: os.close(os.open(a / "before", os.O_WRONLY)),
            "append of 4096 bytes": lambda: append(a / "before", b"x" * 4096),
            "append + fsync": lambda: append_synced(a / "before", b"x" * 4096),
            "O_EXCL create": lambda: os.close(os.open(a / "made", os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)),
            "O_EXCL create + 4096 bytes": lambda: exclusive_write(a / "made2", b"y" * 4096),
            "rename over": lambda: os.rename(a / "other", a / "before"),
        }
        fail()
        try:
            for name, call in tried.items():
                answer = outcome(call)
                if name == "append of 4096 bytes":
                    answer += f" ({(server / 'before').read_bytes().count(b'x')} of its bytes on the server)"
                sizes = {f: (server / f).stat().st_size for f in ("before", "made", "made2") if (server / f).exists()}
                print(f"  {what}: {name}: {answer}; server's sizes after it: {sizes}")
        finally:
            undo()
        for f in ("before", "other", "made", "made2"):
            (server / f).unlink(missing_ok=True)

    report("full share", share.fill, share.unfill)
    if kind == "smb":
        report("read-only share", lambda: share.set_read_only(True), lambda: share.set_read_only(False))


def append_synced(path, data):
    descriptor = os.open(path, os.O_RDWR | os.O_APPEND)
    try:
        os.write(descriptor, data)
        os.fsync(descriptor)
    finally:
        os.close(descriptor)


def exclusive_write(path, data):
    descriptor = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
    try:
        os.write(descriptor, data)
    finally:
        os.close(descriptor)


def main():
    options = argparse.ArgumentParser(description=__doc__)
    options.add_argument("kind", choices=shares.KINDS)
    options.add_argument("--delay", type=int, default=0, help="milliseconds of delay on A's link")
    options.add_argument("--hang-limit", type=float, default=40, help="seconds to wait for a call under a fault")
    args = options.parse_args()
    root = Path(tempfile.mkdtemp(prefix="morvane-share-facts-"))
    folder = root / "Q"
    folder.mkdir()
    delays = {"A": (args.delay, 0)} if args.delay else None
    share = shares.Share(args.kind, folder, root, ["A", "B"], delays=delays, size="4m")
    try:
        a, b = share.path("A"), share.path("B")
        print(f"== {args.kind} ==")
        calls(a, b, folder)
        for gap in (0, 0.2, 1, 2):
            print(f"  A1 B1 A2, {gap} s apart: {interleave(a, b, folder, gap)!r}")
        freshness(a, b, folder)
        next_append(a, b, folder)
        refused(args.kind, a, share)
        faults(share, a, args.hang_limit)
    finally:
        share.close()
        shutil.rmtree(root, ignore_errors=True)
    print("commands:")
    for command in shares.commands:
        print("  " + command)


if __name__ == "__main__":
    main()
