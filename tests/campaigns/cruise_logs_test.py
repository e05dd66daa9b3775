#!/usr/bin/env python3
"""The campaigns' log checks find each kind of damage they are there to find."""

import tempfile
import unittest
from pathlib import Path

import campaign
import cruise_logs

HEADER = cruise_logs.EVENT_LOG_HEADER


def row(number, tag, comment_end=""):
    return (f"2612SH,{number},93.3,26.7,93.8,26.6,23-Dec-2026,10:00:0{number % 10},32.86872,-117.24280,CTD,"
            f"CTD DEPLOYED,JRB,23-Dec-2026,18:00:00,{tag}{comment_end},1")


def html_row(number, tag):
    cells = ["2612SH", str(number), "93.3", "26.7", "23-Dec-2026", "10:00:00", "32.868720", "-117.242800", "CTD",
             "CTD DEPLOYED", "JRB", "23-Dec-2026", "18:00:00", tag, "1"]
    return "<TR ALIGN=RIGHT><TD>" + "</TD><TD>".join(cells) + "</TD></TR>"


class LogChecks(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, name, lines, end="\r\n"):
        path = Path(self.folder.name) / name
        path.write_bytes(("\r\n".join(lines) + end).encode("latin-1"))
        return path

    def csv_log(self, lines, end="\r\n"):
        path = self.write("2612SHEvents.csv", lines, end)
        return cruise_logs.read_csv_log(path, "log", HEADER, cruise_logs.LOCAL_TAG)

    def html_log(self, lines):
        path = self.write("2612SHEvents.htm", lines)
        return cruise_logs.read_html_log(path, "html", "Pelorin", "2612SH", cruise_logs.SHARED_TAG)

    def test_good_csv_rows_are_traced_to_their_events(self):
        log = self.csv_log([HEADER, row(1, "c=A-1"), row(2, "c=B-1")])
        self.assertEqual(log.torn, [])
        self.assertEqual(dict(log.tags), {("A", 1): 1, ("B", 1): 1})
        self.assertEqual(log.numbers[("B", 1)], {"2"})

    def test_damaged_csv_lines_are_torn(self):
        cases = {
            "a row cut short": ([HEADER, row(1, "c=A-1")[:40]], "\r\n"),
            "two rows run together": ([HEADER, row(1, "c=A-1") + row(2, "c=A-2")], "\r\n"),
            "a second header": ([HEADER, row(1, "c=A-1"), HEADER], "\r\n"),
            "a blank line": ([HEADER, "", row(1, "c=A-1")], "\r\n"),
            "no line end at the end": ([HEADER, row(1, "c=A-1")], ""),
            "no header": ([row(1, "c=A-1")], "\r\n"),
            "a row of no event": ([HEADER, row(1, "calm")], "\r\n"),
            "a comment that only begins with a tag": ([HEADER, row(1, "c=A-1x")], "\r\n"),
            "a lone CR inside a row": ([HEADER, row(1, "c=A-1")[:40] + "\r" + row(2, "c=A-2")], "\r\n"),
        }
        for name, (lines, end) in cases.items():
            with self.subTest(name):
                self.assertEqual(len(self.csv_log(lines, end).torn), 1)

    def test_a_shared_comment_carries_the_utc_box(self):
        path = self.write("shared.csv", [HEADER, row(1, "c=A-1", ";23-Dec-2026 18:00:00;")])
        log = cruise_logs.read_csv_log(path, "shared", HEADER, cruise_logs.SHARED_TAG)
        self.assertEqual((log.torn, dict(log.tags)), ([], {("A", 1): 1}))

    def test_html_log_is_its_head_and_its_rows(self):
        head = cruise_logs.html_skeleton("Pelorin", "2612SH")
        good = head + [html_row(1, "c=A-1;x;"), html_row(2, "c=B-1;x;")]
        log = self.html_log(good)
        self.assertEqual((log.torn, sorted(log.tags)), ([], [("A", 1), ("B", 1)]))
        reopened = good + cruise_logs.HTML_CLOSING + head[-2:] + [html_row(3, "c=A-2;x;")]
        self.assertEqual(self.html_log(reopened).torn, [], "a log an older logger closed goes on in a new table")
        cases = {
            "closing lines in the middle of the rows": good + cruise_logs.HTML_CLOSING + [html_row(3, "c=A-2;x;")],
            "a torn row": good + [html_row(3, "c=A-2;x;")[:40]],
            "a row of 14 cells": head + [html_row(1, "c=A-1;x;").replace("<TD>1</TD>", "")],
            "the head of another cruise": cruise_logs.html_skeleton("Pelorin", "2701SH") + good[len(head):],
        }
        for name, lines in cases.items():
            with self.subTest(name):
                self.assertGreaterEqual(len(self.html_log(lines).torn), 1)
        older = cruise_logs.html_skeleton("Pelorin", "2612SH", charset=False) + good[len(head):]
        self.assertEqual(self.html_log(older).torn, [], "a log begun before the head named its character set")

    def test_figures_count_lost_duplicated_strangers_and_excused(self):
        log = self.csv_log([HEADER, row(1, "c=A-1"), row(1, "c=A-1"), row(3, "c=Z-9")])
        figures = campaign.Figures("t")
        tried = {("A", 1), ("A", 2), ("A", 3), ("A", 4)}
        figures.log(log, tried, recorded={("A", 1), ("A", 2), ("A", 3)}, excused=frozenset({("A", 3)}))
        name, tried_n, recorded_n, rows, lost, duplicated, torn, saved = figures.logs[0]
        self.assertEqual((tried_n, recorded_n, rows, lost, duplicated, torn, saved), (4, 3, 3, 1, 1, 1, 1))
        self.assertEqual(len(figures.failures()), 3)

    def test_one_number_for_two_events_is_found_across_logs(self):
        local = self.csv_log([HEADER, row(5, "c=A-1")])
        shared = cruise_logs.read_csv_log(self.write("s.csv", [HEADER, row(5, "c=B-1"), row(6, "c=A-2")]), "s", HEADER,
                                          cruise_logs.LOCAL_TAG)
        self.assertEqual(cruise_logs.duplicate_numbers([local, shared]), {"5": {("A", 1), ("B", 1)}})
        moved = cruise_logs.read_csv_log(self.write("m.csv", [HEADER, row(7, "c=A-1")]), "m", HEADER,
                                         cruise_logs.LOCAL_TAG)
        self.assertEqual(cruise_logs.mismatched_numbers([local, moved]), {("A", 1): {"5", "7"}})

    def test_the_number_file_is_one_line_of_digits(self):
        for data, good in [(b"58\r\n", True), (b" 1\r\n", True), (b"", False), (b"5", False), (b"58\r\n59\r\n", False),
                           (b"5\x008\r\n", False)]:
            with self.subTest(data=data):
                self.assertEqual(cruise_logs.number_file_is_good(data), good)


if __name__ == "__main__":
    unittest.main()
