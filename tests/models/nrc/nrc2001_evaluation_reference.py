#!/usr/bin/env python3
"""Reference figures of the NRC 2001 dairy ration evaluation, worked out independently of the C++ model.

Reads the test library and the four runs from tests/fixtures/models and writes, per run, one line
"MEMBER value" per checked member to tests/fixtures/models/nrc2001_evaluation_<run>.txt. The model's
whole-run test compares its members with these lines. Run it again only when the test rations change:
    python3 tests/models/nrc/nrc2001_evaluation_reference.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "..", "fixtures", "models")
TEXTS = {"FEEDNAME": 35, "CATEGORY": 20, "ENEQCLASS": 20, "FORAGEDESC": 20}


def power(base, exponent):
    return base ** exponent if base > 0 else 0.0


def div(a, b):
    return a / b if b != 0 else 0.0


def read_library():
    feeds, current = {}, None
    for line in open(os.path.join(FIXTURES, "nrc2001_library.txt"), encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line == "[feed]":
            current = {}
            continue
        name, value = line.split("=", 1)
        current[name] = value.ljust(TEXTS[name]) if name in TEXTS else float(value)
        if name == "CODE":
            feeds[int(float(value))] = current
    return feeds


def read_runs():
    runs, current = [], None
    for line in open(os.path.join(FIXTURES, "nrc2001_evaluation_runs.txt"), encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("[run "):
            current = {"name": line[5:-1]}
            runs.append(current)
            continue
        key, value = line.split("=", 1)
        current[key] = value
    return runs


class Feed(dict):
    def __getattr__(self, name):
        if name in TEXTS:
            return self.get(name, " " * TEXTS[name])
        return self.get(name, 0.0)

    def __setattr__(self, name, value):
        self[name] = value


class Model:
    def __init__(self, feeds, total, description):
        self.m = {}
        self.feeds = [Feed(f) for f in feeds]
        self.dmi = total
        self.read_description(description)
        self.parts = [[None] * 8 for _ in range(6)]
        if self.t.startswith("Young Calf"):
            self.calf()
            self.minerals()
        else:
            self.pregnancy()
            self.lactation()
            self.targets()
            self.supply()
            self.amino_acids()
            self.intake()
            self.maintenance()
            self.growth()
            self.minerals()
            self.diet_one()
            self.reserves()
            self.diet_two()
            self.limits()

    # Description --------------------------------------------------------------------------------
    def read_description(self, items):
        def item(p):
            return items[p - 1] if p <= len(items) else ""

        def num(p):
            text = item(p).lstrip()
            out, seen_point = "", False
            for i, ch in enumerate(text):
                if ch.isdigit() or (ch == "-" and i == 0) or (ch == "." and not seen_point):
                    seen_point = seen_point or ch == "."
                    out += ch
                else:
                    break
            try:
                return float(out)
            except ValueError:
                return 0.0

        def whole(p):
            return int(num(p))

        def flag(p):
            return item(p) == ".T."

        m = self.m
        self.t = item(1)
        for key in ("NCALFBW", "NCALFTEMP", "NADGENTER", "NAGE", "NBW", "NMW", "NCBW", "NTEMP", "NPREVTEMP",
                    "NWINDSPEED", "NWALKDIST", "NHAIRDEPTH", "NMILKYLD", "NMILKFATP", "NMILKTPP", "NLACTOSEP"):
            m[key] = 0.0
        for key in ("NDAYSPREG", "NCALVAGE", "NCALVINT", "NTRIPS", "NDIM", "NLACTNO"):
            m[key] = 0
        self.breed = self.coat = self.stress = self.terrain = ""
        self.grazing = self.nightcool = self.adgmodel = False
        m["NCS"] = 0.0
        if self.t.startswith("Young Calf"):
            m["NCALFBW"], m["NCALFTEMP"], m["NADGENTER"] = num(2), num(3), num(4)
            return
        m["NAGE"], m["NBW"], m["NDAYSPREG"] = num(2), num(3), whole(4)
        m["NCS"] = min(max(math.floor(num(5) * 2) / 2, 1.0), 5.0)
        m["NCALVAGE"], m["NCALVINT"], m["NMW"] = whole(6), whole(7), num(8)
        m["NCBW"] = num(10)
        self.breed = item(12)
        if flag(9):
            m["NMW"] = self.breed_weight(self.breed)
        if flag(11):
            m["NCBW"] = 0.06275 * m["NMW"]
        m["NTEMP"], m["NPREVTEMP"], m["NWINDSPEED"] = num(13), num(14), num(15)
        self.coat = item(20)
        self.grazing = flag(16)
        if self.grazing:
            self.terrain, m["NWALKDIST"], m["NTRIPS"] = item(17), num(18), whole(19)
        self.stress, self.nightcool, m["NHAIRDEPTH"] = item(21), flag(23), num(22)
        if self.t.startswith("Replacement Heifer"):
            m["NADGENTER"], self.adgmodel = num(24), flag(25)
        elif self.t.startswith("Lactating Cow"):
            m["NDIM"], m["NLACTNO"], m["NMILKYLD"], m["NMILKFATP"] = whole(26), whole(27), num(28), num(29)
            m["NMILKTPP"] = num(30) if flag(31) else num(30) * 0.93
            m["NLACTOSEP"] = num(32)

    @staticmethod
    def breed_weight(breed):
        for name, weight in (("Ayrshire", 545), ("Brown Swiss", 682), ("Guernsey", 500), ("Holstein", 682),
                             ("Jersey", 454), ("Milking Shorthorn", 568)):
            if breed.startswith(name):
                return weight
        return 0.0

    def heifer(self):
        return self.t.startswith("Replacement Heifer")

    def lactating(self):
        return self.t.startswith("Lactating Cow")

    def dry(self):
        return self.t.startswith("Dry Cow")

    def calf_type(self):
        return self.t.startswith("Young Calf")

    # Feed energy --------------------------------------------------------------------------------
    def energy(self):
        m = self.m
        m["NMETOTAL"] = m["NTOTNEM"] = m["NNELTOTAL"] = m["NTOTNEG"] = 0.0
        others = [f for f in self.feeds if "Calf Feed" not in f.CATEGORY]
        m["NDMNOCALF"] = sum(f.DMFED for f in others)
        if m["NDMNOCALF"] == 0 and self.calf_type():
            return
        m["NNFCKG"] = 0.0
        for f in others:
            f.NFCDIGEST = 0.98
            nfc = 100 - f.NDF - f.CP - f.EE - f.ASH + f.NDFIP
            tdnfc = f.NFCDIGEST * nfc * f.PAF
            m["NNFCKG"] += nfc / 100 * f.DMFED
            if f.CP > 0:
                if "Forage" in f.ENEQCLASS:
                    tdcp = f.CP * math.exp(-1.2 * f.ADFIP / f.CP)
                elif "Animal Protein" in f.CATEGORY:
                    tdcp = f.CPDIGEST * f.CP
                else:
                    tdcp = f.CP * (1 - 0.4 * f.ADFIP / f.CP)
            else:
                tdcp = 0.0
            fa = 0.0 if f.EE < 1 else (f.EE - 1) * 2.25
            tdndf = f.NDFDIGEST * f.NDF if f.NDF > f.NDFIP else 0.0
            if "Fat" in f.CATEGORY and "Fatty Acid" in f.ENEQCLASS:
                tdn, de = f.EE * f.FATDIGEST * 2.25, 0.094 * f.FATDIGEST * f.EE
            elif "Fat" in f.CATEGORY:
                tdn, de = 10 + (f.EE - 10) * f.FATDIGEST * 2.25, f.FATDIGEST * (f.EE - 10) * 0.094 + 0.43
            elif "Animal Protein" in f.CATEGORY:
                tdn = f.CPDIGEST * f.CP + (f.EE - 1) * 2.25 + 0.98 * (100 - f.CP - f.ASH - f.EE) - 7
                de = 0.042 * tdnfc + 0.056 * tdcp + 0.094 * fa / 2.25 - 0.3
            elif tdndf > 0:
                tdn = tdnfc + tdcp + fa + tdndf - 7
                de = 0.042 * tdnfc + 0.042 * tdndf + 0.056 * tdcp + 0.094 * fa / 2.25 - 0.3
            elif f.CP > 0:
                tdn = (0.98 * f.PAF * (100 - f.CP - f.EE - f.ASH) + f.CP * (1 - 0.4 * f.ADFIP / f.CP)
                       + 2.25 * (f.EE - 1) - 7)
                de = (0.98 * f.PAF * 0.042 * (100 - f.CP - f.EE - f.ASH) + 0.056 * f.CP * (1 - 0.4 * f.ADFIP / f.CP)
                      + 0.094 * (f.EE - 1) - 0.3)
            else:
                tdn = 0.98 * f.PAF * (100 - f.EE - f.ASH) + 2.25 * (f.EE - 1) - 7
                de = 0.98 * f.PAF * 0.042 * (100 - f.EE - f.ASH) + 0.094 * (f.EE - 1) - 0.3
            if "Vitamin/Mineral" in f.CATEGORY:
                tdn = de = 0.0
            f.TDN, f.DE = tdn, de
        tdn_in = sum(f.TDN / 100 * f.DMFED for f in others)
        w = m["NCALFBW"] if self.calf_type() else 0.96 * m["NBW"] if self.heifer() else m["NBW"]
        m["NINTAKEMULT"] = div(tdn_in, 0.035 * power(w, 0.75))
        c = tdn_in / m["NDMNOCALF"] * 100 if m["NDMNOCALF"] > 0 else 0.0
        ee_kg = sum(f.EE / 100 * f.DMFED for f in others)
        e = ee_kg / m["NDMNOCALF"] * 100 if m["NDMNOCALF"] > 0 else 0.0
        fsum = 0.0
        for f in self.feeds:
            if "Fat" in f.CATEGORY:
                v = 10 + (f.EE - 10) * f.FATDIGEST if "Fat" in f.ENEQCLASS else f.EE * f.FATDIGEST
            else:
                v = f.EE - 1
            fsum += f.DMFED * v
        fat = fsum / self.dmi if self.dmi > 0 else 0.0
        if m["NDMNOCALF"] > 0 and ee_kg / m["NDMNOCALF"] > 0.03:
            x = c - (e - 3) * (fat / e) * 2.25 if e > 0 else 0.0
            c = x / ((100 - (e - 3)) / 100)
        d = max((0.18 * c - 10.3) * (m["NINTAKEMULT"] - 1), 0.0)
        if c < 60:
            disc = 1.0
        elif c > 60 and c - d < 60:
            disc = 60 / c
        else:
            disc = (c - d) / c if c > 0 else 1.0
        if disc < 0:
            disc = 1.0
        m["NDISCOUNT"] = disc
        for f in others:
            f.TDN_ACTX = f.TDN * disc
        m["NEEPCT"] = e
        for f in self.feeds:
            f.DISCDE = disc * f.DE
            if f.EE >= 3:
                f.MENG = 0.82 * f.DE if self.heifer() else 1.01 * f.DISCDE - 0.45 + 0.0046 * (f.EE - 3)
                f.NEL = 0.703 * f.MENG - 0.19 + (0.097 * f.MENG + 0.19) / 97 * (f.EE - 3)
            else:
                f.MENG = 0.82 * f.DE if (self.calf_type() or self.heifer()) else 1.01 * f.DISCDE - 0.45
                f.NEL = 0.703 * f.MENG - 0.19
            if "Fat" not in f.CATEGORY:
                me = f.MEFORNEG = 0.82 * f.DE
                f.NEG = max(1.42 * me - 0.174 * me ** 2 + 0.0122 * me ** 3 - 1.65, 0.0)
                f.NEM = 1.37 * me - 0.138 * me ** 2 + 0.0105 * me ** 3 - 1.12
            else:
                f.MENG = f.DISCDE
                f.NEL = 0.8 * f.DISCDE
                f.NEM = 0.8 * f.MENG
                f.NEG = 0.55 * f.MENG
            for k in ("MENG", "NEL", "NEM", "NEG"):
                f[k] = max(f[k], 0.0)
            m["NMETOTAL"] += f.MENG * f.DMFED
            m["NNELTOTAL"] += f.NEL * f.DMFED
            m["NTOTNEG"] += f.NEG * f.DMFED
            m["NTOTNEM"] += f.NEM * f.DMFED
        if m["NDMNOCALF"] > 0:
            m["NDIETNEC"] = (m["NTOTNEM"] if self.heifer() else m["NNELTOTAL"]) / m["NDMNOCALF"]
        else:
            m["NDIETNEC"] = 0.0

    # Supply --------------------------------------------------------------------------------------
    def supply(self):
        m = self.m
        self.energy()
        level = self.dmi / m["NBW"] * 100 if m["NBW"] > 0 else 0.0
        conc = sum(f.DMFED for f in self.feeds if "Concentrate" in f.FORAGEDESC)
        conc = conc / self.dmi * 100 if self.dmi > 0 else 0.0
        arrays = {k: [] for k in ("AFEEDDM", "AFEEDTDN", "AFEEDDTDN", "AFEEDCP", "AFEEDKP", "AFEEDRDP",
                                   "AFEEDRUP", "AFEEDNDFS", "AFEEDADFS")}
        for f in self.feeds:
            dm = f.DMFED
            arrays["AFEEDDM"].append(dm)
            if "Vitamin/Mineral" in f.CATEGORY:
                arrays["AFEEDTDN"].append(0.0)
                arrays["AFEEDDTDN"].append(0.0)
            else:
                arrays["AFEEDTDN"].append(f.TDN / 100 * dm * 1000)
                arrays["AFEEDDTDN"].append(f.TDN_ACTX / 100 * dm * 1000)
            cp = f.CP / 100 * dm * 1000
            arrays["AFEEDCP"].append(cp)
            if "Concentrate" in f.FORAGEDESC:
                kp = 2.904 + 1.375 * level - 0.02 * conc
            elif "Dry" in f.FORAGEDESC:
                kp = 3.362 + 0.479 * level - (0.017 * f.NDF + 0.007 * conc)
            elif "Wet" in f.FORAGEDESC:
                kp = 3.054 + 0.614 * level
            else:
                kp = 0.0
            kp = max(kp, 0.0)
            arrays["AFEEDKP"].append(kp)
            rdp = (f.KD / (f.KD + kp) * (f.PRTB / 100 * f.CP / 100 * dm) + f.PRTA / 100 * f.CP / 100 * dm
                   if f.KD + kp > 0 else 0.0)
            if rdp * 1000 > cp:
                rdp = cp / 1000
            arrays["AFEEDRDP"].append(rdp)
            arrays["AFEEDRUP"].append((cp - rdp * 1000) / 1000)
            arrays["AFEEDNDFS"].append(f.NDF / 100 * dm)
            arrays["AFEEDADFS"].append(f.ADF / 100 * dm)
        self.arrays = arrays
        m["NTOTDM"] = sum(arrays["AFEEDDM"])
        m["NTOTTDN"] = sum(arrays["AFEEDTDN"])
        m["NTOTDTDN"] = sum(arrays["AFEEDDTDN"])
        m["NTOTCP"] = sum(arrays["AFEEDCP"])
        m["NTOTRUP"] = sum(arrays["AFEEDRUP"])
        m["NTOTDRUP"] = sum(r * f.RUPDIGEST / 100 for r, f in zip(arrays["AFEEDRUP"], self.feeds))
        m["NTOTRDP"] = sum(arrays["AFEEDRDP"])
        m["NTOTNDF"] = sum(arrays["AFEEDNDFS"])
        m["NTOTADF"] = sum(arrays["AFEEDADFS"])
        m["NRUPDIG"] = m["NTOTDRUP"] / m["NTOTRUP"] if m["NTOTRUP"] > 0 else 0.0
        mcp = min(0.13 * m["NTOTDTDN"], 0.85 * m["NTOTRDP"] * 1000)
        m["NMCP"] = max(mcp, 0.0)
        m["NTDN1X"] = m["NTOTTDN"] / 1000 / self.dmi
        m["NNEGPERME"] = m["NTOTNEG"] / m["NMETOTAL"] if m["NMETOTAL"] > 0 else 0.0
        m["NNEMPERME"] = m["NTOTNEM"] / m["NMETOTAL"] if m["NMETOTAL"] > 0 else 0.0
        m["NECP"] = 11.8 * self.dmi
        m["NMPENDO"] = 0.4 * m["NECP"]
        m["NMPENDOREQ"] = m["NMPENDO"] / 0.67

    def amino_acids(self):
        m = self.m
        table = [("ARG", 7.31, 0.251, 0), ("HIS", 2.07, 0.393, 0.0122), ("ILE", 7.59, 0.391, -0.0123),
                 ("LEU", 8.53, 0.41, 0.0746), ("LYS", 13.66, 0.3276, -0.07497), ("MET", 2.9, 0.391, -0.00742),
                 ("PHE", 7.32, 0.244, 0.029), ("THR", 7.55, 0.45, -0.0212), ("VAL", 8.68, 0.314, 0)]
        names = [t[0] for t in table] + ["TRP"]
        rup = {n: 0.0 for n in names}
        dig = {n: 0.0 for n in names}
        for i, f in enumerate(self.feeds):
            if not (f.DMFED > 0 and f.CP > 0 and self.arrays["AFEEDCP"][i] > 0):
                continue
            e = self.arrays["AFEEDRUP"][i] * 1000 / self.arrays["AFEEDCP"][i]
            c = f.DMFED / self.dmi * (f.CP / 100)
            d = e * f.RUPDIGEST / 100
            for n in names:
                rup[n] += c * (e * (f[n] if n in f else 0.0) / 100 * self.dmi) * 1000
                dig[n] += c * (d * (f[n] if n in f else 0.0) / 100 * self.dmi) * 1000
        m["NEAARUP"] = sum(rup.values())
        den = m["NTOTRUP"] * 1000 + m["NECP"] + m["NMCP"]
        r = m["NTOTRUP"] * 1000 / den * 100 if den > 0 else 0.0
        m["NEAAFLOW"] = 30.9 + 0.863 * m["NEAARUP"] + 0.433 * m["NMCP"]
        m["NMPBACT"] = 0.64 * m["NMCP"]
        m["NMPRUP"] = m["NTOTDRUP"]
        mp = m["NMPBACT"] + m["NMPRUP"] * 1000 + m["NMPENDO"]
        for n, c0, c1, c2 in table:
            x = rup[n] / m["NEAARUP"] * 100 if m["NEAARUP"] > 0 else 0.0
            flow = (c0 + c1 * x + c2 * r) / 100 * m["NEAAFLOW"]
            borne = 0.863 * rup[n]
            dflow = (borne * (dig[n] / rup[n]) if rup[n] > 0 else 0.0) + 0.8 * (flow - borne)
            m["N%sFLOW" % n] = flow
            m["N%sDAA" % n] = dflow
            m["N%sPCTMP" % n] = 100 * dflow / mp if mp > 0 else 0.0

    def intake(self):
        m = self.m
        m["NDMIMUDF"] = {"Wet/Matted": 0.85, "Coated with Snow/Mud": 0.7}.get(self.coat, 1.0)
        t = m["NTEMP"]
        for limit, factor in ((-15, 1.16), (-5, 1.07), (5, 1.05), (15, 1.03), (25, 1.0), (35, 0.9)):
            if t < limit:
                m["NDMITEMPF"] = factor
                break
        else:
            m["NDMITEMPF"] = 0.9 if self.nightcool else 0.65
        m["NDMIHCONST"] = 0.0869 if m["NAGE"] > 12 else 0.1128
        m["NDIETNEC"] = (m["NTOTNEM"] if self.heifer() else m["NNELTOTAL"]) / self.dmi if self.dmi > 0 else 0.0
        nem = m["NDIETNEC"]
        m["NDMIHDIV"] = 0.95 if nem < 1 else nem
        dp, bw = m["NDAYSPREG"], m["NBW"]
        if dp < 259:
            h = power(bw, 0.75) * ((0.2435 * nem - 0.0466 * nem ** 2 - m["NDMIHCONST"]) / m["NDMIHDIV"]) * \
                m["NDMITEMPF"] * m["NDMIMUDF"]
        else:
            h = (1.71 - 0.69 * math.exp(0.35 * (dp - 280))) / 100 * bw
        if 210 < dp < 259:
            h *= 1 + (210 - dp) * 0.0025
        m["NDMIHEIF"] = h
        m["NDMILACT"] = (0.0968 * power(bw, 0.75) + 0.372 * m["NFCM"] - 0.293) * \
            (1 - math.exp(-0.192 * (m["NDIM"] / 7 + 3.67)))
        m["NDMIDRY"] = (1.97 - 0.75 * math.exp(0.16 * (dp - 280))) / 100 * bw
        m["NDMIPRED"] = m["NDMILACT"] if self.lactating() else m["NDMIDRY"] if self.dry() else \
            m["NDMIHEIF"] if self.heifer() else 0.0

    def maintenance(self):
        m = self.m
        bw, sbw, cw, dm, t = m["NBW"], m["NSBW"], m["NCW"], self.dmi, m["NTEMP"]
        heifer = self.heifer()
        a1 = 0.08 if (self.lactating() or self.dry()) else 0.086
        m["NNEMBASAL"] = a1
        cs9 = int((m["NCS"] - 1) * 2 + 1)
        m["NCS9"] = cs9
        comp = 0.8 + (cs9 - 1) * 0.05 if heifer else 1.0
        a2 = 0.0007 * (20 - m["NPREVTEMP"]) if heifer else 0.0
        m["NCOMP"], m["NNEMPREVT"] = comp, a2
        act = 0.0
        if self.grazing:
            act = 0.0009 * bw + 0.0016 * bw if heifer else m["NWALKDIST"] / 1000 * m["NTRIPS"] * 0.00045 * bw + 0.0012 * bw
            if self.terrain == "Hilly":
                act += 0.006 * bw
        m["NGRAZEACT"] = act
        nostr = power(sbw - cw, 0.75) * (a1 * comp + a2) + act if heifer else power(bw - cw, 0.75) * a1 * comp + act
        m["NNEMNOSTR"] = nostr
        nec = ((m["NTOTNEM"] if heifer else m["NNELTOTAL"]) / dm) if dm > 0 else 0.0
        m["NDIETNEC"] = nec
        m["NDMNEMNS"] = nostr / nec if nec > 0 else 0.0
        m["NNEGABOVEM"] = (dm - m["NDMNEMNS"]) * m["NTOTNEG"] / dm if dm > 0 else 0.0
        m["NRETEN"] = m["NNEGABOVEM"] if heifer else ((dm - m["NDMNEMNS"]) * m["NNELTOTAL"] / dm * 0.65 if dm > 0 else 0.0)
        m["NMEINTAKE"] = m["NMETOTAL"]
        m["NSURFAREA"] = 0.09 * power(sbw, 0.67)
        m["NHEATPROD"] = (m["NMEINTAKE"] - m["NRETEN"]) / m["NSURFAREA"] if m["NSURFAREA"] > 0 else 0.0
        days = int(m["NAGE"] * 30.4)
        m["NAGEDAYS"] = days
        m["NTISSINS"] = 2.5 if days <= 30 else 6.5 if days <= 182 else 5.1875 + 0.3125 * cs9 if days <= 362 \
            else 5.25 + 0.75 * cs9
        m["NCOATINS"] = {"Clean/Dry": 1, "Some Mud": 0.8, "Wet/Matted": 0.5, "Coated with Snow/Mud": 0.2}.get(self.coat, 1)
        m["NEXTINS"] = max((7.36 - 0.296 * m["NWINDSPEED"] + 2.55 * m["NHAIRDEPTH"]) * m["NCOATINS"] * 0.8, 0.0)
        m["NTOTINS"] = m["NTISSINS"] + m["NEXTINS"]
        m["NLCT"] = 39 - m["NTOTINS"] * m["NHEATPROD"] * 0.85
        m["NMECOLD"] = m["NSURFAREA"] * (m["NLCT"] - t) / m["NTOTINS"] if m["NLCT"] > t else 0.0
        m["NNEMCOLD"] = nec / (m["NMEINTAKE"] / dm) * m["NMECOLD"] if m["NMEINTAKE"] > 0 and dm > 0 else 0.0
        if self.stress == "None" or t < 30:
            m["NHEATSTF"] = 1.0
        else:
            m["NHEATSTF"] = {"Rapid/Shallow": 1.07, "Open Mouth": 1.18}.get(self.stress, 1.0)
        m["NNEMREQ"] = (nostr + m["NNEMCOLD"]) * m["NHEATSTF"]
        m["NDMIMAINT"] = m["NNEMREQ"] / nec if nec > 0 else 0.0
        m["NDMIPREG"] = m["NMEPREG"] / (m["NMEINTAKE"] / dm) if m["NDAYSPREG"] > 0 and m["NMEINTAKE"] > 0 and dm > 0 else 0.0
        m["NNEGFORGR"] = max((dm - m["NDMIMAINT"] - m["NDMIPREG"]) * m["NTOTNEG"] / dm if dm > 0 else 0.0, 0.0)
        m["NMPSCURF"] = 0.3 * power(bw - cw, 0.6)
        m["NMPURINE"] = 4.1 * power(bw - cw, 0.5)
        m["NMPFECAL"] = dm * 1000 * 0.03 - 0.5 * (m["NMPBACT"] / 0.8 - m["NMPBACT"])
        m["NMPMAINT"] = m["NMPSCURF"] + m["NMPURINE"] + m["NMPFECAL"] + m["NMPENDOREQ"]
        m["NMEMAINT"] = m["NNEMREQ"] / m["NNEMPERME"] if m["NNEMPERME"] > 0 else 0.0

    def growth(self):
        m = self.m
        mw = m["NMW"] if m["NMW"] > 0 else self.breed_weight(self.breed)
        m["NSRWRATIO"] = div(478, 0.96 * mw)
        m["NEQSBW"] = (m["NSBW"] - m["NCW"]) * m["NSRWRATIO"]
        m["NSWG"] = 0.96 * m["NADGTARGET"] if self.adgmodel else 0.96 * m["NADGENTER"] / 1000
        m["NEQEBW"] = 0.891 * m["NEQSBW"]
        m["NEBG"] = 0.956 * m["NSWG"]
        m["NRE"] = 0.0635 * power(m["NEQEBW"], 0.75) * power(m["NEBG"], 1.097)
        if m["NTOTNEG"] > 0:
            m["NNEGROW"] = m["NRE"] if self.heifer() else m["NRE"] * m["NTOTNEM"] / m["NTOTNEG"]
        else:
            m["NNEGROW"] = 0.0
        m["NNPG"] = 0.0 if m["NSWG"] == 0 else m["NSWG"] * (268 - 29.4 * m["NRE"] / m["NSWG"])
        m["NEFFMPNPG"] = (83.4 - 0.114 * m["NEQSBW"]) / 100 if m["NEQSBW"] <= 478 else 0.28908
        m["NMPGROW"] = m["NNPG"] / m["NEFFMPNPG"]
        m["NBWCHANGE"] = m["NNELBWCHG"] = 0.0
        m["NDMIGROW"] = self.dmi - m["NDMIMAINT"] - m["NDMIPREG"] - (0.0 if self.heifer() else m["NDMILACT"])
        m["NMEGROW"] = m["NNEGROW"] / m["NNEGPERME"] if m["NNEGPERME"] > 0 else 0.0
        m["NSWGALLOW"] = 13.91 * power(m["NNEGFORGR"], 0.9116) * power(m["NEQSBW"], -0.6837)
        m["NADGALLOW"] = m["NSWGALLOW"] / 0.96
        if m["NAGE"] < m["NCALVAGE"]:
            m["NADGALLOWP"] = m["NADGALLOW"] + m["NADGPREG"] / 1000
        else:
            m["NADGALLOWP"] = m["NEBG"] / 0.956 + m["NADGPREG"] / 1000

    def targets(self):
        m = self.m
        age, bw = m["NAGE"], m["NBW"]
        m["NSBW"] = 0.96 * bw
        m["NAGECALV1"] = float(m["NCALVAGE"])
        m["NAGECALV2"] = m["NAGECALV1"] + m["NCALVINT"]
        m["NAGECALV3"] = m["NAGECALV2"] + m["NCALVINT"]
        m["NAGEBREED"] = m["NAGECALV1"] - 280 / 30.4
        mw = m["NMW"]
        m["NTWBREED"], m["NTWCALV1"], m["NTWCALV2"], m["NTWCALV3"] = mw * 0.55, mw * 0.82, mw * 0.92, mw
        for key in ("NADGBREED", "NADGCALV1", "NADGCALV12", "NADGCALV23", "NADGUPBREED", "NADGTARGET"):
            m[key] = 0.0
        if m["NAGEBREED"] - age > 0:
            m["NADGBREED"] = (m["NTWBREED"] - bw) / ((m["NAGEBREED"] - age) * 30.4)
        if m["NAGECALV1"] - age > 0:
            m["NADGCALV1"] = (m["NTWCALV1"] - (bw - m["NCW"])) / ((m["NAGECALV1"] - age) * 30.4)
        if m["NCALVINT"] > 0:
            m["NADGCALV12"] = (m["NTWCALV2"] - m["NTWCALV1"]) / (m["NCALVINT"] * 30.4)
            m["NADGCALV23"] = (m["NTWCALV3"] - m["NTWCALV2"]) / (m["NCALVINT"] * 30.4)
        if self.heifer() and age < m["NAGEBREED"]:
            m["NADGUPBREED"] = max((m["NTWBREED"] - bw) / ((m["NAGEBREED"] - age) * 30.4), 0.0)
        if self.heifer():
            m["NADGTARGET"] = m["NADGCALV1"] if m["NDAYSPREG"] > 0 else m["NADGBREED"]
        elif age >= m["NAGECALV3"]:
            m["NADGTARGET"] = 0.0
        elif age >= m["NAGECALV2"]:
            m["NADGTARGET"] = m["NADGCALV23"]
        elif age >= m["NAGECALV1"]:
            m["NADGTARGET"] = m["NADGCALV12"]
        elif age >= m["NAGEBREED"]:
            m["NADGTARGET"] = m["NADGCALV1"]
        m["NADGTARGET"] = max(m["NADGTARGET"], 0.0)

    def pregnancy(self):
        m = self.m
        f = m["NCBW"] / 45
        m["NKPREG"] = 0.64
        if m["NDAYSPREG"] < 190:
            m["NCW"] = m["NADGPREG"] = m["NMEPREG"] = m["NMPPREG"] = 0.0
        else:
            m["NDAYSPREG"] = min(m["NDAYSPREG"], 279)
            d = m["NDAYSPREG"]
            m["NCW"] = (18 + (d - 190) * 0.665) * f
            m["NADGPREG"] = 665 * f
            m["NMEPREG"] = (2 * 0.00159 * d - 0.0352) * f / 0.14
            m["NMPPREG"] = (0.69 * d - 69.2) * f / 0.33
        m["NNEPREG"] = m["NMEPREG"] * 0.64

    def lactation(self):
        m = self.m
        y, fat, tp, lac = m["NMILKYLD"], m["NMILKFATP"], m["NMILKTPP"], m["NLACTOSEP"]
        for key in ("NMILKEN", "NNELMILK", "NNELACT", "NMILKTP", "NMILKFAT", "NMPLACT", "NFCM"):
            m[key] = 0.0
        if y == 0:
            return
        m["NMILKEN"] = 0.0929 * fat + 0.0547 * (tp / 0.93) + (0.192 if lac == 0 else 0.0395 * lac)
        m["NNELMILK"] = m["NNELACT"] = m["NMILKEN"] * y
        m["NMILKTP"] = y * tp / 100
        m["NMILKFAT"] = y * fat / 100
        m["NMPLACT"] = m["NMILKTP"] / 0.67 * 1000
        m["NFCM"] = 0.4 * y + 15 * (fat / 100) * y

    def reserves(self):
        m = self.m
        e = self.parts[2][5]
        k = m["NCS9"]
        factors = [0.726, 0.794, 0.863, 0.931, 1.000, 1.069, 1.137, 1.206, 1.274]
        m["NEBWCS5"] = m["NSBW"] * 0.851 / factors[k - 1]
        be = []
        for i in range(1, 10):
            ebw = factors[i - 1] * m["NEBWCS5"]
            fatp, protp = 0.037683 * i, 0.200886 - 0.0066762 * i
            m["ACSWTFACT[%d]" % i] = factors[i - 1]
            m["ACSEBW[%d]" % i] = ebw
            m["ACSFATPCT[%d]" % i] = fatp
            m["ACSFATKG[%d]" % i] = fatp * ebw
            m["ACSPROTPCT[%d]" % i] = protp
            m["ACSPROTKG[%d]" % i] = protp * ebw
            be.append(9.4 * fatp * ebw + 5.55 * protp * ebw)
            m["ACSBODYEN[%d]" % i] = be[-1]
        m["NENCSLOSS"] = be[k - 1] - be[k - 3] if k >= 3 else 1000000.0
        m["NENCSGAIN"] = be[k + 1] - be[k - 1] if k <= 7 else 1000000.0
        m["NNELCSLOSS"] = 0.82 * m["NENCSLOSS"] if k >= 3 else 0.82 * (be[k - 1] - be[0])
        m["NNELCSGAIN"] = 0.644 / 0.75 * m["NENCSGAIN"] if k <= 7 else 0.644 / 0.75 * (be[8] - be[k - 1])
        m["NNELCSCHG"] = m["NNELCSGAIN"] if e > 0 else m["NNELCSLOSS"]
        m["NDAYSCS"] = 0.0 if self.heifer() else (m["NNELCSCHG"] / e if e != 0 else 1000000.0)

    # Minerals ------------------------------------------------------------------------------------
    def minerals(self):
        m = self.m
        names = ["Ca", "P", "Mg", "Cl", "K", "Na", "S", "Co", "Cu", "I", "Fe", "Mn", "Se", "Zn", "Mo",
                 "Vit-A", "Vit-D", "Vit-E"]
        rows = [[0.0] * 16 for _ in names]
        bw, mw, dmi, my, dim, t = m["NBW"], m["NMW"], self.dmi, m["NMILKYLD"], m["NDIM"], m["NDAYSPREG"]
        temp = m["NTEMP"]
        wg = m.get("NSWG", 0.0) / 0.96
        grows = bw > 0 and m.get("NSWG", 0.0) > 0
        lact = self.lactating()

        def cpt(a, b, c):
            return a * math.exp((b - c * t) * t) - a * math.exp((b - c * (t - 1)) * (t - 1))

        if not self.calf_type():
            if dim == 0:
                ca_l = 0.0
            elif self.breed.startswith("Holstein") or self.breed.startswith("Milking Shorthorn"):
                ca_l = 1.22 * my
            elif self.breed.startswith("Jersey"):
                ca_l = 1.45 * my
            else:
                ca_l = 1.37 * my
            parts = {
                "Ca": (3.1 * bw / 100 if dim > 0 else 1.54 * bw / 100, 0.08 * bw / 100, 0, 0,
                       cpt(0.02456, 0.05581, 0.00007) if t > 190 else 0, ca_l,
                       9.83 * mw ** 0.22 * bw ** -0.22 * wg if grows else 0),
                "P": (1.0 * dmi if lact else 0.8 * dmi, 0.002 * bw, 0, 0,
                      cpt(0.02743, 0.05527, 0.000075) if t >= 190 else 0, 0 if dim == 0 else 0.9 * my,
                      (1.2 + 4.635 * mw ** 0.22 * bw ** -0.22) * wg if grows else 0),
                "Mg": (0.003 * bw, 0, 0, 0, 0.33 if t > 190 else 0, 0 if dim == 0 else 0.15 * my, 0.45 * wg),
                "Cl": (2.25 * bw / 100, 0, 0, 0, 1 if t > 190 else 0, 1.15 * my, wg),
                "K": (6.1 * dmi if lact else 2.6 * dmi, 0.038 * bw,
                      0 if temp < 25 else 0.04 * bw / 100 if temp < 30 else 0.4 * bw / 100, 0,
                      1.027 if t > 190 else 0, 1.5 * my, 1.6 * wg),
                "Na": (0.038 * bw if lact else 0.015 * bw, 0,
                       0 if temp < 25 else 0.1 * bw / 100 if temp < 30 else 0.5 * bw / 100, 0,
                       1.39 if t > 190 else 0, 0.63 * my, 1.4 * wg),
                "Cu": (0.0071 * bw, 0, 0, 0, 0 if t == 0 else 0.5 if t < 100 else 1.5 if t < 225 else 2,
                       0 if dim == 0 else 0.15 * my, 1.15 * wg),
                "I": (0, 0, 0, 0.6 * bw / 100 if not dim > 0 else 0, 0, 1.5 * bw / 100 if dim > 0 else 0, 0),
                "Fe": (0, 0, 0, 0, 18 if t > 190 else 0, my, 34 * wg),
                "Mn": (0.002 * bw, 0, 0, 0, 0.3 if t > 190 else 0, 0 if dim == 0 else 0.03 * my, 0.7 * wg),
                "Zn": (0.033 * bw, 0.012 * bw, 0, 0, 12 if t > 190 else 0, 4 * my, 24 * wg),
            }
            for i, name in enumerate(names):
                if name in parts:
                    p = parts[name]
                    rows[i][3], rows[i][4], rows[i][5], rows[i][6] = p[0], p[1], p[2], p[3]
                    rows[i][8], rows[i][9], rows[i][10] = p[4], p[5], p[6]
        calf_factors = {"Ca": (10, 7), "Mg": (0.7, 1), "Cl": (2, 2), "K": (6.5, 6.5), "Na": (1, 1.5),
                        "S": (2.9, 2), "Co": (0.1, 0.1), "Cu": (10, 10), "I": (0.25, 0.25), "Fe": (100, 50),
                        "Mn": (40, 40), "Se": (0.3, 0.3), "Zn": (40, 40), "Mo": (0, 0), "Vit-D": (0.6, 0.6),
                        "Vit-E": (50, 50)}
        columns = {"Ca": "CA", "P": "P", "Mg": "MG", "Cl": "CL", "K": "K", "Na": "NA", "S": "S", "Co": "CO",
                   "Cu": "CU", "I": "I", "Fe": "FE", "Mn": "MN", "Se": "SE", "Zn": "ZN", "Vit-A": "VITA",
                   "Vit-D": "VITD", "Vit-E": "VITE"}
        grams = names[:7]
        for i, name in enumerate(names):
            r = rows[i]
            r[7] = r[3] + r[4] + r[5] + r[6]
            if self.calf_type():
                dry = 0 if m["NCLFSTARTDM"] == 0 else 1
                if name == "P":
                    r[11] = 7.5 * dmi / 0.9 if dry == 0 else 4.5 * dmi / 0.78
                elif name == "Vit-A":
                    r[11] = 0.11 * m["NCALFBW"]
                else:
                    r[11] = calf_factors[name][dry] * dmi
            else:
                if m["NAGE"] >= m["NCALVAGE"] + m["NCALVINT"] and m["NLACTNO"] > 1:
                    r[10] = 0.0
                if i < 15:
                    r[11] = r[7] + r[8] + r[9] + r[10]
                if name == "Vit-A":
                    r[11] = (0.11 * bw if t > 259 else 0.08 * bw) if self.heifer() else 0.11 * bw
                elif name == "Vit-D":
                    r[11] = 0.03 * bw
                elif name == "Vit-E":
                    if self.grazing:
                        r[11] = 0.5 * bw if self.dry() else 0.26 * bw
                    else:
                        r[11] = 1.6 * bw if self.dry() else 0.8 * bw
                elif name == "Co":
                    r[11] = 0.11 * dmi
                elif name == "S":
                    r[11] = 2 * dmi
                elif name == "Se":
                    r[11] = 0.3 * dmi
            r[12] = r[13] = 0.0
            if name != "Mo":
                col = columns[name]
                for f in self.feeds:
                    content = f.get(col, 0.0)
                    amount = content / 100 * f.DMFED if name in grams else content * f.DMFED
                    r[12] += amount
                    if i < 14 and not self.calf_type():
                        r[13] += amount * (f[col + "BIO"] if col + "BIO" in f else 0.0)
                    else:
                        r[13] += amount
            r[15] = r[12] / self.dmi if self.dmi > 0 else 0.0
            if name in grams:
                r[12] *= 1000
                r[13] *= 1000
            r[14] = r[13] - r[11]
        self.rows = rows

    # Calf ----------------------------------------------------------------------------------------
    def calf(self):
        m = self.m
        dmi, bw, t = self.dmi, m["NCALFBW"], m["NCALFTEMP"]
        milkdm = startdm = 0.0
        nem = neg = me = cp = dcp = fat = milkcp = startcp = 0.0
        self.energy()
        m.setdefault("NMETOTAL", 0.0)
        m.setdefault("NEEPCT", 0.0)

        def calf_feed(f):
            return any(s in f.CATEGORY for s in ("Calf Feed - Starter", "Calf Feed - Milk",
                                                  "Calf Feed - Vitamin/Mineral"))

        for f in self.feeds:
            dm = f.DMFED
            if calf_feed(f):
                nem += dm * f.CNEM
                neg += dm * f.CNEG
                me += dm * f.CMEG
                cp += dm * f.CCP / 100
                dcp += dm * f.CDCP / 100
                fat += dm * f.CEE / 100
                if "Calf Feed - Milk" in f.CATEGORY:
                    milkdm += dm
                    milkcp += dm * f.CCP / 100
                else:
                    startdm += dm
                    startcp += dm * f.CCP / 100
            else:
                startdm += dm
                f.CCP = f.CP
                f.CDCP = 0.75 * f.CCP
                cp += dm * f.CCP / 100
                startcp += dm * f.CCP / 100
                dcp += dm * f.CDCP / 100
        m["NCLFMILKDM"], m["NCLFSTARTDM"] = milkdm, startdm
        m["NCLFCPPCT"] = cp / dmi * 100 if dmi > 0 else 0.0
        m["NCLFDCPPCT"] = dcp / dmi * 100 if dmi > 0 else 0.0
        nemreq = 0.086 * power(bw, 0.75)
        km = kg = totneg = totnem = weight = 0.0
        for f in self.feeds:
            if calf_feed(f):
                if f.CMEG != 0:
                    e = f.DMFED * f.CMEG
                    km += 0.86 * e
                    kg += 0.69 * e
                    weight += e
            elif f.MENG != 0:
                e = f.DMFED * f.MENG
                km += 0.75 * e
                kg += 0.57 * e
                weight += e
                f.NEM, f.NEG = 0.75 * e, 0.57 * e
                totnem += f.NEM
                totneg += f.NEG
        m["NCLFKM"] = km / weight if weight > 0 else 0.0
        m["NCLFKG"] = kg / weight if weight > 0 else 0.0
        m["NTOTNEM"], m["NTOTNEG"] = totnem, totneg
        nem += totnem
        neg += totneg
        me += m["NMETOTAL"]
        m["NCLFNEMC"] = nem / dmi if dmi > 0 else 0.0
        m["NCLFNEGC"] = neg / dmi if dmi > 0 else 0.0
        m["NCLFMEC"] = me / dmi if dmi > 0 else 0.0
        cold = 1.34
        for above, factor in ((15, 0), (10, 0.13), (5, 0.27), (0, 0.4), (-5, 0.54), (-10, 0.68), (-15, 0.86),
                              (-20, 0.94), (-25, 1.08), (-30, 1.21)):
            if t > above:
                cold = factor
                break
        m["NCLFCOLDF"] = cold
        m["NCLFNEMREQ"] = nemreq * (1 + cold)
        m["NSWG"] = 0.96 * m["NADGENTER"] / 1000
        m["NCLFNEGREQ"] = 0.69 * (0.84 * power(bw, 0.355)) * power(m["NSWG"], 1.2)
        m["NMEMAINT"] = m["NCLFNEMREQ"] / m["NCLFKM"] if m["NCLFKM"] != 0 else 0.0
        m["NCLFDMMNT"] = m["NCLFNEMREQ"] / m["NCLFNEMC"] if m["NCLFNEMC"] != 0 else 0.0
        m["NCLFDMGRW"] = dmi - m["NCLFDMMNT"]
        m["NCLFNEGAV"] = m["NCLFDMGRW"] * m["NCLFNEGC"]
        m["NCLFMEGRW"] = m["NCLFNEGAV"] / m["NCLFKG"] if m["NCLFKG"] != 0 else 0.0
        if m["NCLFNEGAV"] > 0:
            m["NCLFADGEN"] = math.exp(0.8333 * math.log(1.19 * m["NCLFNEGAV"] / (0.69 * bw ** 0.355)))
        else:
            m["NCLFADGEN"] = -9999.0
        m["NCLFADGPOS"] = m["NCLFADGEN"] if m["NCLFADGEN"] > 0 else 0.0
        m["NCLFPGAIN"] = m["NCLFADGPOS"] * 0.188
        adp = (milkcp * 0.93 + startcp * 0.75) * 1000
        digest = adp / ((milkcp + startcp) * 1000) if milkcp + startcp > 0 else 1.0
        m["NCLFEUN"] = 0.2 * power(bw, 0.75)
        m["NCLFMFN"] = milkdm * 1.9 + startdm * 3.3
        bv = 0.8 * milkcp / cp + 0.7 * startcp / cp if cp > 0 else 1.0
        m["NCLFBV"] = bv if bv > 0 else 1.0
        m["NCLFADPMNT"] = 6.25 * ((m["NCLFEUN"] + m["NCLFMFN"]) / m["NCLFBV"] - m["NCLFMFN"])
        m["NCLFCPMNT"] = m["NCLFADPMNT"] / digest if digest > 0 else 0.0
        m["NCLFADPGRW"] = m["NCLFPGAIN"] * 1000 / m["NCLFBV"]
        m["NCLFCPGRW"] = m["NCLFADPGRW"] / digest if digest > 0 else 0.0
        m["NCLFADPBAL"] = adp - m["NCLFADPMNT"] - m["NCLFADPGRW"]
        m["NCLFCPBAL"] = cp * 1000 - m["NCLFCPMNT"] - m["NCLFCPGRW"]
        m["NCLFADGADP"] = (adp - m["NCLFADPMNT"]) * m["NCLFBV"] / 0.188
        m["NCLFFAT"] = fat + m["NEEPCT"] / 100 * m.get("NDMNOCALF", 0.0)
        m["NCLFFATPCT"] = m["NCLFFAT"] / dmi * 100 if dmi > 0 else 0.0

    # Diet evaluation -----------------------------------------------------------------------------
    def diet_one(self):
        m, p = self.m, self.parts
        heifer = self.heifer()
        p[0][7] = m["NMETOTAL"] if heifer else m["NNELTOTAL"]
        req = {3: (m["NNEMREQ"] / m["NNEMPERME"] if m["NNEMPERME"] > 0 else 0.0) if heifer else m["NNEMREQ"],
               4: m["NMEPREG"] if heifer else m["NNEPREG"],
               5: 0.0 if heifer else m["NNELACT"]}
        for c in (3, 4, 5, 6):
            p[0][c - 1] = p[0][7] if c == 3 else p[2][c - 2]
            if c == 6:
                p[1][c - 1] = p[0][c - 1] if heifer else (m["NNEGROW"] if m["NEBG"] > 0 else 0.0)
            else:
                p[1][c - 1] = req[c]
            p[2][c - 1] = p[0][c - 1] - p[1][c - 1]
        p[0][6] = p[2][5]
        p[1][6] = m["NNELBWCHG"]
        p[1][7] = sum(p[1][c] for c in range(2, 7))
        p[2][7] = p[0][7] - p[1][7]
        m["NMPBACT"] = 0.64 * m["NMCP"]
        m["NMPRUP"] = m["NTOTDRUP"]
        p[3][7] = m["NMPBACT"] + 1000 * m["NMPRUP"]
        if m["NAGE"] > m["NCALVAGE"]:
            grow = m["NMPGROW"] if m["NEBG"] > 0 else 0.0
        elif m["NSWGALLOW"] > 0 and m["NEFFMPNPG"] > 0 and m["NSWG"] > 0:
            grow = (268 - 29.4 * m["NRE"] / m["NSWG"]) * m["NSWG"] / m["NEFFMPNPG"]
        else:
            grow = 0.0
        mpreq = {3: m["NMPMAINT"], 4: m["NMPPREG"], 5: m["NMPLACT"], 6: grow}
        for c in (3, 4, 5, 6):
            p[3][c - 1] = p[3][7] if c == 3 else p[5][c - 2]
            p[4][c - 1] = mpreq[c]
            p[5][c - 1] = p[3][c - 1] - p[4][c - 1]
        p[3][6] = p[5][5]
        p[4][7] = sum(p[4][c] for c in range(2, 6))
        p[5][7] = p[3][7] - p[4][7]
        m["NDMIESTIM"] = m["NDMIPRED"]
        m["NDMICURR"] = self.dmi
        m["NCPRATIO"] = m["NTOTCP"] / (1000 * self.dmi) if self.dmi > 0 else 0.0
        if m["NTOTCP"] > 0:
            m["NRDPRATIO"] = 1000 * m["NTOTRDP"] / m["NTOTCP"]
            m["NRUPRATIO"] = (m["NTOTCP"] - 1000 * m["NTOTRDP"]) / m["NTOTCP"]
        else:
            m["NRDPRATIO"] = m["NRUPRATIO"] = 0.0
        m["NRDPREQ"] = 0.15294 * m["NTOTDTDN"]
        m["NRDPPROV"] = 1000 * self.dmi * m["NCPRATIO"] * m["NRDPRATIO"]
        m["NRDPBAL"] = m["NRDPPROV"] - m["NRDPREQ"]
        m["NRUPPROV"] = m["NTOTCP"] - m["NRDPPROV"]
        m["NRUPREQ"] = (p[4][7] - (m["NMPBACT"] + m["NMPENDO"])) / m["NRUPDIG"] if m["NRUPDIG"] > 0 else 0.0
        m["NRUPBAL"] = m["NRUPPROV"] - m["NRUPREQ"]
        supply = 1000 * m["NMPRUP"] + m["NMPBACT"] + m["NMPENDO"]
        m["NMPBAL"] = supply - (m["NMPMAINT"] + m["NMPPREG"] + m["NMPLACT"] + m["NMPGROW"])
        m["NPGAINCONT"] = 268 - 29.4 * m["NNEGFORGR"] / m["NSWGALLOW"] if m["NSWGALLOW"] > 0 else 0.0
        left = supply - (m["NMPMAINT"] + m["NMPPREG"] + m["NMPLACT"])
        m["NADGMPALW"] = left * m["NEFFMPNPG"] / m["NPGAINCONT"] / 0.96 if m["NPGAINCONT"] > 0 else 0.0
        m["NADGMPALWP"] = m["NADGMPALW"] + m["NADGPREG"] / 1000

    def diet_two(self):
        m, p = self.m, self.parts
        heifer = self.heifer()
        if heifer:
            self.cs = "No CS changes are foreseen for heifers."
        else:
            up = p[2][7] >= 0
            days = abs(m["NDAYSCS"])
            if days <= 305:
                self.cs = ("Days required for a CS increase: " if up else "Days required for a CS decrease: ") + \
                    str(int(math.floor(days + 0.5)))
            else:
                self.cs = "Days required for a CS increase: > 305" if up else "Days required for a CS decrease:> 305"
        m["NNDFRATIO"] = m["NTOTNDF"] / self.dmi
        m["NADFRATIO"] = m["NTOTADF"] / self.dmi
        m["NFORNDF"] = sum(f.NDF / 100 * f.DMFED for f in self.feeds if "Forage" in f.ENEQCLASS)
        m["NMECONC"] = m["NMETOTAL"] / self.dmi
        m["NNELCONC"] = m["NNELTOTAL"] / self.dmi
        m["NNEGCONC"] = m["NTOTNEG"] / self.dmi
        if heifer:
            m["NNELBAL"] = 0.0
            m["NMEBAL"] = m["NMETOTAL"] - (m["NMEMAINT"] + m["NMEPREG"] + m["NMEGROW"])
        else:
            m["NNELBAL"] = m["NNELTOTAL"] - (m["NNEMREQ"] + m["NNEPREG"] + m["NNELACT"] + m["NNEGROW"])
            m["NMEBAL"] = 0.0
        bal = m["NNELBAL"]
        if self.lactating():
            m["NRESWTCHG"] = bal / 4.92 if bal < 0 else bal / 5.12
        elif self.dry():
            m["NRESWTCHG"] = bal / 4.92 if bal < 0 else bal / 6.4
        else:
            m["NRESWTCHG"] = 0.0
        m["NMPRESLOSS"] = 0.0 if bal > 0 else -1 * m["NRESWTCHG"] * m["NPGAINCONT"] * 0.67
        m["NADGTGTEV"] = m["NADGTARGET"]
        m["NADGTGTEVP"] = m["NADGTARGET"] + m["NADGPREG"] / 1000
        m["NMILKBYNE"] = m["NMILKBYMP"] = 0.0
        if m["NMILKYLD"] > 0:
            if m["NNELTOTAL"] - m["NNEMREQ"] - m["NNEPREG"] > 0 and m["NNELACT"] > 0:
                m["NMILKBYNE"] = m["NMILKYLD"] * (m["NNELTOTAL"] - m["NNEMREQ"] - m["NNEPREG"] - m["NNEGROW"]) / \
                    m["NNELACT"]
            left = 1000 * m["NMPRUP"] + m["NMPBACT"] + m["NMPENDO"] - m["NMPMAINT"] - m["NMPPREG"]
            if left > 0 and m["NMPLACT"] > 0:
                m["NMILKBYMP"] = m["NMILKYLD"] * (left - m["NMPGROW"]) / m["NMPLACT"]
        d = m["NDMIPRED"]
        for key in ("NENCONCTGT", "NMPCONCTGT", "NCACONCTGT", "NPCONCTGT"):
            m[key] = 0.0
        if d > 0:
            if not heifer or m["NDAYSPREG"] > 259:
                m["NENCONCTGT"] = (m["NNEMREQ"] + m["NNEPREG"] + m["NNELACT"] + m["NNEGROW"]) / d
            else:
                m["NENCONCTGT"] = (m["NMEMAINT"] + m["NMEPREG"] + m["NMEGROW"]) / d
            m["NMPCONCTGT"] = (m["NMPMAINT"] + m["NMPPREG"] + m["NMPLACT"] + m["NMPGROW"]) / d
            m["NCACONCTGT"] = self.rows[0][11] / d
            m["NPCONCTGT"] = self.rows[1][11] / d
        na, k, cl, s = self.rows[5][15], self.rows[4][15], self.rows[3][15], self.rows[6][15]
        m["NDCAD"] = na * 100 * 435 + k * 100 * 256 - (cl * 100 * 282 + s * 100 * 624)

    def limits(self):
        m = self.m
        d, ration = m["NDMIPRED"], m["NDMICURR"]
        nfc_min, adf_min = 30.0, 17.0
        nfc_max = m["NNFCKG"] / ration * 100
        f = int(m["NFORNDF"] / ration * 100)
        m["Req_EEmin"] = m["Req_EEmax"] = 0.0
        y = m["NMILKYLD"]
        if y > 0:
            band = (35, 38, 4) if y <= 25 else (38, 40, 5) if y <= 35 else (40, 42, 6) if y <= 45 else (40, 42, 7)
            nfc_min, nfc_max, fat_max = band
            m["Req_EEmin"] = 0.02 * d * 1000
            m["Req_EEmax"] = fat_max / 100 * d * 1000
        table = {19: (25, 17, 44), 18: (27, 18, 42), 17: (29, 19, 40), 16: (31, 20, 38), 15: (33, 21, 36)}
        ndf_min, adf_min, nfc_table = table[min(max(f, 15), 19)]
        nfc_max = max(nfc_max, nfc_table)

        def mround(v):
            if v == 0:
                return 0.0
            scaled = v * 100
            whole_part = math.trunc(scaled)
            if scaled - whole_part - 0.5 > 0 or abs(scaled - whole_part - 0.5) < 1e-10:
                whole_part += 1
            return whole_part / 100

        m["Req_NDFmin"] = mround(d * ndf_min / 100)
        m["Req_ADFmin"] = mround(d * adf_min / 100)
        m["Req_NFCmax"] = mround(d * nfc_max / 100)
        m["Req_NFCmin"] = mround(d * nfc_min / 100)

    # Output --------------------------------------------------------------------------------------
    def members(self):
        out = dict(self.m)
        for key in ("NCALFBW", "NCALFTEMP", "NADGENTER", "NMW", "NCBW", "NHAIRDEPTH", "NLACTOSEP"):
            out.pop(key, None)
        for name, values in getattr(self, "arrays", {}).items():
            for i, v in enumerate(values):
                out["%s[%d]" % (name, i + 1)] = v
        for r, row in enumerate(getattr(self, "rows", [])):
            for c in range(3, 16):
                out["AMINWIT[%d][%d]" % (r + 1, c)] = row[c]
        if not self.calf_type():
            for r in range(6):
                for c in range(2, 8):
                    if self.parts[r][c] is not None:
                        out["AENPARTTAB[%d][%d]" % (r + 1, c + 1)] = self.parts[r][c]
        for i, f in enumerate(self.feeds):
            for col in ("TDN", "DE", "TDN_ACTX", "DISCDE", "MENG", "NEL", "MEFORNEG", "NEM", "NEG", "CCP", "CDCP"):
                out["AFEEDS[%d].%s" % (i + 1, col)] = f[col] if col in f else 0.0
        return out


def main():
    library = read_library()
    for run in read_runs():
        feeds = []
        for item in run["feeds"].split(","):
            code, amount = item.split(":")
            feed = dict(library[int(code)])
            feed["DMFED"] = float(amount)
            feeds.append(feed)
        model = Model(feeds, float(run["total"]), run["description"].split("|"))
        path = os.path.join(FIXTURES, "nrc2001_evaluation_%s.txt" % run["name"])
        with open(path, "w", encoding="utf-8") as out:
            out.write("# Written by tests/models/nrc/nrc2001_evaluation_reference.py; do not edit.\n")
            if hasattr(model, "cs"):
                out.write("CCSCHANGE=%s\n" % model.cs)
            for name, value in sorted(model.members().items()):
                out.write("%s %r\n" % (name, float(value)))


if __name__ == "__main__":
    main()
