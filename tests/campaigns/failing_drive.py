#!/usr/bin/env python3
"""Two logging computers record while their shared drive fails at random
moments and comes back: the cruise folder renamed away, the drive made
read-only, the drive full. Every event a computer reported as recorded must
be in its local logs once and in the shared logs once, unless the operator
was told it was saved locally; and every message the operators saw is
printed."""

import errno
import os
import random
import subprocess
import sys
import time

import campaign

COMPUTERS = ["A", "B"]
DRIVE_SIZE = "16m"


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


def excused(runs):
    """The events during whose recording the operator was told that the
    shared copy was saved locally, by the kind of log the message names."""
    told = {"csv": set(), "html": set()}
    for computer, recordings in runs.items():
        for k, recording in recordings.items():
            for message in recording.messages:
                text = campaign.message_text(message)
                if text.startswith(campaign.SAVED_LOCALLY):
                    told["html" if "Events.htm)" in text else "csv"].add((computer, k))
    return told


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
        drivers = [campaign.Driver(args.driver, drives, c, args.size, wait_scale=args.wait_scale) for c in COMPUTERS]
        for driver in drivers:
            driver.wait_started()
        running = lambda: any(d.process.poll() is None for d in drivers)
        deadline = time.monotonic() + 60 + 3 * args.size
        while running() and time.monotonic() < deadline:
            faults.strike(chance, running)
        for driver in drivers:
            driver.wait_done(args.size)
        runs = {d.computer: campaign.recordings(d.lines) for d in drivers}
        campaign.driver_figures(figures, drivers)
        campaign.all_logs_figures(figures, drives, COMPUTERS, runs, excused(runs))
    finally:
        for driver in drivers:
            if driver.process.poll() is None:
                driver.kill()
        faults.close()
        drives.close()
    for mode in sorted(faults.modes):
        figures.check(f"faults '{mode}' (refused {faults.refused[mode]})", faults.done[mode], promised_zero=False)
    for mode, why in faults.skipped.items():
        figures.check(f"faults '{mode}' skipped: {why}", 0, promised_zero=False)
    given_up = [f"{c}-{k}" for c, recordings in runs.items() for k, r in recordings.items() if r.abandoned]
    figures.check("recordings given up after the retries", len(given_up), promised_zero=False, examples=given_up)
    figures.print()
    campaign.print_messages(runs)
    return campaign.finish([figures])


if __name__ == "__main__":
    sys.exit(main())
