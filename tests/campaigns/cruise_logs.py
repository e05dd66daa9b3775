"""Reads the cruise logs that the campaign drivers wrote and finds every row
that is damaged, missing or there twice.

Each event of a campaign carries a unique comment "c=<computer>-<k>"; that
tag is how a row is traced back to the driver and the recording it came from.
"""

import csv
import re
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

EVENT_LOG_HEADER = ("Cruise,Event#,StndLine,StndSta,CalcLine,CalcSta,DateLoc,TimeLoc,DecLat,DecLon,"
                    "Activity,Event,Operator,DateUTC,TimeUTC,Comments,Ord_Occ")
LIST_LOG_HEADER = EVENT_LOG_HEADER.replace("DateLoc,TimeLoc", "DatePST,TimePST")
FIELDS = 17
HTML_CELLS = 15
COMMENT_FIELD = 15
COMMENT_CELL = 13
NUMBER_FIELD = 1

# The local comment is the tag alone; the shared one adds ";<UTC box>;".
LOCAL_TAG = re.compile(r"c=([A-Za-z0-9_]+)-([0-9]+)")
SHARED_TAG = re.compile(r"c=([A-Za-z0-9_]+)-([0-9]+);[^;]*;")
HTML_ROW = re.compile(r"<TR ALIGN=RIGHT><TD>(.*)</TD></TR>")
NUMBER_FILE = re.compile(rb" ?[0-9]+\r\n")


HTML_CHARSET = '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1252">'


def html_skeleton(project, cruise, charset=True):
    """The head of a new HTML log; charset=False gives the head of a log
    written before it named its character set."""
    title = f"{project} {cruise} EVENT LOG"
    return (["<HTML>", "<HEAD>", f"<TITLE>{title}</TITLE>"] + ([HTML_CHARSET] if charset else []) +
            ["</HEAD>", "<BODY>", f"<H2><CENTER>{title}</CENTER></H2>", "<TABLE BORDER=1 CELLSPACING=1>",
             "<TR><TH>STUDY<TH>Event#<TH>Line<TH>Sta<TH>PST_Date<TH>PST_Time<TH>Latitude<TH>Longitude"
             "<TH>Activity<TH>Event<TH>Init.<TH>UTC_Date<TH>UTC_Time<TH>Comments<TH>Ord_Occ"])


HTML_CLOSING = ["</TABLE>", "</BODY>", "</HTML>"]


@dataclass
class LogRows:
    """What one log holds: the tag and event number of each good row, and
    a description of every line that is no good row."""
    name: str
    path: Path
    tags: Counter = field(default_factory=Counter)
    numbers: dict = field(default_factory=dict)  # tag -> set of event numbers
    order: list = field(default_factory=list)  # (tag, event number) of each good row, as the log holds them
    torn: list = field(default_factory=list)
    missing_file: bool = False

    def add(self, tag, number):
        self.tags[tag] += 1
        self.numbers.setdefault(tag, set()).add(number)
        self.order.append((tag, number))

    def tear(self, where, line):
        self.torn.append(f"{self.name}: {where}: {line[:160]!r}")


def split_crlf(data):
    """The lines of a file whose every line must end in CR LF; a last line
    without its line end is returned separately (a torn end of file)."""
    parts = data.split(b"\r\n")
    tail = parts.pop()
    return [p.decode("latin-1") for p in parts], tail.decode("latin-1")


def tag_of(comment, pattern):
    match = pattern.fullmatch(comment)
    return (match.group(1), int(match.group(2))) if match else None


def csv_fields(line):
    """The fields of one CSV line; none when csv cannot read it (a lone CR
    or LF inside it)."""
    try:
        return next(csv.reader([line]), [])
    except csv.Error:
        return []


def read_csv_log(path, name, header, tag_pattern):
    """A CSV log: its header line, then rows of exactly 17 fields, each with
    the tag of a campaign event in its comments."""
    log = LogRows(name, path)
    if not path.exists():
        log.missing_file = True
        return log
    lines, tail = split_crlf(path.read_bytes())
    if tail:
        log.tear("end of file without CR LF", tail)
    if lines and lines[0] == header:
        lines = lines[1:]
    else:
        log.tear("line 1 is not the header", lines[0] if lines else "")
    for number, line in enumerate(lines, start=2):
        fields = csv_fields(line)
        tag = tag_of(fields[COMMENT_FIELD], tag_pattern) if len(fields) == FIELDS else None
        if tag is None:
            log.tear(f"line {number}" + (" (a second header)" if line == header else ""), line)
        else:
            log.add(tag, fields[NUMBER_FIELD])
    return log


