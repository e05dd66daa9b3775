"""What the three campaigns share: drives made from the demo folder, the
recorder driver processes and what they print, and the table of figures
whose promised zeros decide the exit status."""

import argparse
import os
import random
import re
import shutil
import subprocess
import tempfile
import threading
import time
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

import cruise_logs

REPO = Path(__file__).resolve().parents[2]
DEMO = REPO / "demo"
EVENTS = Path("Pelorin/2026/2612/Events")
SAVED_LOCALLY = "Unable to write to Network Drive!  Saved locally ("


def parser(description):
    """The options every campaign takes; a campaign may add its own."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--driver", required=True, help="the morvane-campaign-recorder program")
    parser.add_argument("--short", action="store_true", help="the short run of CI")
    parser.add_argument("--wait-scale", type=float, default=0.05, help="the logger's waits, shortened")
    parser.add_argument("--keep", action="store_true", help="keep the drives and print where they are")
    parser.add_argument("--seed", type=int, help="the random moments of an earlier run, again")
    return parser


def arguments(description, full, short, options=None):
    """The command line; args.size is the full or the short size of the campaign."""
    args = (options or parser(description)).parse_args()
    if args.seed is None:
        args.seed = random.randrange(1 << 30)
    args.size = short if args.short else full
    return args


class Drives:
    """A temporary folder with a drive C for each computer and one shared
    drive Q, both laid out from the demo folder."""

    def __init__(self, keep):
        self.root = Path(tempfile.mkdtemp(prefix="morvane-campaign-"))
        self.keep = keep
        self.q = self.root / "Q"
        self.mounts = {}  # computer -> its own mount of Q, where Q is a network share
        self.q.mkdir()
        self.lay_out_q()

    def lay_out_q(self):
        """The demo's shared drive, again after a file system was mounted on Q."""
        shutil.copytree(DEMO / "Q", self.q, dirs_exist_ok=True)

    def q_of(self, computer):
        """Drive Q as this computer sees it."""
        return self.mounts.get(computer, self.q)

    def c(self, computer):
        drive = self.root / f"C_{computer}"
        if not drive.exists():
            shutil.copytree(DEMO / "C", drive)
        return drive

    def local(self, computer):
        return self.c(computer) / "Morvane"

    @property
    def events(self):
        return self.q / EVENTS

    def close(self):
        if self.keep:
            print(f"The drives are kept in {self.root}")
        else:
            shutil.rmtree(self.root, ignore_errors=True)


@dataclass
class Recording:
    tried: bool = False
    recorded: bool = False
    abandoned: bool = False
    number: str = ""
    messages: list = field(default_factory=list)


class Driver:
    """One recorder driver process; its lines are read as they come. With
    drain, it ticks that many seconds more after its events while any wait
    for the shared drive; crash_at kills it at that file write point."""

    def __init__(self, program, drives, computer, events, first=1, wait_scale=0.05, drain=0, crash_at=None):
        self.computer = computer
        self.drain = drain
        self.lines = []
        self.times = []  # when each line came, on the monotonic clock
        self.stderr = tempfile.TemporaryFile()
        command = [program, "--drive", f"C={drives.c(computer)}", "--drive", f"Q={drives.q_of(computer)}",
                   "--computer", computer, "--events", str(events), "--first", str(first),
                   "--wait-scale", str(wait_scale), "--drain", str(drain)]
        environment = dict(os.environ)
        environment.pop("MORVANE_CRASH_AT", None)
        if crash_at is not None:
            environment["MORVANE_CRASH_AT"] = str(crash_at)
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=self.stderr, stdin=subprocess.DEVNULL,
                                        env=environment)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stdout:
            self.times.append(time.monotonic())
            self.lines.append(raw.decode("latin-1").rstrip("\r\n"))

    def started(self):
        return any(line.startswith("STARTED ") for line in self.lines)

    def wait_started(self, timeout=60):
        deadline = time.monotonic() + timeout
        while not self.started() and self.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.01)
        return self.started()

    def wait(self, timeout=None):
        code = self.process.wait(timeout)
        self.reader.join()
        return code

    def wait_done(self, events, seconds_each=3):
        """Waits for the driver to end by itself, seconds_each for every event;
        one that hangs is killed and so counts as a driver that did not run to
        its end."""
        try:
            return self.wait(timeout=60 + seconds_each * events + self.drain)
        except subprocess.TimeoutExpired:
            self.lines.append("HUNG: killed after waiting for it")
            return self.kill()

    def kill(self):
        self.process.kill()
        return self.wait()

    def errors(self):
        self.stderr.seek(0)
        return self.stderr.read().decode("latin-1")

    def finished(self):
        """True when the driver ran to its end by itself."""
        return self.process.returncode == 0 and bool(self.lines) and self.lines[-1] == f"DONE {self.computer}"


