#!/usr/bin/env python3
"""Logging computers on a network share as ships have it: a Samba server
mounted by smbnetfs, or an OpenSSH server mounted by sshfs with its default
caches or none, each computer on its own mount, while computers are killed,
the server is stopped and started, one computer is cut off from the server
or reaches it slowly, and the share is read-only or full for a while. The
computers then tick until their journals have forwarded what the share
missed. Every event must be in every log once, under a number no other event
has, with no torn row, no "Saved locally" once the share is up again and no
temporary or lock file left in the share after all computers stopped. On
sshfs with its default caches only that nothing is lost is promised."""

import random
import sys
from concurrent.futures import ThreadPoolExecutor
import threading
import time

import campaign
import kills
import shares

DRAIN_SECONDS = 90
# After a fault is undone the mounts answer again within seconds (smbnetfs
# 3 s, sshfs 14 s after a partition); past this the share counts as up.
SETTLE_SECONDS = 25
KILLS_EVERY = (0.5, 3.0)  # seconds between a computer's start and its kill
# A recording on a share that fails, or far away, may take many round
# trips (a computer 20 ms from the server some 30 s an event); past this many
# seconds an event a driver counts as hung.
SECONDS_EACH = 60
# Through smbnetfs each file call of a computer 20 ms from the server takes
# about 0.35 s, an event some 30 s: its runs are this long at most.
SLOW_EVENTS = 30


class Faults:
    """One fault of the share, struck again and again with pauses, until
    stopped; up_since is when the share was last made whole."""

    def __init__(self, share, mode, victim, chance):
        self.modes = {
            "server restart": (share.stop_server, share.start_server),
            "partition": (lambda: share.partition(victim), lambda: share.partition(victim, cut=False)),
            "read-only": (lambda: share.set_read_only(True), lambda: share.set_read_only(False)),
            "full": (share.fill, share.unfill),
        }
        self.fail, self.undo = self.modes[mode]
        self.chance = chance
        self.struck = 0
        self.up_since = time.monotonic()
        self.stop = threading.Event()
        self.error = None
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _run(self):
        try:
            while not self.stop.wait(self.chance.uniform(0.3, 3.0)):
                self.fail()
                self.struck += 1
                self.stop.wait(self.chance.uniform(1.0, 5.0))
                self.undo()
                self.up_since = time.monotonic()
        except Exception as error:  # the campaign reports it as a finding
            self.error = repr(error)

    def finish(self):
        self.stop.set()
        self.thread.join()


def recorded_count(driver):
    return sum(line.startswith(("RECORDED ", "ABANDONED ")) for line in driver.lines)


class Computer:
    """One logging computer: a driver, or a line of drivers when it is
    killed and started again; its lines are those of all its drivers."""

    def __init__(self, args, drives, name, events, kills_left, chance):
        self.args, self.drives, self.name = args, drives, name
        self.events, self.kills_left, self.chance = events, kills_left, chance
        self.drivers, self.killed, self.numbered = [], set(), set()
        self.partial, self.unfinished, self.not_started = [], [], []
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def lines(self):
        return [line for d in self.drivers for line in d.lines]

    def timed_lines(self):
        return [pair for d in self.drivers for pair in zip(d.times, d.lines)]

    def done(self):
        """The number of recordings it has ended, and whether it is past them."""
        last = self.drivers[-1] if self.drivers else None
        past = last is not None and self.kills_left == 0 and campaign_draining(last)
        return sum(map(recorded_count, self.drivers)), past

    def _run(self):
        first = 1
        while True:
            killing = self.kills_left > 0
            events = self.events if not killing else 1_000_000
            driver = campaign.Driver(self.args.driver, self.drives, self.name, events, first=first,
                                     wait_scale=self.args.wait_scale, drain=0 if killing else DRAIN_SECONDS)
            self.drivers.append(driver)
            if not driver.wait_started(timeout=120):
                driver.kill()
                self.not_started.append(f"{self.name} from {first}: {driver.lines[-3:]} {driver.errors()[-300:]!r}")
                return
            if self.killed:
                # The restart has completed the killed recording, the shared logs on
                # the poll's first tick: every log holds it, or none.
                kills.wait_first_tick(driver)
                logs = kills.logs_of(self.drives, self.name)
                last = max(self.killed)
                self.partial += [f"{self.name}-{k}" for k in kills.partly_logged(logs, self.name, {last})]
                self.unfinished += [f"{self.name}-{k}" for k in
                                    kills.missing_numbered(logs, self.name, self.numbered & {last})]
            if not killing:
                driver.wait_done(self.events, SECONDS_EACH)
                return
            time.sleep(self.chance.uniform(*KILLS_EVERY))
            driver.kill()
            self.kills_left -= 1
            done = campaign.recordings(driver.lines)
            if done:
                last = max(done)
                if not done[last].recorded and not done[last].abandoned:
                    self.killed.add(last)
                    self.numbered |= kills.journaled(self.drives, self.name) & {last}
                first = last + 1
            self.events = max(3, self.events - len(done))


