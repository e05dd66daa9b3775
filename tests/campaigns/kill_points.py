#!/usr/bin/env python3
"""A logging computer killed at every file write point of a recording (the
test build's MORVANE_CRASH_AT), for the first event of a cruise and for
later ones, each time on fresh drives, then started again to record one
more event. After the restart every event that got a number (the journal
holds it, or the event-number file names it) must be in every log, local
and shared, exactly once under one number; no number may be used twice, at
most the killed recording's own number is skipped, and the event-number
file must never go back."""

import sys
from concurrent.futures import ThreadPoolExecutor

import campaign
import kills

COMPUTER = "P"


def write_points(args, recordings):
    """The write points passed at the end of start-up and of each recording
    of an undisturbed run."""
    drives = campaign.Drives(keep=False)
    try:
        driver = campaign.Driver(args.driver, drives, COMPUTER, recordings, wait_scale=args.wait_scale)
        driver.wait_done(recordings)
    finally:
        drives.close()
    points = [int(line.split()[1]) for line in driver.lines if line.startswith("WRITE-POINTS ")]
    if len(points) != recordings + 1:
        sys.exit(f"kill_points: the recorder printed {len(points)} write point counts, not {recordings + 1}; "
                 "is it built with -DMORVANE_CRASH_POINTS=ON?")
    return points


def kill_at(args, recordings, point):
    """One recorder killed at the write point, started again; the figures of its logs."""
    drives = campaign.Drives(keep=False)
    figures = campaign.Figures(f"point {point}")
    try:
        killed = campaign.Driver(args.driver, drives, COMPUTER, recordings, wait_scale=args.wait_scale,
                                 crash_at=point)
        code = killed.wait_done(recordings)
        figures.check("recorders not killed at their write point", int(code != -9),
                      examples=[f"exit {code}, last line {killed.lines[-1:]!r}"] if code != -9 else ())
        runs = campaign.recordings(killed.lines)
        reported = [int(r.number) for r in runs.values() if r.recorded and r.number.isdigit()]
        numbered = kills.journaled(drives, COMPUTER)
        before = kills.number_file(drives)
        figures.check("event-number file bad after the kill", int(before is None and bool(reported)))
        figures.check("event-number file below a recorded event after the kill",
                      int(before is not None and before < max(reported, default=0)))
        copy = kills.number_file(drives, drives.local(COMPUTER))
        figures.check("local event-number copy not one good line after the kill",
                      int(copy is None and (drives.local(COMPUTER) / "EventNumber.txt").exists()))
        figures.check("local event-number copy ahead of the event-number file after the kill",
                      int(copy is not None and (before is None or copy > before)), examples=[f"copy {copy}, file {before}"])

        restart = campaign.Driver(args.driver, drives, COMPUTER, 1, first=max(runs, default=0) + 1,
                                  wait_scale=args.wait_scale)
        restart.wait_done(1)
        campaign.driver_figures(figures, [restart])
        started = [int(line.split("next=")[1].split()[0]) for line in restart.lines if line.startswith("STARTED ")]
        runs.update(campaign.recordings(restart.lines))
        logs = campaign.all_logs_figures(figures, drives, [COMPUTER], {COMPUTER: runs})

        after = kills.number_file(drives)
        in_flight = {k for k, r in runs.items() if not r.recorded and not r.abandoned}
        held = sorted({k for k in in_flight if any((COMPUTER, k) in log.tags for log in logs)})
        numbered |= {k for k, r in runs.items() if r.recorded}
        figures.check("killed recordings in some logs only", len(kills.partly_logged(logs, COMPUTER, in_flight)))
        figures.check("numbered events missing from a log", len(kills.missing_numbered(logs, COMPUTER, numbered)),
                      examples=kills.missing_numbered(logs, COMPUTER, numbered))
        # A kill after the number file named the number and before the
        # journal did skips that one number: skipped, never given twice.
        gaps = kills.numbers_given_to_no_event(logs, after)
        figures.check("event numbers skipped by the kill", len(gaps), promised_zero=False, examples=gaps)
        figures.check("event numbers skipped beyond the killed recording's own", max(0, len(gaps) - 1),
                      examples=gaps)
        figures.check("event-number file lower after the restart",
                      int(after is None or (before is not None and after < before)), examples=[f"{before}->{after}"])
        used = max(reported, default=0)
        figures.check("restarts that offered a number already used", int(not started or started[0] <= used),
                      examples=[f"next {started} after {used}"])
        figures.check("killed recordings the logs hold after the restart", len(held), promised_zero=False)
    finally:
        drives.close()
    return figures


def main():
    options = campaign.parser(__doc__)
    options.add_argument("--jobs", type=int, default=4, help="killed recorders at once, each on drives of its own")
    # The recordings whose every write point is killed, and the step between two points killed.
    args = campaign.arguments(__doc__, full=(3, 1), short=(2, 2), options=options)
    recordings, step = args.size
    points = write_points(args, recordings)
    chosen = list(range(points[0] + 1, points[-1] + 1, step))
    every = "every" if step == 1 else f"every {step}nd"
    figures = campaign.Figures(f"kill at a write point: {len(chosen)} kills, {every} write point of recordings 1 to "
                               f"{recordings} (they end at points {', '.join(map(str, points[1:]))})")
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for run in pool.map(lambda point: kill_at(args, recordings, point), chosen):
            figures.merge(run)
    figures.print()
    return campaign.finish([figures])


if __name__ == "__main__":
    sys.exit(main())