def read_html_log(path, name, project, cruise, tag_pattern):
    """An HTML log: the head and rows of 15 cells, nothing else."""
    log = LogRows(name, path)
    if not path.exists():
        log.missing_file = True
        return log
    lines, tail = split_crlf(path.read_bytes())
    if tail:
        log.tear("end of file without CR LF", tail)
    head = html_skeleton(project, cruise)
    if lines[:len(head)] != head:
        head = html_skeleton(project, cruise, charset=False)
    if lines[:len(head)] != head:
        log.tear("the head is not the log's head", " | ".join(lines[:len(head)]))
    # Only appended to: rows after the head; a log that an older logger
    # closed goes on in a new table after its closing lines.
    reopening = HTML_CLOSING + head[-2:]
    number = len(head)
    while number < len(lines):
        line = lines[number]
        if lines[number:number + len(reopening)] == reopening:
            number += len(reopening)
            continue
        match = HTML_ROW.fullmatch(line)
        cells = match.group(1).split("</TD><TD>") if match else []
        tag = tag_of(cells[COMMENT_CELL], tag_pattern) if len(cells) == HTML_CELLS else None
        if tag is None:
            log.tear(f"line {number + 1}", line)
        else:
            log.add(tag, cells[1])
        number += 1
    return log


def read_one_row_file(path, name):
    """The last-event file: one CSV row of 17 fields, a shared comment."""
    log = LogRows(name, path)
    if not path.exists():
        log.missing_file = True
        return log
    lines, tail = split_crlf(path.read_bytes())
    if tail or len(lines) != 1:
        log.tear(f"{len(lines)} lines", " | ".join(lines) + tail)
    for line in lines:
        fields = csv_fields(line)
        tag = tag_of(fields[COMMENT_FIELD], SHARED_TAG) if len(fields) == FIELDS else None
        if tag is None:
            log.tear("row", line)
        else:
            log.add(tag, fields[NUMBER_FIELD])
    return log


def number_file_is_good(data):
    """The event-number file: one line of decimal digits, CR LF ended."""
    return NUMBER_FILE.fullmatch(data) is not None


def out_of_order(log, computer):
    """The rows of one computer's events that follow a row of its own with a
    higher event number, as "earlier->later" numbers."""
    numbers = [int(number) for (who, _), number in log.order if who == computer and number.strip().isdigit()]
    return [f"{a}->{b}" for a, b in zip(numbers, numbers[1:]) if b < a]


def duplicate_numbers(logs):
    """Event numbers that more than one event was logged under."""
    events_of = {}
    for log in logs:
        for tag, numbers in log.numbers.items():
            for number in numbers:
                events_of.setdefault(number.strip(), set()).add(tag)
    return {number: tags for number, tags in events_of.items() if len(tags) > 1}


def mismatched_numbers(logs):
    """Events whose rows carry different event numbers in different logs."""
    numbers_of = {}
    for log in logs:
        for tag, numbers in log.numbers.items():
            numbers_of.setdefault(tag, set()).update(n.strip() for n in numbers)
    return {tag: numbers for tag, numbers in numbers_of.items() if len(numbers) > 1}


def pandas_row_counts(paths):
    """Row counts of the CSV logs as pandas reads them, or None when pandas
    is not installed. A row of the wrong width makes pandas fail."""
    try:
        import pandas
    except ImportError:
        return None
    counts = {}
    for path in paths:
        try:
            frame = pandas.read_csv(path, encoding="latin-1", dtype=str, keep_default_na=False)
            counts[path] = len(frame) if frame.shape[1] == FIELDS else f"{frame.shape[1]} columns"
        except Exception as error:  # a parser error is the finding itself
            counts[path] = f"unreadable: {error}"
    return counts


def cruise_logs(folder, where, shared, cruise, list_name):
    """The (name, path, reader) of each log of one folder."""
    form = SHARED_TAG if shared else LOCAL_TAG
    return [
        (f"{where} event log", folder / f"{cruise}Events.csv",
         lambda p, n: read_csv_log(p, n, EVENT_LOG_HEADER, form)),
        (f"{where} list log", folder / f"{cruise}{list_name}.csv",
         lambda p, n: read_csv_log(p, n, LIST_LOG_HEADER, form)),
        (f"{where} HTML log", folder / f"{cruise}Events.htm",
         lambda p, n: read_html_log(p, n, "Pelorin", cruise, form)),
    ]


def read_folder(folder, where, shared, cruise="2612SH", list_name="Cruise"):
    """The three logs of a folder; where names it in the figures ("shared" or a computer)."""
    return [reader(path, name) for name, path, reader in cruise_logs(Path(folder), where, shared, cruise, list_name)]
