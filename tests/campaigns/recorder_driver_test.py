#!/usr/bin/env python3
"""The campaign recorder is one real logging computer: it logs every event
it reports, and prints every message with the answer it gave."""

import os
import subprocess
import time
import unittest

import campaign
import cruise_logs

DRIVER = os.environ["MORVANE_CAMPAIGN_RECORDER"]


class RecorderDriver(unittest.TestCase):
    def setUp(self):
        self.drives = campaign.Drives(keep=False)
        self.addCleanup(self.drives.close)

    def command(self, *extra):
        return [DRIVER, "--drive", f"C={self.drives.c('A')}", "--drive", f"Q={self.drives.q}", "--computer", "A",
                "--wait-scale", "0", *extra]

    def record(self, *extra, environment=None):
        done = subprocess.run(self.command(*extra), capture_output=True, timeout=120,
                              env={**os.environ, **(environment or {})})
        return done.returncode, done.stdout.decode("latin-1").splitlines()

    def test_every_reported_event_is_in_every_log_under_its_number(self):
        code, lines = self.record("--events", "3", "--first", "7")
        self.assertEqual(code, 0, lines)
        self.assertEqual([line for line in lines if line.startswith(("STARTED", "RECORDED", "DONE"))], [
            r"STARTED A next=1 data=Q:\Pelorin\2026\2612\Events" "\\",
            'RECORDED A 7 1 button="RECORD EVENT" enabled',
            'RECORDED A 8 2 button="RECORD EVENT" enabled',
            'RECORDED A 9 3 button="RECORD EVENT" enabled',
            "DONE A",
        ])
        logs = (cruise_logs.read_folder(self.drives.local("A"), "local", shared=False) +
                cruise_logs.read_folder(self.drives.events, "shared", shared=True))
        for log in logs:
            with self.subTest(log.name):
                self.assertEqual(log.torn, [])
                self.assertEqual(log.numbers, {("A", 7): {"1"}, ("A", 8): {"2"}, ("A", 9): {"3"}})
        self.assertEqual((self.drives.events / "EventNumber.txt").read_bytes(), b"3\r\n")

    def test_a_missing_number_file_is_retried_then_the_logs_go_local(self):
        (self.drives.events / "EventNumber.txt").unlink()
        code, lines = self.record("--events", "1", "--find-retries", "2")
        messages = [line.split(" | ")[0] + " -> " + line.rsplit(" -> ", 1)[1] for line in lines
                    if line.startswith("MESSAGE: ")]
        self.assertEqual(messages, [
            "MESSAGE: Press OK to Start, Cancel to config comm port -> OK",
            "MESSAGE: Unable to find Eventnumber.txt! -> Retry",
            "MESSAGE: Unable to find Eventnumber.txt! -> Retry",
            "MESSAGE: Unable to find Eventnumber.txt! -> Cancel",
            "MESSAGE:  -> OK",
        ])
        self.assertIn(r"Set the data path locally, to C:\Morvane\2612\ -> OK", lines[4])
        self.assertEqual(code, 0)
        number = campaign.recordings(lines)[1].number
        local_data = cruise_logs.read_folder(self.drives.local("A") / "2612", "local data", shared=True)
        self.assertEqual([log.numbers for log in local_data], [{("A", 1): {number}}] * 3)

    def test_events_the_shared_drive_missed_are_forwarded_in_order_while_it_drains(self):
        # A folder where the shared list log belongs: every shared list row fails until it goes.
        blocker = self.drives.events / "2612SHCruise.csv"
        blocker.mkdir()
        lines = []
        with subprocess.Popen(self.command("--events", "2", "--drain", "60"), stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, encoding="latin-1") as driver:
            for line in driver.stdout:
                lines.append(line.rstrip("\r\n"))
                if line.startswith("DRAINING "):
                    time.sleep(0.2)
                    blocker.rmdir()
        self.assertEqual(driver.returncode, 0, lines)
        # The second event waits behind the first without a message of its own.
        saved = [line for line in lines if campaign.SAVED_LOCALLY in line]
        self.assertEqual(len(saved), 1, lines)
        self.assertIn("WAITING A 1", lines)
        self.assertIn("DRAINING A 2", lines)
        self.assertEqual(lines[-2:], ["DRAINED A 0 waiting", "DONE A"])
        self.assertTrue(any(line.startswith("MESSAGE: Shared drive back | 2 events") and
                            line.endswith("now in the shared logs. -> OK") for line in lines), lines)
        shared = cruise_logs.read_folder(self.drives.events, "shared", shared=True)
        for log in shared:
            with self.subTest(log.name):
                self.assertEqual(log.torn, [])
                self.assertEqual(log.order, [(("A", 1), "1"), (("A", 2), "2")])

    def test_a_test_build_dies_at_the_write_point_it_is_told_and_the_restart_completes_the_event(self):
        code, lines = self.record("--events", "1")
        points = [int(line.split()[1]) for line in lines if line.startswith("WRITE-POINTS ")]
        if not points:
            self.skipTest("the recorder is built without MORVANE_CRASH_POINTS")
        # Half-way through the recording: the journal holds the event, some logs do not yet.
        self.drives.close()
        self.drives = campaign.Drives(keep=False)
        middle = (points[0] + points[1]) // 2
        code, lines = self.record("--events", "1", environment={"MORVANE_CRASH_AT": str(middle)})
        self.assertEqual(code, -9, lines)
        self.assertFalse(any(line.startswith("RECORDED ") for line in lines), lines)
        code, lines = self.record("--events", "1", "--first", "2")
        self.assertEqual(code, 0, lines)
        logs = (cruise_logs.read_folder(self.drives.local("A"), "local", shared=False) +
                cruise_logs.read_folder(self.drives.events, "shared", shared=True))
        for log in logs:
            with self.subTest(log.name):
                self.assertEqual(log.torn, [])
                self.assertEqual(log.order, [(("A", 1), "1"), (("A", 2), "2")])

    def test_a_bad_command_line_is_refused(self):
        for extra in (["--events", "many"], ["--computer", "A-1"], ["--speed", "1"], ["--first", "0"], ["--drain", "-1"]):
            with self.subTest(extra=extra):
                self.assertEqual(self.record(*extra)[0], 2)


if __name__ == "__main__":
    unittest.main()