def recordings(lines):
    """Each event index a driver tried -> what became of it, with the
    messages shown while it was being recorded."""
    result = {}
    current = None
    for line in lines:
        word, _, rest = line.partition(" ")
        parts = rest.split(" ")
        if word == "STARTED":
            current = None
        elif word in ("TRYING", "RECORDED", "ABANDONED"):
            current = result.setdefault(int(parts[1]), Recording())
            current.tried = True
            if word == "RECORDED":
                current.recorded = True
                current.number = parts[2]
            elif word == "ABANDONED":
                current.abandoned = True
        elif word == "MESSAGE:" and current is not None:
            current.messages.append(rest)
    return result


def tag(computer, k):
    return (computer, k)


@dataclass
class Figures:
    """The campaign's table: per log and for the whole run. Every figure
    marked as a promised zero makes the campaign fail when it is not zero."""
    title: str
    # On a client whose caches the program cannot make coherent, only that
    # nothing is lost is promised; the other figures are shown all the same.
    only_lost_promised: bool = False
    logs: list = field(default_factory=list)
    checks: list = field(default_factory=list)
    details: list = field(default_factory=list)

    def log(self, rows, tried, recorded, excused=frozenset()):
        """The figures of one log against the events tried and recorded for it;
        excused events may be missing (the operator was told they were saved
        locally). Rows of events never tried for this log are torn."""
        present = set(rows.tags)
        lost = sorted(recorded - present - excused)
        duplicated = sorted(t for t, n in rows.tags.items() if n > 1)
        strangers = sorted(present - tried)
        torn = len(rows.torn) + len(strangers)
        if rows.missing_file and recorded - excused:
            torn += 1
            self.details.append(f"{rows.name}: the file is missing")
        self.logs.append((rows.name, len(tried), len(recorded), sum(rows.tags.values()),
                          len(lost), sum(rows.tags[t] - 1 for t in duplicated), torn, len(recorded & excused - present)))
        self._examples(rows.name, "lost", lost)
        self._examples(rows.name, "twice or more", duplicated)
        self._examples(rows.name, "not an event of this log", strangers)
        self.details.extend(rows.torn[:5])

    def merge(self, other):
        """Adds the figures of another run of the same campaign to these."""
        for row in other.logs:
            same = next((i for i, mine in enumerate(self.logs) if mine[0] == row[0]), None)
            if same is None:
                self.logs.append(row)
            else:
                self.logs[same] = (row[0],) + tuple(a + b for a, b in zip(self.logs[same][1:], row[1:]))
        for name, value, zero in other.checks:
            same = next((i for i, mine in enumerate(self.checks) if mine[0] == name), None)
            if same is None:
                self.checks.append((name, value, zero))
            else:
                self.checks[same] = (name, self.checks[same][1] + value, zero)
        self.details.extend(f"{other.title}: {line}" for line in other.details)

    def check(self, name, value, promised_zero=True, examples=(), loss=False):
        """A figure of the run; loss marks one that counts events lost, promised
        also where only that nothing is lost is promised."""
        self.checks.append((name, value, promised_zero and (loss or not self.only_lost_promised)))
        if examples and value:
            self._examples(name, "", examples)

    def _examples(self, name, what, items):
        items = list(items)
        if items:
            shown = ", ".join(map(str, items[:8])) + (" ..." if len(items) > 8 else "")
            self.details.append(f"{name}: {len(items)} {what}: {shown}".replace("  ", " "))

    def failures(self):
        failed = [f"{name}: {lost} lost" for name, _, _, _, lost, _, _, _ in self.logs if lost]
        if self.only_lost_promised:
            return failed + [f"{name}: {value}" for name, value, zero in self.checks if zero and value]
        failed += [f"{name}: {dup} duplicated" for name, _, _, _, _, dup, _, _ in self.logs if dup]
        failed += [f"{name}: {torn} torn" for name, _, _, _, _, _, torn, _ in self.logs if torn]
        failed += [f"{name}: {value}" for name, value, zero in self.checks if zero and value]
        return failed

    def print(self):
        print(f"\n== {self.title} ==")
        if self.only_lost_promised:
            print("  (a client cache the program cannot make coherent: only that nothing is lost is promised)")
        header = ("log", "tried", "recorded", "rows", "lost", "duplicated", "torn", "saved locally")
        table = [header] + [tuple(map(str, row)) for row in self.logs]
        widths = [max(len(row[i]) for row in table) for i in range(len(header))]
        for row in table:
            print("  " + "  ".join(cell.ljust(w) if i == 0 else cell.rjust(w) for i, (cell, w) in enumerate(zip(row, widths))))
        for name, value, zero in self.checks:
            print(f"  {name}: {value}" + ("" if zero else "  (not promised)"))
        for line in self.details[:40]:
            print("    " + line)
        if len(self.details) > 40:
            print(f"    ... and {len(self.details) - 40} more findings")


