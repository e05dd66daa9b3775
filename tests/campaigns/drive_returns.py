#!/usr/bin/env python3
"""Two logging computers record while their shared drive is away, then go on
recording as it comes back: the events it missed are forwarded while the
operators record. Every event must be in every log once, each computer's
events in the shared logs in the order of their numbers, and no recording
after the drive came back held up by the backlog: its number and its local
rows come at once, within the recording's own time, however many events
still wait."""

import sys
import time

import campaign
import failing_drive

COMPUTERS = ["A", "B"]
DRAIN_SECONDS = 60
# A recording's own time, the button's 2-second tail scaled, with room for a
# loaded machine; forwarding a backlog inside it would take longer.
HELD_UP_SECONDS = 1.5


def recorded_count(driver):
    return sum(line.startswith(("RECORDED ", "ABANDONED ")) for line in list(driver.lines))


def pressed_and_done(driver):
    """Each event index -> (when it was pressed, when its outcome came)."""
    pressed, done = {}, {}
    for line, when in zip(list(driver.lines), list(driver.times)):
        word, _, rest = line.partition(" ")
        parts = rest.split(" ")
        if word == "PRESSED":
            pressed[int(parts[1])] = when
        elif word in ("RECORDED", "ABANDONED"):
            done[int(parts[1])] = when
    return {k: (pressed[k], done[k]) for k in done if k in pressed}


def held_up(drivers, runs, back):
    """The recordings pressed after the drive came back that did not get
    their number and local rows at once."""
    late = []
    for d in drivers:
        for k, (pressed, done) in sorted(pressed_and_done(d).items()):
            if pressed < back:
                continue
            r = runs[d.computer][k]
            if not r.recorded or r.number == "?" or campaign.kept_for_its_number(r):
                late.append(f"{d.computer}-{k}: number {r.number or 'none'}")
            elif done - pressed > HELD_UP_SECONDS:
                late.append(f"{d.computer}-{k}: {done - pressed:.2f} s")
    return late


def main():
    args = campaign.arguments(__doc__, full=300, short=40)
    drives = campaign.Drives(args.keep)
    faults = failing_drive.Faults(drives)
    figures = campaign.Figures(f"the drive comes back while the operators record: {len(COMPUTERS)} computers, "
                               f"{args.size} events each")
    drivers = []
    back = None
    try:
        drivers = [campaign.Driver(args.driver, drives, c, args.size, wait_scale=args.wait_scale, drain=DRAIN_SECONDS)
                   for c in COMPUTERS]
        for driver in drivers:
            driver.wait_started()
        faults.rename_away()
        # Away for half of each computer's events, then back for good.
        deadline = time.monotonic() + 60 + 3 * args.size
        while (any(recorded_count(d) < args.size // 2 and d.process.poll() is None for d in drivers)
               and time.monotonic() < deadline):
            time.sleep(0.01)
        faults.rename_back()
        back = time.monotonic()
        runs, _ = failing_drive.ended_figures(args, figures, drives, drivers)
        late = held_up(drivers, runs, back)
        figures.check("recordings after the drive came back held up by the backlog", len(late), examples=late)
        after = sum(pressed >= back for d in drivers for pressed, _ in pressed_and_done(d).values())
        figures.check("recordings after the drive came back (of them)", after, promised_zero=False)
        # A run in which the drive came back only after the last recording proves nothing here.
        figures.check("runs without a recording after the drive came back", int(after == 0))
    finally:
        failing_drive.kill_running(drivers)
        faults.close()
        drives.close()
    figures.print()
    campaign.print_messages(runs)
    return campaign.finish([figures])


if __name__ == "__main__":
    sys.exit(main())
