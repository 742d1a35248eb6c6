#!/usr/bin/env python3
"""The INRA 2018 cattle requirement equations, written out again from their published form, apart from
the C++ models, to check them. Prints one line per case and quantity: case;quantity;value (17 digits).

  inra_transcription.py            print the table
  inra_transcription.py --check F  exit 1 when F differs from the table
"""
import math
import sys

E = 2.718281


def mround(n, d):
    if n == 0:
        return 0.0
    x = n * 10 ** d
    f = math.fmod(x, 1.0)
    whole = x - f
    if f - 0.5 > 0 or abs(f - 0.5) < 1e-10:
        whole += 1
    return whole / 10 ** d


def dairy_cow(state=1, parity=2, activity=1, age=40, lw=0, bcs=2.5, my=0, pmy=45, fat=38, prot=33, wl=0,
              insem=13, calf=42):
    act = [0.95, 1.0, 1.1, 1.2, 1.3][activity - 1]
    wp = (wl - insem) + 1 if insem > 0 else 0
    r = {}
    ufl = 0.0536 * lw ** 0.75 * act
    ufl += 3.14 - 0.077 * age if age < 40 else 0
    ufl += my * (0.42 + 0.0053 * (fat - 40) + 0.0032 * (prot - 31)) if state == 1 else 0
    ufl += 0.000695 * calf * E ** (0.116 * wp) if wp >= 27 else 0
    r['UFL'] = ufl
    dmi = lw * 0.025
    pdi = 0.312 * lw + 0.2 * lw ** 0.6 / 0.67 + dmi * 19.8
    pdi += (270 - 6.66 * age) / 0.67 if parity == 1 or age < 40 else 0
    pdi += my * prot / 0.67 if my > 0 else 0
    pdi += 0.0448 * calf * E ** (0.111 * wp) / 0.67 if wp > 27 else 0
    r['DMI'], r['PDI'] = dmi, pdi
    if parity == 1:
        pot = pmy * (-0.55 + 1.66 * E ** (-0.0065 * wl) - 0.72 * E ** (-0.44 * wl) - 0.69 * E ** (-0.16 * (45 - wp)))
    else:
        pot = pmy * (-0.83 + 1.92 * E ** (-0.0083 * wl) - 0.74 * E ** (-0.88 * wl) - 0.5 * E ** (-0.12 * (45 - wp)))
    a = 0.6 if parity == 1 else 0.7
    factors = [a + (1 - a) * (1 - math.exp(-0.25 * wl)), 0.8 + 0.2 * (1 - math.exp(-0.25 * (40 - wp))),
               -0.1 + 1.1 * (1 - math.exp(-0.8 * age)), 0.91 + 0.115 / (1 + math.exp(0.13 * (90 - pdi / ufl)))]
    ic = 14.25 + 0.015 * (max(lw, 600) - 600) + 0.11 * pot + (2.5 - bcs)
    for f in factors:
        ic *= f if f > 0 else 1.0
    r['MILKPOT'], r['IC'] = pot, ic
    pregnant = wp > 0
    wp = max(wp, 1)
    caabs = 0.663 * dmi + 0.008 * lw + 1.21 * my + 23.5 / (1 + E ** (18.8 - 5.03 * math.log(wp)))
    caabs += -0.189 * age + 8.03 if 24 < age < 40 else 0
    pabs = 0.83 * dmi + 0.002 * lw + 0.87 * my + 7.38 / (1 + E ** (19.1 - 5.46 * math.log(wp)))
    pabs += -0.112 * age + 4.76 if 24 < age < 40 else 0
    r['CAABS'], r['PABS'], r['CA'], r['P'] = caabs, pabs, mround(caabs / 0.4, 2), mround(pabs / 0.6, 2)
    r['VITA'] = 110 * lw if wp >= 28 or my > 0 else 0
    r['VITD'] = 5.7 * lw if wp >= 28 or my > 0 else 0
    r['VITE'] = 1.6 * lw if wp >= 28 else 0.8 * lw if my > 0 else 0
    mgabs = 0.011 * lw + (0.3 if wp > 28 else 0) + (0.15 * my if my > 0 else 0)
    r['NA'] = 0.023 * lw + 0.45 * my if not pregnant and my > 0 else 0.015 * lw + (1.3 if wp > 28 else 0)
    k = (0.115 if my > 0 else 0.07) * lw + (1 if wp > 28 else 0) + (1.5 * my if my > 0 else 0)
    r['K'] = k
    r['CL'] = (0.035 if my > 0 else 0.023) * lw + (0.15 * my if my > 0 else 0) + (1 if wp > 28 else 0)
    r['S'] = 2 * dmi
    r['MGABS'], r['MG'] = mgabs, mround(mgabs / (0.254 - 0.003 * k / dmi), 2)
    return r