def kept_for_its_number(recording):
    return any(SAVED_LOCALLY + "C:\\Morvane\\Journal.txt)" in message_text(m) for m in recording.messages)


def all_logs_figures(figures, drives, computers, runs, excused_shared=None):
    """The figures of every local and shared log, the event numbers across
    them and the one-row last-event file; runs maps each computer to its
    recordings. Returns the logs read."""
    excused_shared = excused_shared or {}
    tried_all = {tag(c, k) for c in computers for k in runs[c]}
    recorded_all = {tag(c, k) for c in computers for k, r in runs[c].items() if r.recorded}
    everything = []
    for computer in computers:
        tried = {tag(computer, k) for k in runs[computer]}
        recorded = {tag(computer, k) for k, r in runs[computer].items() if r.recorded}
        for rows in cruise_logs.read_folder(drives.local(computer), f"{computer} local", shared=False):
            figures.log(rows, tried, recorded)
            everything.append(rows)
    for rows in cruise_logs.read_folder(drives.events, "shared", shared=True):
        kind = "html" if "HTML" in rows.name else "csv"
        figures.log(rows, tried_all, recorded_all, frozenset(excused_shared.get(kind, ())))
        everything.append(rows)
    last = cruise_logs.read_one_row_file(drives.events / "2612SHLastEvent.csv", "shared last-event file")
    figures.check("last-event file not one good row", len(last.torn) + int(last.missing_file), examples=last.torn)

    numbers = cruise_logs.duplicate_numbers(everything)
    figures.check("event numbers used by two events", len(numbers),
                  examples=[f"{n}: {sorted(t)}" for n, t in sorted(numbers.items(), key=lambda i: int(i[0] or 0))])
    mismatched = cruise_logs.mismatched_numbers(everything)
    figures.check("events under different numbers in different logs", len(mismatched),
                  examples=[f"{t}: {sorted(n)}" for t, n in sorted(mismatched.items())])
    # An event whose number file the share refused waits in the journal for
    # its number, and reaches the logs (counted above) once the share is back.
    reported = [(c, k, r) for c in computers for k, r in runs[c].items() if r.recorded]
    unknown = [f"{c}-{k}" for c, k, r in reported if r.number == "?" and not kept_for_its_number(r)]
    figures.check("recordings reported without a local row", len(unknown), examples=unknown)
    waited = [f"{c}-{k}" for c, k, r in reported if kept_for_its_number(r)]
    figures.check("events kept in the journal for their number", len(waited), promised_zero=False, examples=waited)

    csv_logs = [r for r in everything if r.path.suffix == ".csv" and r.path.exists()]
    counts = cruise_logs.pandas_row_counts([r.path for r in csv_logs])
    if counts is None:
        figures.check("CSV logs that pandas reads otherwise: skipped, pandas is not installed", 0, promised_zero=False)
    else:
        odd = [f"{r.name}: pandas {counts[r.path]}, csv {sum(r.tags.values())}" for r in csv_logs
               if counts[r.path] != sum(r.tags.values()) and not r.torn]
        figures.check("CSV logs that pandas reads otherwise", len(odd), examples=odd)
    return everything


