#!/usr/bin/env python3
"""Writes a LAS 2.0 file of a long log with many curves for the plot page's
screenshots: 20,000 rows every 0.1524 m from 1500 m, the default template's
GR, ILD, ILM, RHOB and NPHI among a dozen curves, a few null samples.
    python3 tools/scenarios/plot_page.many_curves.py OUT.las"""
import math
import random
import sys

ROWS = 20000
CURVES = [("GR", "GAPI"), ("ILD", "OHMM"), ("ILM", "OHMM"), ("RHOB", "G/C3"), ("NPHI", "V/V"),
          ("DT", "US/F"), ("SP", "MV"), ("CALI", "IN"), ("PEF", "B/E"), ("DRHO", "G/C3"),
          ("SFLU", "OHMM"), ("TENS", "LBF")]

def values(i, rnd):
    depth = 1500 + i * 0.1524
    shale = 0.5 + 0.5 * math.sin(depth / 9) * math.sin(depth / 31)
    gr = 20 + 110 * shale + rnd.gauss(0, 4)
    ild = 10 ** (0.3 + 1.8 * (1 - shale) + 0.1 * math.sin(depth / 3))
    ilm = ild * (0.8 + 0.1 * math.sin(depth / 5))
    rhob = 2.2 + 0.35 * shale + rnd.gauss(0, 0.01)
    nphi = 0.05 + 0.3 * shale + rnd.gauss(0, 0.005)
    row = [depth, gr, ild, ilm, rhob, nphi, 60 + 50 * shale, -40 + 30 * shale, 8.5 + shale,
           2 + 3 * shale, rnd.gauss(0, 0.02), ild * 1.1, 3000 + depth / 2]
    if i % 3001 == 1500:
        row[1] = -999.25
    return row

def main(path):
    rnd = random.Random(7)
    with open(path, "w", newline="\r\n") as out:
        out.write("~VERSION INFORMATION\nVERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\nWRAP. NO : ONE LINE PER DEPTH STEP\n")
        out.write("~WELL INFORMATION\nSTRT.M 1500 : START DEPTH\nSTOP.M %.4f : STOP DEPTH\nSTEP.M 0.1524 : STEP\n"
                  "NULL. -999.25 : NULL VALUE\nWELL. MANY CURVES 1 : WELL\n" % (1500 + (ROWS - 1) * 0.1524))
        out.write("~CURVE INFORMATION\nDEPT.M : DEPTH\n")
        for name, unit in CURVES:
            out.write("%s.%s : %s\n" % (name, unit, name))
        out.write("~ASCII\n")
        for i in range(ROWS):
            out.write(" ".join("%.4f" % v for v in values(i, rnd)) + "\n")

if __name__ == "__main__":
    main(sys.argv[1])