def beef_cow(breed='Limousin', lw=0, gain=0, pregday=0, calf=47, bcs=2.5, milk=0, parity='More than one',
             activity='Inside', months=0, days_since=0):
    r = {}
    d = 270 - pregday
    bf = 0.95 if breed == 'Limousin' else 1.15 if breed == 'Dairy Cross' else 1.0
    s, m = days_since, months
    if 0 < d <= 15 or 0 < s <= 15:
        sf = 0.95
    elif 0 <= s <= 7:
        sf = 0.9
    elif 0 < m <= 1:
        sf = 0.98
    elif 1 < m <= 2:
        sf = 1.0
    else:
        sf = 1.02
    first = parity == 'First birth'
    pf = 1.0 if not first else 0.9 if m <= 1 else 0.98 + 0.03 * m if m <= 3 else 0.98
    cc = 0.0015 if d > 90 else 0.002
    ic = bf * sf * pf * (3.3 + 0.015 * lw + 0.25 * milk - cc * (bcs - 2.5))
    dmi = ic * 0.85
    late = d <= 90
    g = gain - 4.0 / dmi
    lw75 = lw ** 0.75
    act = 1.08 if activity == 'Inside' else 1.2
    basal = (0.043 if late else 0.049) * lw75
    ufl = (basal / lw75 * act + 0.0073 * g * bcs) * lw75
    ufl += 0.44 * milk if milk > 0 else 0
    ufl += 0.000695 * calf * math.exp(0.116 * pregday / 7) if late else 0
    ufl += (2.4 if first else 1.8) * g
    eff = 0.5 if late else 0.67
    pdi = dmi * 19.8 + 0.312 * lw + 0.2 * lw ** 0.6 / eff
    pdi += 34 * milk / eff if milk > 0 else 0
    pdi += 0.0448 * calf * math.exp(0.111 * pregday / 7) / eff if pregday > 0 else 0
    pdi += (0.13 if first else 0.16) * gain / (1.0 if gain < 0 else eff)
    if late or milk == 0:
        caabs, pabs = -1.5 + 2.3 * ufl, -7.03 + 0.82 * ufl
    else:
        caabs, pabs = -3.35 + 2.9 * ufl, -1.71 + 2.22 * ufl
    k = (0.115 if milk > 0 else 0.07) * lw + (1 if late else 0) + (1.5 * milk if milk > 0 else 0)
    mgabs = 0.011 * lw + (0.3 if late else 0) + (0.15 * milk if milk > 0 else 0)
    r.update(IC=ic, DMI=dmi, UFL=ufl, PDI=pdi, CAABS=caabs, PABS=pabs, CA=mround(caabs / 0.4, 2),
             P=mround(pabs / 0.6, 2), K=k, MGABS=mgabs, MG=mround(mgabs / (0.254 - 0.003 * k / dmi), 2), S=2 * dmi)
    r['NA'] = ((0.015 * lw if pregday > 0 else 0) + (0.023 * lw if milk > 0 else 0) + (1.4 * gain if gain > 0 else 0)
               + (1.3 if late else 0) + (0.45 * milk if milk > 0 else 0))
    r['CL'] = (0.035 if milk > 0 else 0.023) * lw + (0.15 * milk if milk > 0 else 0) + (1 if late else 0)
    r['VITA'] = 60 * lw if late else 84 * lw if milk > 0 else 0
    r['VITD'] = 5.7 * lw if late or milk > 0 else 0
    r['VITE'] = 1.6 * lw if late else 0.8 * lw if milk > 0 else 0
    return r


def cull_cow(dairy=False, lw=500, bcs=0.5):
    ic = (3.2 + lw * 0.015) - 0.002 * lw * (bcs - 2.5) if dairy else 0.22 * lw ** 0.55
    dmi = 0.85 * ic
    caabs, pabs = 0.663 * dmi + 0.008 * lw, 0.83 * dmi + 0.002 * lw
    return dict(IC=ic, DMI=dmi, PDI=dmi * 18.9 + 0.312 * lw + 0.2 * lw / 0.45, CAABS=caabs, PABS=pabs,
                CA=mround(caabs / 0.4, 1), P=mround(pabs / 0.6, 1))


TYPES = {
    1: (300, 800, 1.1028, 0.0037, 16, 11, 8, 16, 0.284, 0.54),
    4: (200, 550, 1.4078, 0.003763, 20, 12, 7.5, 20, 0.157, 0.652),
    6: (540, 660, 0.629, 0.0035, 13, 11, 16, 21.2, 0.2425, 0.6),
    9: (400, 600, 0.7439, 0.0035, 21.2, 16.2, 14.7, 29, 0.2261, 0.6),
    13: (200, 480, 1.5013, 0.0025, 20, 13, 9, 21, 0.03915, 0.9),
}