def campaign_draining(driver):
    return driver.process.poll() is not None or any(line.startswith("DRAINING ") for line in driver.lines)


def leftovers(drives):
    """Temporary and lock files in the share's own folder."""
    return sorted(str(p.relative_to(drives.q)) for p in drives.q.rglob("*") if p.name.endswith((".tmp", ".lock")))


def title_of(kind, computers, events, fault=None, kills_each=0, delay=None):
    title = f"{kind}: {len(computers)} computers, {events} events each"
    title += f", {fault}" if fault else ""
    title += f", {kills_each} kills -9 of each" if kills_each else ""
    return title + (f", {delay[0]}+-{delay[1]} ms delay to {computers[0]}" if delay else "")


def computers_of(count):
    return [chr(ord("A") + i) for i in range(count)]


def run(args, kind, computers, events, fault=None, kills_each=0, delay=None):
    """One campaign run on a fresh share; returns its figures and what each
    computer's recordings became."""
    chance = random.Random(f"{args.seed}-{kind}-{len(computers)}-{fault}-{kills_each}-{delay}")
    events = min(events, SLOW_EVENTS) if delay else events
    title = title_of(kind, computers, events, fault, kills_each, delay)
    figures = campaign.Figures(f"{title} (seed {args.seed})", only_lost_promised=kind == "sshfs")
    drives = campaign.Drives(args.keep)
    share = faults = None
    machines = []
    try:
        share = shares.Share(kind, drives.q, drives.root / "share", computers,
                             delays={computers[0]: delay} if delay else None,
                             size="16m" if fault == "full" else None)
        drives.lay_out_q()
        drives.mounts = {c: share.path(c) for c in computers}
        sampler = campaign.NumberFileSampler(drives.events / "EventNumber.txt", missing_promised=kind != "smb")
        began = time.monotonic()
        machines = [Computer(args, drives, c, events, kills_each, random.Random(chance.random())) for c in computers]
        if fault:
            faults = Faults(share, fault, computers[0], chance)
            # The faults strike during the first half of the recordings, at least twice.
            deadline = time.monotonic() + 120 + 6 * events
            while time.monotonic() < deadline and not all(m.done()[1] for m in machines) and (
                    faults.struck < 2 or not any(2 * m.done()[0] >= events for m in machines)):
                time.sleep(0.1)
            faults.finish()
        for machine in machines:
            machine.thread.join()
        sampler.finish(figures)
        share_up = faults.up_since + SETTLE_SECONDS if faults else began
        figures_of(figures, drives, machines, began, share_up)
        left = leftovers(drives)
        figures.check("temporary and lock files left in the share", len(left), examples=left)
        if faults:
            figures.check(f"faults '{fault}' struck", faults.struck, promised_zero=False)
            figures.check("fault that could not be made or undone", int(faults.error is not None),
                          examples=[faults.error] if faults.error else ())
    finally:
        for machine in machines:
            for driver in machine.drivers:
                if driver.process.poll() is None:
                    driver.kill()
        if faults:
            faults.finish()
        if share:
            share.close()
        drives.close()
    return figures, {m.name: campaign.recordings(m.lines()) for m in machines}


def recording_seconds(machines):
    """How long each recording took, from its TRYING line to its outcome."""
    for machine in machines:
        began = None
        for when, line in machine.timed_lines():
            if line.startswith("TRYING "):
                began = when
            elif line.startswith(("RECORDED ", "ABANDONED ")) and began is not None:
                yield when - began
                began = None


