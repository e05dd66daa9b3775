#!/usr/bin/env python3
"""A logging computer killed with SIGKILL at random moments while it
records, and started again on the same drives each time. Afterwards no log
may hold a torn row or a broken table, no event may be there twice, no number
may have been used twice, and the event-number file, read all along, must
never have been empty, garbled or lower than before."""

import random
import sys
import time

import campaign

COMPUTER = "K"


def main():
    args = campaign.arguments(__doc__, full=100, short=15)
    seed = args.seed
    chance = random.Random(seed)
    drives = campaign.Drives(args.keep)
    figures = campaign.Figures(f"kill -9: {args.size} kills of a recording computer (seed {seed})")
    sampler = campaign.NumberFileSampler(drives.events / "EventNumber.txt")
    lines, in_flight, lower_starts, not_started = [], set(), [], []
    first, highest = 1, 0
    for _ in range(args.size):
        driver = campaign.Driver(args.driver, drives, COMPUTER, events=1_000_000, first=first,
                                 wait_scale=args.wait_scale)
        if not driver.wait_started():
            driver.kill()
            not_started.append(f"start {first}: {driver.lines[-3:]} {driver.errors()[-300:]!r}")
            break
        time.sleep(chance.uniform(0.0, 0.6))
        driver.kill()
        lines += driver.lines
        start = int(next(line for line in driver.lines if line.startswith("STARTED ")).split("next=")[1].split()[0])
        if start <= highest:
            lower_starts.append(f"next {start} after {highest}")
        done = campaign.recordings(driver.lines)
        highest = max([highest] + [int(r.number) for r in done.values() if r.recorded and r.number.isdigit()])
        if done:
            last = max(done)
            if not done[last].recorded and not done[last].abandoned:
                in_flight.add(last)
            first = last + 1
    final = campaign.Driver(args.driver, drives, COMPUTER, events=3, first=first, wait_scale=args.wait_scale)
    final.wait_done(3)
    lines += final.lines
    sampler.finish(figures)

    runs = {COMPUTER: campaign.recordings(lines)}
    figures.check("restarts that did not start", len(not_started), examples=not_started)
    figures.check("restarts that offered a number already used", len(lower_starts), examples=lower_starts)
    campaign.driver_figures(figures, [final])
    logs = campaign.all_logs_figures(figures, drives, [COMPUTER], runs)
    partial = [k for k in sorted(in_flight) if 0 < sum((COMPUTER, k) in log.tags for log in logs) < len(logs)]
    figures.check(f"killed recordings ({len(in_flight)}) found in some logs but not all", len(partial),
                  promised_zero=False, examples=partial)
    figures.print()
    campaign.print_messages(runs)
    drives.close()
    return campaign.finish([figures])


if __name__ == "__main__":
    sys.exit(main())