def grow_finish(t, w, g):
    w1, w2, ex, rate, gut1, gut2, lip1, lip2, icc, ice = TYPES[t]
    mature = w1 * math.exp(ex)
    ref_adg = rate * w * math.log(mature / w)
    e1, e2 = w1 * (100 - gut1) / 100, w2 * (100 - gut2) / 100
    b = math.log(e2 / e1) / math.log(w2 / w1)
    slope = e1 / w1 ** b * b * w ** (b - 1)
    ref_ebwg = slope * ref_adg
    ebwg = slope * g
    lipg = (lip1 + lip2) / 200 * ref_ebwg * (ebwg / ref_ebwg) ** 1.78 if g > 0 else 0.0
    protg = 0.217 * (ebwg - lipg) if g > 0 else 0.0
    ufv = g > 1.0
    nem = 101 * w ** 0.75 / 1000
    q = 0.6 if ufv else 0.62 - 0.262 * math.exp(-3.175 * g)
    mem = nem / (0.287 * q + 0.554)
    re = 5.48 * protg + 9.39 * lipg
    meg = re / (0.35 + 0.25 * (1 - 5.48 * protg / re) ** 2) if re != 0 else 0.0
    ne = (mem + meg) * (0.62 if ufv else 0.65 + 0.247 * (q - 0.63)) / 1.76
    rec = (nem / (0.73 if ufv else 0.287 * q + 0.554) + meg) * 0.62 / 1.76
    ic = icc * w ** ice
    dmi = 0.85 * ic
    if w == w1:
        eff = 0.64
    elif w1 < w < w1 + 100:
        eff = 0.55
    elif w1 + 100 <= w < w1 + 200:
        eff = 0.52
    elif w1 + 200 <= w < w1 + 300:
        eff = 0.5
    elif w == w2:
        eff = 0.45
    else:
        eff = 0.48
    pdi = 0.312 * w + 0.2 * w ** 0.6 / 0.67 + dmi * 19.8 + protg / eff * 1000
    m = (mature / w) ** 0.22
    caabs, pabs = 0.015 * w + 9.83 * m * g, 0.025 * w + (1.2 + 4.66 * m) * g
    k, mgabs = 1.6 * g + 0.07 * w, 0.4 * g + 0.011 * w
    return dict(EBWG=ebwg, LIPG=lipg, PROTG=protg, NE=ne, UFVREC=rec, IC=ic, DMI=dmi, PDIEFF=eff, PDI=pdi,
                CAABS=caabs, PABS=pabs, CA=mround(caabs / 0.4, 2), P=mround(pabs / 0.6, 2), K=k,
                MG=mround(mgabs / (0.254 - 0.003 * k / dmi), 2), NA=1.4 * g + 0.015 * w, CL=g + 0.023 * w)


CASES = [
    ('dairy_example', dairy_cow(lw=650, my=30, wl=20, insem=13)),
    ('dairy_first_young', dairy_cow(parity=1, age=30, lw=560, bcs=3, my=22, pmy=30, wl=8, insem=0, activity=3)),
    ('dairy_dry_late', dairy_cow(state=2, lw=700, my=0, wl=44, insem=14, age=60)),
    ('dairy_open_milking', dairy_cow(lw=620, my=25, wl=6, insem=0, activity=5)),
    ('beef_example1', beef_cow(breed='Other breed', lw=650, milk=8, activity='In the pasture', months=3, days_since=89)),
    ('beef_example2', beef_cow(lw=600, gain=0.5, bcs=3.0, parity='First birth', pregday=200, months=8,
                               days_since=242)),
    ('beef_dairy_cross', beef_cow(breed='Dairy Cross', lw=650, milk=8, activity='In the pasture', months=3,
                                  days_since=89)),
    ('beef_first_month2', beef_cow(lw=550, gain=0.2, milk=6, parity='First birth', pregday=30, months=2,
                                   days_since=50)),
    ('cull_beef_650', cull_cow(lw=650, bcs=3.0)),
    ('cull_dairy_600', cull_cow(dairy=True, lw=600, bcs=3.0)),
    ('grow_t1_400', grow_finish(1, 400, 1.5)),
    ('grow_t13_300', grow_finish(13, 300, 0.8)),
    ('grow_t6_600', grow_finish(6, 600, 1.2)),
    ('grow_t4_gain0', grow_finish(4, 300, 0.0)),
    ('grow_t9_600', grow_finish(9, 600, 0.9)),
]


def table():
    lines = []
    for name, values in CASES:
        for q in sorted(values):
            lines.append('%s;%s;%.17g' % (name, q, values[q]))
    return '\n'.join(lines) + '\n'


if __name__ == '__main__':
    text = table()
    if len(sys.argv) == 3 and sys.argv[1] == '--check':
        with open(sys.argv[2]) as f:
            sys.exit(0 if f.read() == text else 1)
    sys.stdout.write(text)
