"""The linear programme of an INRA ration problem file, written apart from the program.

Reads the .ZVD with dbfread, builds the programme by the INRA ration rules (kilograms of dry matter,
costs per kg of dry matter, the scaled keys, DMI's default bounds, fixed wins, lower-and-upper rows
split, ratio rows multiplied back, feed and group rows), writes it as a CPLEX LP file, solves it with
glpsol and prints, one per line:

  status <glpsol's status letters>
  objective <value>
  x <feed code> <kg DM>           (kept feeds only)
  level <nutrient> <level in the unit entered>
  dual <row label> <GLPK's row dual y>   (rows with a limit; an upper half is labelled name + "^")

Usage: zvd_inra_ration_lp.py problem.ZVD work-folder
"""
import math
import os
import subprocess
import sys

import dbfread

SCALED = {"VITA": 1000.0, "VITD": 1000.0, "CP": 100.0, "PDI": 100.0, "PDIA": 100.0}
DMI_CEILING = 30.0


def number(text):
    text = (text or "").strip()
    return float(text) if text else None


def round4(value):
    """Half up to four decimals, as the load rounds a scaled value (0 stays 0)."""
    if value == 0.0:
        return 0.0
    x = value * 1e4
    whole = math.trunc(x)
    fraction = x - whole
    if fraction - 0.5 > 0 or abs(fraction - 0.5) < 1e-10:
        whole += 1
    return whole / 1e4


def scaled(value, factor):
    if value is None or factor == 1.0:
        return value
    return round4(value / factor)


def cells(text):
    return [number(c) or 0.0 for c in text.split(",")[:-1]]


