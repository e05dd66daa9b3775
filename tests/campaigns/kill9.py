#!/usr/bin/env python3
"""A logging computer killed with SIGKILL at random moments while it
records, and started again on the same drives each time. Once a restart has
started, the recording it killed is in every log or in none, and in every
log when it had a number (the journal held it, or the event-number file
names it). Afterwards no log may hold a torn row or a broken table, no event
may be there twice, no number may have been used twice nor skipped beyond
the recordings the kills cut short, and the event-number file, read all along, must never have been
empty, garbled or lower than before."""

import random
import sys
import time

import campaign
import kills

COMPUTER = "K"


def main():
    args = campaign.arguments(__doc__, full=100, short=15)
    seed = args.seed
    chance = random.Random(seed)
    drives = campaign.Drives(args.keep)
    figures = campaign.Figures(f"kill -9: {args.size} kills of a recording computer (seed {seed})")
    sampler = campaign.NumberFileSampler(drives.events / "EventNumber.txt")
    lines, in_flight, lower_starts, not_started, partial, unfinished = [], set(), [], [], [], []
    first, highest, killed, numbered = 1, 0, None, set()
    # The kills, then one run to its end.
    for kill in range(args.size + 1):
        last_run = kill == args.size
        driver = campaign.Driver(args.driver, drives, COMPUTER, events=3 if last_run else 1_000_000, first=first,
                                 wait_scale=args.wait_scale)
        if not driver.wait_started():
            driver.kill()
            not_started.append(f"start {first}: {driver.lines[-3:]} {driver.errors()[-300:]!r}")
            break
        if killed is not None:
            # The restart has completed the killed recording, the shared logs on
            # the poll's first tick: every log holds it, or none.
            kills.wait_first_tick(driver)
            logs = kills.logs_of(drives, COMPUTER)
            partial += kills.partly_logged(logs, COMPUTER, {killed})
            unfinished += kills.missing_numbered(logs, COMPUTER, numbered & {killed})
        if last_run:
            driver.wait_done(3)
        else:
            time.sleep(chance.uniform(0.0, 0.6))
            driver.kill()
        lines += driver.lines
        start = int(next(line for line in driver.lines if line.startswith("STARTED ")).split("next=")[1].split()[0])
        if start <= highest:
            lower_starts.append(f"next {start} after {highest}")
        done = campaign.recordings(driver.lines)
        highest = max([highest] + [int(r.number) for r in done.values() if r.recorded and r.number.isdigit()])
        killed = None
        if done:
            last = max(done)
            if not done[last].recorded and not done[last].abandoned:
                killed = last
                in_flight.add(last)
                numbered |= kills.journaled(drives, COMPUTER) & {last}
            first = last + 1
    final = driver
    sampler.finish(figures)

    runs = {COMPUTER: campaign.recordings(lines)}
    figures.check("restarts that did not start", len(not_started), examples=not_started)
    figures.check("restarts that offered a number already used", len(lower_starts), examples=lower_starts)
    campaign.driver_figures(figures, [final])
    logs = campaign.all_logs_figures(figures, drives, [COMPUTER], runs)
    figures.check(f"killed recordings ({len(in_flight)}) in some logs only after the restart", len(partial),
                  examples=partial)
    figures.check(f"numbered killed recordings ({len(numbered & in_flight)}) missing from a log after the restart",
                  len(unfinished), examples=unfinished)
    # Each kill skips at most the number of the recording it cut short.
    gaps = kills.numbers_given_to_no_event(logs, kills.number_file(drives))
    figures.check("event numbers skipped by the kills", len(gaps), promised_zero=False, examples=gaps)
    figures.check("event numbers skipped beyond the killed recordings' own", max(0, len(gaps) - len(in_flight)),
                  examples=gaps)
    figures.print()
    campaign.print_messages(runs)
    drives.close()
    return campaign.finish([figures])


if __name__ == "__main__":
    sys.exit(main())