def driver_figures(figures, drivers):
    crashed = [f"{d.computer}: exit {d.process.returncode}, last line {d.lines[-1] if d.lines else '(none)'!r}; "
               f"{d.errors()[-300:]!r}" for d in drivers if not d.finished()]
    figures.check("drivers that did not run to their end", len(crashed), examples=crashed, loss=True)


def shown_messages(runs):
    """Every message shown while recording, as "title | text -> answer"."""
    return [m for recordings_of in runs.values() for r in recordings_of.values() for m in r.messages]


def message_text(message):
    return message.partition(" | ")[2]


def print_messages(runs):
    """Each message the operators saw, its numbers left out so that one
    message counts once however many events it named."""
    counts = Counter(re.sub(r"[0-9]+", "#", m) for m in shown_messages(runs))
    if counts:
        print("  messages the operators saw while recording (# stands for a number):")
        for message, count in counts.most_common():
            print(f"    {count:5d} x {message[:150]}")


def sample_number_file(path, stop, period=0.002):
    """Reads the event-number file until stop is set: how many reads found it
    missing, empty or garbled, and how often its number went down."""
    found = {"samples": 0, "missing": 0, "bad": [], "down": []}
    last = None
    while not stop.is_set():
        try:
            data = path.read_bytes()
        except FileNotFoundError:
            found["missing"] += 1
            data = None
        except OSError:
            data = None
        found["samples"] += 1
        if data is not None:
            if not cruise_logs.number_file_is_good(data):
                found["bad"].append(data[:40])
            else:
                number = int(data)
                if last is not None and number < last:
                    found["down"].append(f"{last}->{number}")
                last = number
        time.sleep(period)
    return found


class NumberFileSampler:
    """missing_promised=False for a share whose client replaces a file by
    removing the old one and renaming the new (smbnetfs): for a moment there
    is none, and the logger looks again; it is counted, not promised."""

    def __init__(self, path, missing_promised=True):
        self.missing_promised = missing_promised
        self.stop = threading.Event()
        self.result = None
        self.thread = threading.Thread(target=self._run, args=(path,), daemon=True)
        self.thread.start()

    def _run(self, path):
        self.result = sample_number_file(path, self.stop)

    def finish(self, figures):
        self.stop.set()
        self.thread.join()
        found = self.result
        figures.check(f"event-number file missing (of {found['samples']} reads)", found["missing"],
                      promised_zero=self.missing_promised)
        figures.check("event-number file empty or garbled", len(found["bad"]), examples=found["bad"])
        figures.check("event-number file going backwards", len(found["down"]), examples=found["down"])


def finish(all_figures):
    failed = [f"{f.title}: {failure}" for f in all_figures for failure in f.failures()]
    if failed:
        print("\nPromised zeros that are not zero:")
        for line in failed:
            print("  " + line)
        return 1
    print("\nEvery promised zero is zero.")
    return 0