def main():
    path, work = sys.argv[1], sys.argv[2]
    records = list(dbfread.DBF(path, encoding="cp1254", char_decode_errors="strict"))
    blob = [r["YMBMAT"] for r in records]
    header = blob[blob.index("Prm_Bilgileri_Kaydi") + 1].split(",")
    air_dry = header[6].strip() == "1"
    matrix = [cells(t) for t in blob[: blob.index("Prm_Bilgileri_Kaydi")]]
    first_group = blob.index("Grup_Bilgileri_Kaydi") + 1
    end_groups = blob.index("BIT_Bilgileri_Kaydi") if "BIT_Bilgileri_Kaydi" in blob else len(blob)
    membership = [cells(t) for t in blob[first_group:end_groups]]

    feeds = [r for r in records if r["YMADI"].strip()]
    nutrients = [r for r in records if r["BMADI"].strip()]
    names = [n["BMADI"].strip() for n in nutrients]
    dm_row = names.index("DM") if "DM" in names else None

    kept = []  # (column in the file, code, cost, limits)
    for j, f in enumerate(feeds):
        price = number(f["YMFIAT"])
        dm = matrix[dm_row][j] if dm_row is not None and j < len(matrix[dm_row]) else 0.0
        if not f["YMSTOKVY"] or price is None or (dm_row is not None and dm == 0.0):
            continue
        fix, low, up = (number(f[k]) for k in ("YMSABIT", "YMALTLIM", "YMUSTLIM"))
        if air_dry and dm_row is not None:
            fix, low, up = (None if v is None else v * dm / 100.0 for v in (fix, low, up))
        if fix is None and low is None:
            low = 0.0
        cost = price / dm * 100.0 if dm_row is not None and price != 0.0 else price
        kept.append((j, f["INRAFKOD"].strip(), cost, (fix, low, up)))

    def column(row):
        return [row[j] if j < len(row) else 0.0 for j, *_ in kept]

    rows = []  # (label, coefficients, sense, rhs)

    def add_block(items):
        """Fixed wins; a lower-and-upper item keeps its lower row, its upper row follows the block."""
        uppers = []
        for label, coefficients, (fix, low, up) in items:
            if fix is not None:
                rows.append((label, coefficients, "=", fix))
            elif low is not None:
                rows.append((label, coefficients, ">=", low))
                if up is not None:
                    uppers.append((label + "^", coefficients, "<=", up))
            elif up is not None:
                rows.append((label, coefficients, "<=", up))
        rows.extend(uppers)

    nutrient_rows = {}
    block = []
    for i, n in enumerate(nutrients):
        name = names[i]
        factor = SCALED.get(name, 1.0)
        fix, low, up = (number(n[k]) for k in ("BMSABIT", "BMALTLIM", "BMUSTLIM"))
        if name == "DMI" and fix is None:
            if low is not None and up is None:
                up = DMI_CEILING
            if low is None and up is None:
                low, up = 0.0, DMI_CEILING
        coefficients = [scaled(v, factor) for v in column(matrix[i])]
        nutrient_rows[name] = (coefficients, factor)
        block.append((name, coefficients, tuple(scaled(v, factor) for v in (fix, low, up))))
    add_block(block)

    ratio_rows, ratio_uppers = [], []
    for r in records:
        a, b = r["BMADIA"].strip(), r["BMADIB"].strip()
        if not a or not b or a not in nutrient_rows or b not in nutrient_rows:
            continue
        fix, low, up = (number(r[k]) for k in ("OSABIT", "OALTLIM", "OUSTLIM"))
        if fix is not None:
            low = up = None
        (ca, fa), (cb, fb) = nutrient_rows[a], nutrient_rows[b]

        def ratio_row(ratio):
            row = [x * fa - ratio * y * fb for x, y in zip(ca, cb)]
            return [0.0 if abs(c) < 1e-8 else c for c in row]

        # A - r·B against 0; a lower-and-upper ratio's upper row, with its own r, follows all the ratios.
        label = a + "/" + b
        if fix is not None:
            ratio_rows.append((label, ratio_row(fix), "=", 0.0))
        elif low is not None:
            ratio_rows.append((label, ratio_row(low), ">=", 0.0))
            if up is not None:
                ratio_uppers.append((label + "^", ratio_row(up), "<=", 0.0))
        elif up is not None:
            ratio_rows.append((label, ratio_row(up), "<=", 0.0))
    rows.extend(ratio_rows + ratio_uppers)

    for kind, sense in ((0, "="), (1, ">="), (2, "<=")):
        for k, (j, code, cost, limits) in enumerate(kept):
            fix = limits[0]
            value = limits[kind]
            if value is None or (kind > 0 and fix is not None):
                continue
            unit = [0.0] * len(kept)
            unit[k] = 1.0
            rows.append(("feed " + code + " " + sense, unit, sense, value))

    block = []
    groups = [r for r in records if r["GADI"].strip()]
    for g, r in enumerate(groups):
        limits = tuple(number(r[k]) for k in ("GSABIT", "GALTLIM", "GUSTLIM"))
        block.append((r["GADI"].strip(), column(membership[g]), limits))
    add_block(block)

    lp = os.path.join(work, "ration.lp")
    solution = os.path.join(work, "ration.sol")
    with open(lp, "w") as out:
        out.write("Minimize\n obj:")
        for k, (_, _, cost, _) in enumerate(kept):
            out.write(" %+.17g x%d" % (cost, k))
        out.write("\nSubject To\n")
        for i, (_, coefficients, sense, rhs) in enumerate(rows):
            terms = "".join(" %+.17g x%d" % (c, k) for k, c in enumerate(coefficients) if c != 0.0) or " 0 x0"
            out.write(" r%d:%s %s %.17g\n" % (i, terms, sense, rhs))
        out.write("End\n")
    subprocess.run(["glpsol", "--lp", lp, "-w", solution], check=True, stdout=subprocess.DEVNULL)
    with open(solution) as sol:
        lines = [line.split() for line in sol if line[:2] in ("s ", "i ", "j ")]
    status = lines[0]
    print("status", status[4], status[5])
    print("objective %.12f" % float(status[6]))
    x = [0.0] * len(kept)
    for line in lines:
        if line[0] == "j":
            x[int(line[1]) - 1] = float(line[3])
        elif line[0] == "i":
            print("dual", rows[int(line[1]) - 1][0].replace(" ", "_"), "%.12f" % float(line[4]))
    for k, (_, code, _, _) in enumerate(kept):
        print("x", code, "%.12f" % x[k])
    for name, (coefficients, factor) in nutrient_rows.items():
        print("level", name, "%.12f" % sum(c * factor * v for c, v in zip(coefficients, x)))


main()