def figures_of(figures, drives, machines, began, share_up):
    runs = {m.name: campaign.recordings(m.lines()) for m in machines}
    names = [m.name for m in machines]
    last_drivers = [m.drivers[-1] for m in machines if m.drivers]
    campaign.driver_figures(figures, last_drivers)
    not_started = [line for m in machines for line in m.not_started]
    figures.check("restarts that did not start", len(not_started), examples=not_started, loss=True)
    campaign.all_logs_figures(figures, drives, names, runs)
    killed = sum(len(m.killed) for m in machines)
    if killed:
        partial = [k for m in machines for k in m.partial]
        figures.check(f"killed recordings ({killed}) in some logs only after the restart", len(partial),
                      examples=partial, loss=True)
        numbered = sum(len(m.numbered) for m in machines)
        unfinished = [k for m in machines for k in m.unfinished]
        figures.check(f"numbered killed recordings ({numbered}) missing from a log after the restart",
                      len(unfinished), examples=unfinished, loss=True)
    waiting = [f"{d.computer}: {next((l for l in d.lines if l.startswith(('DRAINED', 'NOT-DRAINED'))), 'no drain')}"
               for d in last_drivers if not any(line.startswith(f"DRAINED {d.computer} ") for line in d.lines)]
    figures.check("computers with events still waiting after the drain", len(waiting), examples=waiting, loss=True)
    told_up = [f"{m.name} {when - began:.1f} s into the run: {campaign.message_text(line.partition(' ')[2])[:300]}"
               for m in machines for when, line in m.timed_lines()
               if when > share_up and line.startswith("MESSAGE: ")
               and campaign.message_text(line.partition(" ")[2]).startswith(campaign.SAVED_LOCALLY)]
    figures.check("'Saved locally' messages while the share was up", len(told_up), examples=told_up)
    told = sum(campaign.message_text(m).startswith(campaign.SAVED_LOCALLY) for m in campaign.shown_messages(runs))
    figures.check("'Saved locally' messages in all", told, promised_zero=False)
    took = sorted(recording_seconds(machines))
    if took:
        figures.check(f"seconds a recording took: median {took[len(took) // 2]:.1f}, slowest", round(took[-1], 1),
                      promised_zero=False)
    given_up = [f"{c}-{k}" for c, recordings in runs.items() for k, r in recordings.items() if r.abandoned]
    # The operator was asked, and said so: told, not lost (a partition outlasts his patience).
    figures.check("recordings given up", len(given_up), promised_zero=False, examples=given_up)


# Each run: kind, computers, fault, kills -9 of each computer, delay (ms, jitter) of the first computer.
FULL_RUNS = [(kind, n, None, 0, None) for kind in shares.KINDS for n in (3, 5)] + [
    (kind, 3, None, 4, None) for kind in ("smb", "sshfs-uncached")] + [
    (kind, 3, fault, 0, None) for kind in ("smb", "sshfs-uncached")
    for fault in ("server restart", "partition", "full")] + [
    ("smb", 3, "read-only", 0, None)] + [
    (kind, 3, None, 0, (20, 5)) for kind in ("smb", "sshfs-uncached")]
SHORT_RUNS = [("smb", 3, None, 0, None), ("sshfs", 3, None, 0, None), ("sshfs-uncached", 3, None, 0, None),
              ("smb", 3, None, 2, None), ("smb", 3, "server restart", 0, None), ("smb", 3, "partition", 0, None),
              ("smb", 3, "read-only", 0, None), ("smb", 3, "full", 0, None), ("smb", 3, None, 0, (5, 2))]


def main():
    options = campaign.parser(__doc__)
    options.add_argument("--kind", choices=shares.KINDS, help="only the runs on this kind of share")
    options.add_argument("--jobs", type=int, default=3, help="runs at once, each on a share of its own")
    options.add_argument("--events", type=int, help="events per computer in place of the run's own number")
    options.add_argument("--only", default="", help="only the runs whose title holds this text, e.g. 'kills'")
    options.add_argument("--repeat", type=int, default=1, help="each chosen run this many times")
    args = campaign.arguments(__doc__, full=150, short=20, options=options)
    args.size = args.events or args.size
    missing = shares.missing_tools()
    if missing:
        print(f"missing programs: {', '.join(missing)} (scripts/install-packages --shares installs them)")
        return 1
    chosen = [r for r in (SHORT_RUNS if args.short else FULL_RUNS) if args.kind in (None, r[0])
              and args.only in title_of(r[0], computers_of(r[1]), args.size, *r[2:])] * args.repeat
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        done = pool.map(lambda r: run(args, r[0], computers_of(r[1]), args.size, *r[2:]), chosen)
        results = []
        for figures, runs in done:
            figures.print()
            campaign.print_messages(runs)
            sys.stdout.flush()
            results.append(figures)
    return campaign.finish(results)


if __name__ == "__main__":
    sys.exit(main())
