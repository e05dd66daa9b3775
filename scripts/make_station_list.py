#!/usr/bin/env python3
"""Write the station reference list StationList113.csv of the demo program folder.

The positions are not typed in: every station is placed on the survey grid by
inverting the logger's own line/station computation (LineStationFromPosition),
so that a position read from the list and run forward again names its own
line and station.

The grid: Mercator latitudes, origin line 80 station 60 at 34.15 N 121.15 W,
turned by 30 degrees, line step -0.2 and station step 1/15 as divisors, and a
five-pass inverse from Mercator to geographic latitude.

Usage:  python3 scripts/make_station_list.py [output.csv]

Without an argument the file goes to demo/C/Morvane/StationList113.csv beside
this script's repository.  Only the Python standard library is used.
"""

import math
import os
import struct
import sys
from decimal import ROUND_HALF_UP, Decimal

# --- the grid computation, exactly as the logger does it -------------------

DEGREE_FACTOR = 0.0174532925199433
SHORT_PI = 3.14159265
ELLIPSOID_TERM = 0.387815
FULL_PI = 4.0 * math.atan(1.0)
INVERSE_TERM = 0.0067686
ORIGIN_LAT = 34.15
ORIGIN_LON = 121.15          # west, positive
ORIGIN_LINE = 80.0
ORIGIN_STATION = 60.0
ROTATION = 30.0
LINE_SPACING = -0.2
STATION_SPACING = 1.0 / 15.0
PASSES = 5


def deg_to_rad(x):
    return x * DEGREE_FACTOR


def mercator_latitude(phi):
    return (math.log(math.tan(deg_to_rad(phi / 2.0 + 45.0))) * 180.0 / SHORT_PI
            - math.sin(deg_to_rad(phi)) * ELLIPSOID_TERM)


def inverse_mercator(e_merc):
    """Geographic latitude of a Mercator latitude: the logger's five passes."""
    e = e_merc * FULL_PI / 180.0
    y = e_merc
    for _ in range(PASSES):
        y = 2.0 * (math.atan(math.exp(INVERSE_TERM * math.sin(deg_to_rad(y)) + e))
                   * 180.0 / FULL_PI - 45.0)
    return y


