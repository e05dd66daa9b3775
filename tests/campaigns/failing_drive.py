#!/usr/bin/env python3
"""Two logging computers record while their shared drive fails at random
moments and comes back: the cruise folder renamed away, the drive made
read-only, the drive full. Once their events are done the drive stays up and
each computer goes on ticking until its journal has forwarded what the
drive missed. Every event a computer reported as recorded must then be in
its local logs once and in the shared logs once, also when the operator was
told it was saved locally, with no action of his, and each computer's events
in the shared logs in the order of their numbers; every message the
operators saw is printed."""

import errno
import os
import random
import subprocess
import sys
import time

import campaign
import cruise_logs

COMPUTERS = ["A", "B"]
DRIVE_SIZE = "16m"
DRAIN_SECONDS = 60


def run(command):
    return subprocess.run(command, capture_output=True, text=True).returncode == 0


class Faults:
    """The ways the shared drive can fail here, each with its undoing."""

    def __init__(self, drives):
        self.drives = drives
        self.mounted = run(["mount", "-t", "tmpfs", "-o", f"size={DRIVE_SIZE}", "tmpfs", str(drives.q)])
        if self.mounted:
            drives.lay_out_q()
        self.modes = {"renamed away": (self.rename_away, self.rename_back)}
        self.skipped = {}
        if self.mounted:
            self.modes["read-only"] = (self.remount_ro, self.remount_rw)
            self.modes["full"] = (self.fill, self.unfill)
        else:
            self.skipped["full"] = "no file system of a small size can be mounted here"
            if os.geteuid() != 0:
                self.modes["read-only"] = (self.chmod_ro, self.chmod_rw)
            else:
                self.skipped["read-only"] = "running as root, without a mount of its own: chmod does not stop root"
        self.done = {mode: 0 for mode in self.modes}
        self.refused = {mode: 0 for mode in self.modes}

    def away(self):
        return self.drives.events.with_name("Events.away")

    def rename_away(self):
        self.drives.events.rename(self.away())
        return True

    def rename_back(self):
        self.away().rename(self.drives.events)

    def remount(self, option):
        # A file open for writing keeps a file system from turning read-only: try again.
        for _ in range(50):
            if run(["mount", "-o", f"remount,{option}", str(self.drives.q)]):
                return True
            time.sleep(0.005)
        return False

    def remount_ro(self):
        return self.remount("ro")

    def remount_rw(self):
        if not self.remount("rw"):
            raise RuntimeError("the shared drive cannot be made writable again")

    def chmod_ro(self):
        for path in [self.drives.events, *self.drives.events.iterdir()]:
            path.chmod(path.stat().st_mode & ~0o222)
        return True

    def chmod_rw(self):
        for path in [self.drives.events, *self.drives.events.iterdir()]:
            path.chmod(path.stat().st_mode | 0o200)

    def filler(self):
        return self.drives.q / "filler"

    def fill(self):
        block = b"\0" * 65536
        try:
            with open(self.filler(), "wb", buffering=0) as out:
                while True:
                    out.write(block)
        except OSError as error:
            if error.errno != errno.ENOSPC:
                raise
        return True

    def unfill(self):
        self.filler().unlink()

    def strike(self, chance, running):
        """One fault at a random moment, held for a random while."""
        time.sleep(chance.uniform(0.1, 0.8))
        mode = chance.choice(sorted(self.modes))
        fail, undo = self.modes[mode]
        if not fail():
            self.refused[mode] += 1
            return
        self.done[mode] += 1
        end = time.monotonic() + chance.uniform(0.1, 1.2)
        while time.monotonic() < end and running():
            time.sleep(0.01)
        undo()

    def close(self):
        if self.mounted:
            run(["umount", "-l", str(self.drives.q)])


def saved_locally(runs):
    """The events during whose recording the operator was told that the
    shared copy was saved locally."""
    return sorted(f"{computer}-{k}" for computer, recordings in runs.items() for k, recording in recordings.items()
                  if any(campaign.message_text(m).startswith(campaign.SAVED_LOCALLY) for m in recording.messages))


def draining(driver):
    """True once the driver has done its events (or ended)."""
    return driver.process.poll() is not None or any(line.startswith("DRAINING ") for line in driver.lines)


def ended_figures(args, figures, drives, drivers):
    """Waits for every driver to end, then the figures of the drivers, of
    every log and of the drain; the recordings of each computer and the logs."""
    for driver in drivers:
        driver.wait_done(args.size)
    runs = {d.computer: campaign.recordings(d.lines) for d in drivers}
    campaign.driver_figures(figures, drivers)
    logs = campaign.all_logs_figures(figures, drives, COMPUTERS, runs)
    drain_figures(figures, drivers, logs)
    return runs, logs


def kill_running(drivers):
    for driver in drivers:
        if driver.process.poll() is None:
            driver.kill()


def drain_figures(figures, drivers, logs):
    """Every computer's journal forwarded all it held, and its events stand
    in the shared logs in the order of their numbers."""
    waiting = [f"{d.computer}: {next((l for l in d.lines if l.startswith(('DRAINED', 'NOT-DRAINED'))), 'no drain')}"
               for d in drivers if not any(line.startswith(f"DRAINED {d.computer} ") for line in d.lines)]
    figures.check("computers with events still waiting after the drain", len(waiting), examples=waiting)
    for log in logs:
        if log.path.parent.name == campaign.EVENTS.name:
            for d in drivers:
                late = cruise_logs.out_of_order(log, d.computer)
                figures.check(f"{log.name}: rows of {d.computer} after a later event of {d.computer}", len(late),
                              examples=late)


def main():
    args = campaign.arguments(__doc__, full=300, short=40)
    seed = args.seed
    chance = random.Random(seed)
    drives = campaign.Drives(args.keep)
    faults = Faults(drives)
    figures = campaign.Figures(f"failing shared drive: {len(COMPUTERS)} computers, {args.size} events each "
                               f"(seed {seed})")
    drivers = []
    try:
        drivers = [campaign.Driver(args.driver, drives, c, args.size, wait_scale=args.wait_scale, drain=DRAIN_SECONDS)
                   for c in COMPUTERS]
        for driver in drivers:
            driver.wait_started()
        recording = lambda: not all(draining(d) for d in drivers)
        deadline = time.monotonic() + 60 + 3 * args.size
        while recording() and time.monotonic() < deadline:
            faults.strike(chance, recording)
        runs, _ = ended_figures(args, figures, drives, drivers)
    finally:
        kill_running(drivers)
        faults.close()
        drives.close()
    for mode in sorted(faults.modes):
        figures.check(f"faults '{mode}' (refused {faults.refused[mode]})", faults.done[mode], promised_zero=False)
    for mode, why in faults.skipped.items():
        figures.check(f"faults '{mode}' skipped: {why}", 0, promised_zero=False)
    told = saved_locally(runs)
    figures.check("events told 'Saved locally', forwarded since", len(told), promised_zero=False, examples=told)
    given_up = [f"{c}-{k}" for c, recordings in runs.items() for k, r in recordings.items() if r.abandoned]
    figures.check("recordings given up after the retries", len(given_up), promised_zero=False, examples=given_up)
    figures.print()
    campaign.print_messages(runs)
    return campaign.finish([figures])


if __name__ == "__main__":
    sys.exit(main())
