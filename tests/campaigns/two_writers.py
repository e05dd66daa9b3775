#!/usr/bin/env python3
"""Two, then three logging computers record as fast as they can, each on
its own drive C, all on one shared drive Q. Every recorded event must be in
every log once, under a number no other event has, in rows that every
reader can parse."""

import sys

import campaign


def run(args, computers, events):
    drives = campaign.Drives(args.keep)
    figures = campaign.Figures(f"two writers: {len(computers)} computers, {events} events each")
    sampler = campaign.NumberFileSampler(drives.events / "EventNumber.txt")
    drivers = [campaign.Driver(args.driver, drives, c, events, wait_scale=args.wait_scale) for c in computers]
    for driver in drivers:
        driver.wait_done(events)
    sampler.finish(figures)
    runs = {d.computer: campaign.recordings(d.lines) for d in drivers}
    campaign.driver_figures(figures, drivers)
    campaign.all_logs_figures(figures, drives, computers, runs)
    told = sum(campaign.message_text(m).startswith(campaign.SAVED_LOCALLY) for m in campaign.shown_messages(runs))
    figures.check("'Saved locally' messages while the shared drive was up", told)
    figures.print()
    campaign.print_messages(runs)
    drives.close()
    return figures


def main():
    args = campaign.arguments(__doc__, full=300, short=40)
    results = [run(args, ["A", "B"], args.size), run(args, ["A", "B", "C"], args.size)]
    return campaign.finish(results)


if __name__ == "__main__":
    sys.exit(main())
