"""What the kill campaigns look at after a killed recorder has been started
again: which events the killed one had numbered, and whether the restart
completed each of them in every log."""

import re
import time

import cruise_logs


def journaled(drives, computer):
    """The events whose rows the journal holds whole: numbered events, which
    a restart must complete in every log."""
    path = drives.local(computer) / "Journal.txt"
    if not path.exists():
        return set()
    lines, _ = cruise_logs.split_crlf(path.read_bytes())
    tag = re.compile(rf"\|[^|]*c={computer}-([0-9]+)(?![0-9])")
    return {int(m.group(1)) for line in lines if line.startswith("ROW ") for m in [tag.search(line)] if m}


def number_file(drives, folder=None):
    """The number of the event-number file in the folder (the shared one by
    default); None when it is missing or not one good line."""
    try:
        data = ((folder or drives.events) / "EventNumber.txt").read_bytes()
    except FileNotFoundError:
        return None
    return int(data) if cruise_logs.number_file_is_good(data) else None


def logs_of(drives, computer):
    return (cruise_logs.read_folder(drives.local(computer), f"{computer} local", shared=False) +
            cruise_logs.read_folder(drives.events, "shared", shared=True))


def partly_logged(logs, computer, events):
    """The events that some logs hold and others do not."""
    return sorted(k for k in events if 0 < sum((computer, k) in log.tags for log in logs) < len(logs))


def missing_numbered(logs, computer, numbered):
    """Numbered events that some log lacks."""
    return sorted(k for k in numbered if any((computer, k) not in log.tags for log in logs))


def numbers_given_to_no_event(logs, last_number):
    """The numbers up to the event-number file's that no row carries: with
    one computer, each event takes the next number, so a gap is an event
    that got a number and was lost."""
    used = {int(n) for log in logs for numbers in log.numbers.values() for n in numbers if n.strip().isdigit()}
    return sorted(set(range(1, (last_number or 0) + 1)) - used)


def wait_first_tick(driver, timeout=30):
    """Until a restarted driver has recorded once and nothing it had waits
    any more (or it ended): the shared logs take a killed recording's rows on
    the poll's ticks."""
    deadline = time.monotonic() + timeout

    def forwarded():
        lines = list(driver.lines)
        if not any(line.startswith(("RECORDED ", "ABANDONED ")) for line in lines):
            return False
        waiting = [line for line in lines if line.startswith("WAITING ")]
        return not waiting or waiting[-1].endswith(" 0")

    while driver.process.poll() is None and time.monotonic() < deadline and not forwarded():
        time.sleep(0.01)