def to_single(x):
    """Round a value to a 32-bit float and widen it again."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


TAN_R = math.tan(deg_to_rad(ROTATION))
SIN_R = math.sin(deg_to_rad(ROTATION))
COS_R = math.cos(deg_to_rad(ROTATION))
M0 = mercator_latitude(ORIGIN_LAT)


def line_station_values(lat, lon):
    """Forward computation on 64-bit values (lon east positive)."""
    w = -lon
    a = (mercator_latitude(lat) - M0) * TAN_R
    b = w - ORIGIN_LON - a
    c = a / SIN_R
    d = b * SIN_R
    e_merc = (c + d) * COS_R + M0
    y = inverse_mercator(e_merc)
    line = (y - ORIGIN_LAT) / COS_R / LINE_SPACING + ORIGIN_LINE
    station = (y - lat) / SIN_R / STATION_SPACING + ORIGIN_STATION
    return line, station


def format_one_decimal(x):
    """The "##0.0" pattern: one decimal, halves away from zero."""
    return str(Decimal(x).quantize(Decimal("0.1"), rounding=ROUND_HALF_UP))


def line_station_from_position(lat, lon):
    """LineStationFromPosition: 32-bit inputs, texts out."""
    line, station = line_station_values(to_single(lat), to_single(lon))
    return format_one_decimal(line), format_one_decimal(station)


# --- the inversion ---------------------------------------------------------

def position_of(line, station):
    """Latitude (north) and longitude (east positive) of a grid point.

    Walks back through the forward steps: the line fixes the inverse-step
    result y, the station then fixes the latitude, the Mercator latitude E
    whose five-pass inverse is y is found by bisection (the passes are
    monotonic), and E fixes the longitude.
    """
    y = ORIGIN_LAT + (line - ORIGIN_LINE) * LINE_SPACING * COS_R
    lat = y - (station - ORIGIN_STATION) * STATION_SPACING * SIN_R

    lo, hi = y - 5.0, y + 10.0
    assert inverse_mercator(lo) < y < inverse_mercator(hi)
    for _ in range(200):
        mid = (lo + hi) / 2.0
        if mid in (lo, hi):
            break
        if inverse_mercator(mid) < y:
            lo = mid
        else:
            hi = mid
    e_merc = lo if abs(inverse_mercator(lo) - y) <= abs(inverse_mercator(hi) - y) else hi

    a = (mercator_latitude(lat) - M0) * TAN_R
    c = a / SIN_R
    d = (e_merc - M0) / COS_R - c
    b = d / SIN_R
    w = b + ORIGIN_LON + a
    return lat, -w


# --- snapping to the standard stations (to prove every row is one) --------

def snap_to_standard_station(calc_line, calc_station):
    lv = float(calc_line)
    c = float(calc_station)
    big_l = round(lv)
    s = str(round(c))

    def in_texts(*texts):
        return calc_line in texts

    line = calc_line
    if in_texts("93.0", "93.1", "93.2", "93.3"):
        line = "93.3"
    elif in_texts("93.4", "93.5", "93.6"):
        if c < 26.6:
            return "93.4", "26.4"
        line = "93.3"
    elif in_texts("89.8", "89.9", "90.0", "90.1", "90.2"):
        line = "90.0"
    elif in_texts("91.6", "91.7", "91.8"):
        return "91.7", "26.4"
    elif in_texts("88.4", "88.5", "88.6"):
        return "88.5", "30.1"
    elif in_texts("86.5", "86.6", "86.7", "86.8", "86.9", "87.0"):
        if c < 32.8:
            return "86.8", "32.5"
        line = "86.7"
    elif in_texts("85.3", "85.4", "85.5"):
        return "85.4", "35.8"
    elif in_texts("83.0", "83.1", "83.2", "83.3", "83.4", "83.5"):
        line = "83.3"
    elif in_texts("81.6", "81.7", "81.8", "81.9", "82.0"):
        return ("81.8", "46.9") if c > 44.5 else ("81.7", "43.5")
    elif in_texts("79.8", "79.9", "80.0", "80.1", "80.2"):
        line = "80.0"
    elif in_texts("76.5", "76.6", "76.7", "76.8", "76.9", "77.0"):
        line = "76.7"
    elif in_texts("73.1", "73.2", "73.3", "73.4", "73.5"):
        line = "73.3"
    elif in_texts("69.8", "69.9", "70.0", "70.1", "70.2"):
        line = "70.0"
    elif in_texts("66.6", "66.7", "66.8", "66.9", "67.0"):
        line = "66.7"
    elif in_texts("63.1", "63.2", "63.3", "63.4"):
        line = "63.3"
    elif in_texts("59.9", "60.0", "60.1", "60.2"):
        line = "60.0"

    fixed = {"27": "26.7", "29": "28.0", "30": "30.0", "31": "30.0", "32": "33.0",
             "33": "33.0", "34": "35.0", "35": "35.0", "36": "35.0", "37": "37.0",
             "38": "37.0", "41": "40.6", "42": "42.0", "45": "45.0", "47": "46.9",
             "49": "49.0"}
    plain = ("53", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100", "110", "120")
    if s in fixed:
        station = fixed[s]
    elif s == "28":
        station = "27.7" if big_l == 90 and c < 27.9 else "28.0"
    elif s == "39":
        station = "39.4" if big_l == 83 else "40.0"
    elif s == "40":
        station = "39.4" if big_l == 83 and c < 40.3 else "40.0"
    elif s == "50":
        station = "50.5" if float(line) == 80 else "50.0"
    elif s == "51":
        station = "50.5" if big_l == 80 and c < 50.8 else "51.0"
    elif s in plain:
        station = s + ".0"
    else:
        station = calc_station
    return line, station


# --- the station set -------------------------------------------------------
# In the order a cruise usually works them: south to north, alternately
# outbound and inbound, with the nearshore stations where the track passes.

STD, SCCOOS, PRODO = "STD", "SCCOOS", "PRODO"

TRACK = [
    ("93.4", [26.4], SCCOOS),
    ("93.3", [26.7, 28, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 110, 120], STD),
    ("90.0", [120, 110, 100, 90, 80, 70, 60, 53, 45, 37, 35, 30, 28], STD),
    ("90.0", [27.7], SCCOOS),
    ("91.7", [26.4], SCCOOS),
    ("88.5", [30.1], SCCOOS),
    ("86.8", [32.5], SCCOOS),
    ("86.7", [33, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 110], STD),
    ("83.3", [110, 100, 90, 80, 70, 60, 55, 51, 42, 40.6], STD),
    ("83.3", [39.4], SCCOOS),
    ("85.4", [35.8], SCCOOS),
    ("81.7", [43.5], SCCOOS),
    ("81.8", [46.9], SCCOOS),
    ("80.0", [50.5], SCCOOS),
    ("80.0", [51, 55, 60, 70, 80, 90, 100, 110, 120], STD),
    ("76.7", [100, 90, 80, 70, 60, 55, 51, 49], STD),
    ("73.3", [51, 55, 60, 65, 70, 75, 80, 85, 90, 100, 110, 120], PRODO),
    ("70.0", [120, 110, 100, 90, 85, 80, 75, 70, 65, 60, 55, 53], PRODO),
    ("66.7", [50, 53, 55, 60, 65, 70, 75, 80, 85, 90, 100, 110], PRODO),
]

STATION_COUNT = 113


def station_rows():
    """(line text, station text, station type), in list order."""
    rows = []
    for line, stations, kind in TRACK:
        for sta in stations:
            rows.append((line, "%.1f" % sta, kind))
    return rows


# Rough station number at which each line meets the coast (or, for 81.8, the
# mainland shore of the channel); the depth profile is laid out from there.
SHORE_STATION = {
    "93.4": 26.3, "93.3": 26.3, "91.7": 26.0, "90.0": 27.5, "88.5": 29.6,
    "86.8": 32.1, "86.7": 32.1, "85.4": 35.7, "83.3": 39.1, "81.7": 43.4,
    "81.8": 46.0, "80.0": 50.4, "76.7": 47.3, "73.3": 49.8, "70.0": 50.8,
    "66.7": 46.8,
}


def bottom_depth(line, station):
    """Plausible bottom depth in metres: a narrow shelf at the shore end of
    the line, the slope, then abyssal depth offshore (one station unit is
    about 4 nautical miles)."""
    d = max(0.0, float(station) - SHORE_STATION[line])
    depth = 20.0 + 4230.0 * (1.0 - math.exp(-d / 8.0))
    return int(round(depth / 10.0) * 10)


# --- the picker files beside the list ------------------------------------

LINE_FILES = {
    "93.3": "Line93.txt", "93": "Line93.txt",
    "90.0": "Line90.txt", "90": "Line90.txt",
    "91.7": "Line92.txt", "91.8": "Line92.txt", "92": "Line92.txt",
    "86.7": "Line87.txt", "86.8": "Line87.txt", "87": "Line87.txt",
    "83.3": "Line83.txt", "83": "Line83.txt",
    "80.0": "Line80.txt", "80": "Line80.txt",
    "76.7": "Line77.txt", "77": "Line77.txt",
    "73.3": "Line73.txt", "73": "Line73.txt",
    "70.0": "Line70.txt", "70": "Line70.txt",
    "81.7": "Line82.txt", "81.8": "Line82.txt", "82": "Line82.txt",
    "85.4": "Line85.txt", "85": "Line85.txt",
    "88.5": "Line88.txt", "88": "Line88.txt",
    "66.7": "Line67.txt", "67": "Line67.txt",
}


def read_list(path):
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    return [l.strip() for l in text.splitlines() if l.strip()]


def check_picker_files(folder, rows):
    """When Lines.txt and the station files already stand beside the list,
    make sure they name exactly the stations of the list."""
    lines_path = os.path.join(folder, "Lines.txt")
    if not os.path.exists(lines_path):
        return
    with_file = sorted(set(l for l, _, _ in rows if l in LINE_FILES))
    picker_lines = read_list(lines_path)
    assert sorted(picker_lines) == with_file, ("Lines.txt", picker_lines, with_file)
    for name in sorted(set(LINE_FILES.values())):
        wanted = sorted(set(s for l, s, _ in rows if LINE_FILES.get(l) == name), key=float)
        path = os.path.join(folder, name)
        have = read_list(path) if os.path.exists(path) else []
        assert sorted(have, key=float) == wanted, (name, have, wanted)


# --- self-check and output ------------------------------------------------

def self_check():
    # the worked example, 32-bit inputs included
    phi = to_single(32.9558)
    lam = to_single(-117.3053)
    assert abs(phi - 32.9557991027832) < 1e-12, phi
    assert abs(lam - -117.3052978515625) < 1e-12, lam
    assert abs(M0 - 36.15473287647549) < 1e-9, M0
    assert abs(mercator_latitude(phi) - 34.72845236010368) < 1e-9
    line, station = line_station_values(phi, lam)
    assert abs(line - 93.30269783188953) < 1e-9, line
    assert abs(station - 26.70318134879679) < 1e-9, station
    assert line_station_from_position(32.9558, -117.3053) == ("93.3", "26.7")

    # the origin and a few other known positions
    line, station = line_station_values(to_single(34.15), to_single(-121.15))
    assert abs(line - 79.99999753104903) < 1e-9, line
    assert abs(station - 59.99996705267833) < 1e-9, station
    for (lat, lon), texts in [((34.15, -121.15), ("80.0", "60.0")),
                              ((33.0, -118.0), ("91.6", "34.1")),
                              ((34.4, -120.5), ("80.3", "51.1")),
                              ((32.86872, -117.2428), ("93.8", "26.6"))]:
        assert line_station_from_position(lat, lon) == texts, (lat, lon)
    for x, text in [(0.05, "0.1"), (-0.05, "-0.1"), (1234.56, "1234.6")]:
        assert format_one_decimal(x) == text, x

    # the inversion lands on its grid point
    for line, station in [(80.0, 60.0), (93.3, 26.7), (66.7, 110.0), (90.0, 27.7)]:
        got = line_station_values(*position_of(line, station))
        assert abs(got[0] - line) < 1e-9 and abs(got[1] - station) < 1e-9, (line, station, got)


def build_rows():
    rows = station_rows()
    assert len(rows) == STATION_COUNT, len(rows)
    assert len(set((l, s) for l, s, _ in rows)) == STATION_COUNT, "duplicate station"
    out = []
    for line, sta, kind in rows:
        lat, lon = position_of(float(line), float(sta))
        exact = line_station_values(lat, lon)
        assert abs(exact[0] - float(line)) < 1e-9 and abs(exact[1] - float(sta)) < 1e-9, (line, sta, exact)
        lat_text = "%.4f" % lat
        lon_text = "%.4f" % -lon
        # the list as the logger reads it: texts, 32-bit, west negative
        back = line_station_from_position(float(lat_text), -float(lon_text))
        assert back == (line, sta), (line, sta, lat_text, lon_text, back)
        assert snap_to_standard_station(*back) == (line, sta), (line, sta, snap_to_standard_station(*back))
        out.append((line, sta, lat_text, lon_text, kind, bottom_depth(line, sta)))
    return out


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, os.pardir, "demo", "C", "Morvane", "StationList113.csv")
    target = os.path.abspath(argv[1] if len(argv) > 1 else default)

    if not __debug__:
        sys.exit("make_station_list.py checks itself with assert: run it without -O")
    self_check()
    check_picker_files(os.path.dirname(target), station_rows())
    rows = build_rows()

    lines = ["Line,Sta,DLat,DLon,StaType,BotD,"]
    for line, sta, lat, lon, kind, depth in rows:
        lines.append("%s,%s,%s,%s,%s,%d," % (line, sta, lat, lon, kind, depth))
    with open(target, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("ascii"))
    print("Wrote %s" % target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
