#!/usr/bin/env python3
"""Two logging computers record on Windows while another program holds one
of the shared files open at random moments, letting others read but not
write: a shared log as a spreadsheet opens it, the last-event file as a
reader does. Such a step fails like any failed write; the event waits in
the journal and is written when the file is let go. Once their events are
done nothing is held, and each computer ticks until its journal is empty.
Every event a computer reported as recorded must then be in every log
once."""

import random
import subprocess
import sys
import time

import campaign
import failing_drive

COMPUTERS = ["A", "B"]
DRAIN_SECONDS = 60
HELD_FILES = ["2612SHEvents.csv", "2612SHCruise.csv", "2612SHEvents.htm", "2612SHLastEvent.csv"]


class Holder:
    """The other program: one file held at a time, told on its input."""

    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.held = {name: 0 for name in HELD_FILES}
        self.refused = 0

    def tell(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def hold(self, path):
        if self.tell(f"HOLD {path}") == "HELD":
            self.held[path.name] += 1
            return True
        self.refused += 1
        return False

    def let_go(self):
        self.tell("LET-GO")

    def strike(self, chance, folder, running):
        """One file held at a random moment, for a random while."""
        time.sleep(chance.uniform(0.1, 0.6))
        path = folder / chance.choice(HELD_FILES)
        if not path.exists() or not self.hold(path):
            return
        end = time.monotonic() + chance.uniform(0.2, 1.5)
        while time.monotonic() < end and running():
            time.sleep(0.01)
        self.let_go()

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def main():
    options = campaign.parser(__doc__)
    options.add_argument("--holder", required=True, help="the program that holds a file open")
    args = campaign.arguments(__doc__, full=300, short=40, options=options)
    chance = random.Random(args.seed)
    drives = campaign.Drives(args.keep)
    figures = campaign.Figures(f"held shared files: {len(COMPUTERS)} computers, {args.size} events each "
                               f"(seed {args.seed})")
    holder = Holder(args.holder)
    drivers = []
    runs = {}
    try:
        drivers = [campaign.Driver(args.driver, drives, c, args.size, wait_scale=args.wait_scale, drain=DRAIN_SECONDS)
                   for c in COMPUTERS]
        for driver in drivers:
            driver.wait_started()
        recording = lambda: not all(failing_drive.draining(d) for d in drivers)
        deadline = time.monotonic() + 60 + 3 * args.size
        while recording() and time.monotonic() < deadline:
            holder.strike(chance, drives.events, recording)
        runs, _ = failing_drive.ended_figures(args, figures, drives, drivers)
    finally:
        failing_drive.kill_running(drivers)
        holder.close()
        drives.close()
    for name, count in holder.held.items():
        figures.check(f"times {name} was held", count, promised_zero=False)
    figures.check("holds refused (the file was being written)", holder.refused, promised_zero=False)
    figures.check("runs in which no shared file was ever held", int(sum(holder.held.values()) == 0))
    figures.print()
    campaign.print_messages(runs)
    return campaign.finish([figures])


if __name__ == "__main__":
    sys.exit(main())
