#!/usr/bin/env python3
"""The INRA 2018 sheep and goat requirement equations (lamb table, ewe, dairy goat, young goat), written
out again from their published form, apart from the C++ models, to check them. Prints one line per case
and quantity: case;quantity;value (17 digits).

  inra_small_ruminants_transcription.py            print the table
  inra_small_ruminants_transcription.py --check F  exit 1 when F differs from the table
"""
import math
import sys


def mround(n, d):
    if n == 0:
        return 0.0
    x = n * 10 ** d
    f = math.fmod(x, 1.0)
    whole = x - f
    if f - 0.5 > 0 or abs(f - 0.5) < 1e-10:
        whole += 1
    return whole / 10 ** d


LAMB = {  # (kg, g/day): DMI, UFV, PDI, Ca abs, P abs
    (15, 100): (0.52, 0.48, 50, 1.3, 1.0), (15, 250): (0.82, 0.78, 90, 2.8, 1.9),
    (25, 200): (0.93, 0.86, 93, 2.3, 1.8), (40, 400): (1.65, 1.54, 170, 3.9, 3.0),
}


def lamb(lw, gain):
    dmi, ufv, pdi, ca, p = LAMB[(lw, gain)]
    return dict(DMI=dmi, UFV=ufv, PDI=pdi, CAABS=ca, PABS=p, CA=mround(ca / 0.4, 2), P=mround(p / 0.6, 2))


def ewe(lw=70, gain=0, adult=75, bcs=2.5, my=0, fat=79, prot=62, days=0, weeks=0, litter_wt=8, litter_gain=0,
        n=2, vert=0, hor=0, distance='Inside', weaned=False):
    late = 0 < weeks <= 6  # 0 weeks: not pregnant
    gest = (21 - weeks) * 7 if weeks > 0 else 0
    maint = 0.0345 * lw ** 0.75 * {'0<-<5 km': 1.1, '5-8 km': 1.2}.get(distance, 1.0)
    walk = lw * (0.62 * hor + 6.69 * vert) / 1000 / 1.76 if distance == 'More' and vert > 0 and hor > 0 else 0.0
    preg = -0.0145 * weeks * litter_wt + 0.0896 * litter_wt - 0.0096 * weeks + 0.0751 if late else 0.0
    if weaned:
        milk = 0.686 * my * (0.0071 * fat + 0.043 * prot + 0.2224)
    else:
        milk = -0.0274 * litter_gain * days - 0.0007 * days + 3.66 * litter_gain + 0.0602
    growth = 0.28 * gain / 100 if gain > 0 and gest <= 100 else 0.0
    r = dict(GEST=gest, WALK=walk, PREG=preg, UFL=maint + walk + preg + milk + growth)
    dmi = lw * 0.0209
    pdi = dmi * 0.5 * (5.7 + 0.074 * 915 * 0.44) / 0.58 + 0.312 * lw + 0.2 * lw ** 0.6 / 0.58
    pdi += 0.22 * lw ** 0.75 / 0.58
    pdi += (-1.28 * weeks * litter_wt + 12.6 * litter_wt - 3.41 * weeks + 17.6) if late else 0
    if not weaned and days / 7 <= 14:
        pdi += -3.22 * litter_gain * days - 0.018 * days + 420 * litter_gain + 4.64
    else:
        pdi += my * prot / 0.58
    pdi += 0.13 * gain / 0.58 if gain > 0 and gest <= 100 else 0
    r['DMI'], r['PDI'] = dmi, pdi
    m = (adult / lw) ** 0.28
    caabs = 2 * (0.67 * dmi + 0.01 * lw) + 0.015 * lw + (6.75 * m + 1.2) * gain / 1000 + 1.9 * my
    caabs += (0.0093 * weeks ** 2 - 0.127 * weeks + 0.571) * litter_wt + 0.263 if late else 0
    pabs = 0.905 * dmi + 0.002 * lw + 0.3 + (3.19 * m + 1.2) * gain / 1000 + 1.5 * my
    pabs += (-0.03 * weeks + 0.24) * litter_wt - 0.04 * weeks + 0.33 if late else 0
    gk = gain / 1000
    mgabs = 0.014 * lw + 0.4 * gk + (0.03 if late else 0) + (0.18 * my if my > 0 else 0)
    k = (0.115 if my > 0 else 0.07) * lw + 1.8 * gk + (0.2 if late else 0) + (1.4 * my if my > 0 else 0)
    r.update(CAABS=caabs, PABS=pabs, CA=mround(caabs / 0.4, 2), P=mround(pabs / 0.6, 2), MGABS=mgabs, K=k,
             MG=mround(mgabs / (0.456 - 0.004 * k / dmi), 2),
             NA=0.038 * lw * (my > 0) + 0.015 * lw * (my <= 0) + 0.9 * gk + 0.3 * late + 0.45 * my * (my > 0),
             CL=0.058 * lw + (0.7 * gk if gk > 0 else 0) + 0.4 * late + 0.15 * (my > 0), S=4.7 * dmi,
             VITA=lw * (333 + 152 * late + 178 * (my > 0)), VITD=1000 * dmi, VITE=lw * (10 + 6 * late + 6 * (my > 0)))
    base = (0.1 - 0.01 * bcs) * lw ** 0.75
    week = mround(days / 7, 0)
    if my == 0 or gest <= 100:
        ic = base
    elif late:
        ic = base + 0.0503 * litter_wt - 0.152 * n
    elif 1 <= week <= 3:
        ic = 0.8 * (3 * litter_gain + base)
    elif 3 < week <= 6:
        ic = 3 * litter_gain + base
    elif 7 <= week <= 20:
        ic = base - 0.027 * days * litter_gain + 3.244 * litter_gain - 0.001 * days
    else:
        ic = base
    r['IC'] = ic
    return r


ALPINE = dict(dry=(1.02, -0.594, -0.00379), growth=(0.506, -0.00239), pdi=(30, -0.00281))
SAANEN = dict(dry=(1.18, -0.747, -0.00325), growth=(0.53, -0.00198), pdi=(31, -0.00235))


def dairy_goat(age=36, lw=60, gain=0, my=0, fat=38, prot=34, week=0, gest=0, conc=0, cp=0, up=0, down=0, hor=0,
               breed='Alpine', pregs=0, kids=0, pasture=False):
    b = ALPINE if breed == 'Alpine' else SAANEN
    days = age * 30.416
    weeks_to_kid = mround((148 - gest) / 7, 1)
    if my > 0 and conc > 0:
        dmi = 0.23 + 0.014 * lw + 0.298 * my + 0.26 * conc
    elif my > 0:
        dmi = 0.0129 * lw + 0.405 * my
    else:
        dmi = 0.0129 * lw
    std = 0.0
    if my == 0 and gest == 0:
        a, bb, c = b['dry']
        ufl = a + bb * math.exp(c * days)  # rises from a + b at birth to a
    else:
        if prot == 0:
            milk = my * (0.389 + 0.0056 * (fat - 35))
        else:
            milk = my * (0.389 + 0.0052 * (fat - 35) + 0.0029 * (prot - 31))
        std = milk / 0.389 if my > 0 else 0.0
        walk = lw * (0.00031 * hor + 0.0039 * up + 0.0018 * down) if pasture else 0
        preg = 0
        if mround((150 - gest) / 30, 3) <= 2:
            f = {1: 1.8, 2: 3.0}.get(kids, 4.1)
            preg = f * math.exp(0.034 * gest) / 0.14 * 0.65 / 1760
        ga, gb = b['growth']
        ufl = 0.0406 * lw ** 0.75 + milk + walk + ga * math.exp(gb * days) / 1.76 + preg
    if age <= 12:
        dmi = 0.065 * lw ** 0.75
    pc, pd = b['pdi']
    pdi = dmi * 0.5 * (5.7 + 0.074 * 300) / 0.67 + 0.312 * lw + 0.2 * lw ** 0.6 / 0.67
    pdi += my * prot / 0.5 if my > 0 else 0
    pdi += pc * math.exp(pd * days) / 0.5
    pdi += {1: 0.21, 2: 0.35}.get(kids, 0.48) * math.exp(0.03383 * gest) if gest > 0 else 0
    late, milking = weeks_to_kid <= 6, my > 0
    caabs = 2.52 * ufl + (1.0 if kids >= 2 else 0)
    pabs = 2.22 * ufl + (0.4 if kids >= 2 else 0)
    k = lw * (0.115 if milking else 0.07) + 1.8 * gain + 0.3 * late + 1.8 * my * milking
    mgabs = 0.014 * lw + 0.4 * gain + 0.05 * late + 0.15 * my * milking
    if pregs == 0:
        ic = 0.08 * lw ** 0.75
    else:
        wf = 1.0 if week > 5 else {1: 0.72, 2: 0.85, 3: 0.92, 4: 0.95, 5: 0.98}.get(week, 0)
        g = 1.0
        if gest > 90:
            a, bb = {1: (0.99, 0.10), 2: (0.92, 0.08)}.get(kids, (0.85, 0.15) if kids >= 3 else (0, 0))
            g = a + bb * (1 - math.exp(-0.33 * (150 - gest)))
            g = g if g > 0 else 1.0
        c = 1.0
        if cp > 0:
            c = 1.06 - 0.046 * math.exp(-0.025 * (max(cp, 150) - 150))
        ic = (1.3 + 0.016 * (max(lw, 60) - 60) + 0.24 * std) * wf * g * c
        if ic <= 0:
            ic = 0.08 * lw ** 0.75
    return dict(DMI=dmi, UFL=ufl, STDMILK=std, WEEKSTOKID=weeks_to_kid, PDI=pdi, CAABS=caabs, PABS=pabs,
                CA=mround(caabs / 0.4, 2), P=mround(pabs / 0.6, 2), K=k, MGABS=mgabs,
                MG=mround(mgabs / (0.456 - 0.004 * k / dmi), 2),
                NA=lw * (0.015 + 0.023 * milking) + 1.2 * gain + 0.3 * late + 0.45 * my * milking,
                CL=0.058 * lw + (gain if gain > 0 else 0) + 0.4 * late + 0.3 * milking, S=4.7 * dmi,
                VITA=lw * (333 + 105 * late + 178 * milking), VITD=1000 * dmi,
                VITE=lw * (10 + 5 * late + 6 * milking), IC=ic)


def young_goat(age=4, lw=20, gain=0.15, adult=60, breed='Alpine'):
    b = ALPINE if breed == 'Alpine' else SAANEN
    days = age * 30.416
    ga, gb = b['growth']
    pc, pd = b['pdi']
    dmi = 0.065 * lw ** 0.75
    m = (adult / lw) ** 0.28
    caabs = 0.67 * dmi + 0.01 * lw + 6.75 * m * gain
    pabs = 0.3 + 0.905 * dmi + 0.002 * lw + (1.2 + 3.19 * m) * gain
    return dict(UFL=0.0406 * lw ** 0.75 + ga * math.exp(gb * days) / 1.76, DMI=dmi,
                PDI=dmi * 0.5 * (5.7 + 22.2) / 0.5 + 0.312 * lw + 0.2 * lw ** 0.6 / 0.5 + pc * math.exp(pd * days) / 0.5,
                CAABS=caabs, PABS=pabs, CA=mround(caabs / 0.4, 2), P=mround(pabs / 0.6, 2), IC=0.08 * lw ** 0.75)


CASES = [
    ('lamb_15_100', lamb(15, 100)),
    ('lamb_15_250', lamb(15, 250)),
    ('lamb_25_200', lamb(25, 200)),
    ('lamb_40_400', lamb(40, 400)),
    ('ewe_suckling', ewe(my=2.0, days=28, weeks=20, litter_gain=0.5)),
    ('ewe_late', ewe(weeks=4, distance='0<-<5 km')),
    ('ewe_walking', ewe(weeks=4, distance='More', vert=0.3, hor=5)),
    ('ewe_open', ewe(weeks=0, my=1.0, days=60, litter_gain=0.3, gain=50)),
    ('ewe_milked', ewe(weaned=True, my=1.8, days=120, weeks=99, distance='5-8 km', gain=100)),
    ('ewe_milk_late_w5', ewe(my=1.2, days=30, weeks=5, litter_gain=0.3)),
    ('ewe_milk_w65_d30', ewe(my=1.2, days=30, weeks=6.5, litter_gain=0.3)),
    ('ewe_milk_w65_d10', ewe(my=1.2, days=10, weeks=6.5, litter_gain=0.3)),
    ('ewe_milk_w65_d70', ewe(my=1.2, days=70, weeks=6.5, litter_gain=0.3)),
    ('ewe_days98', ewe(my=1.0, days=98, weeks=20, litter_gain=0.2)),
    ('ewe_days99', ewe(my=1.0, days=99, weeks=20, litter_gain=0.2)),
    ('goat_lactating', dairy_goat(my=3.0, week=10, pregs=2, conc=0.8, cp=160)),
    ('goat_no_concentrate', dairy_goat(my=3.0, week=10, pregs=2, cp=160)),
    ('goat_dry_saanen', dairy_goat(age=30, lw=70, gest=120, kids=2, pregs=1, breed='Saanen')),
    ('goat_45kg', dairy_goat(lw=45, my=2.0, fat=35, prot=31, week=8, pregs=2)),
    ('goat_dry_open', dairy_goat(age=24, lw=55)),
    ('goat_gest89', dairy_goat(lw=60, gest=89, kids=1, pregs=1, week=6)),
    ('goat_gest90', dairy_goat(lw=60, gest=90, kids=1, pregs=1, week=6)),
    ('goat_one_kid_120', dairy_goat(lw=60, my=1.5, gest=120, kids=1, pregs=2, week=20, cp=100)),
    ('goat_week25', dairy_goat(my=2.0, week=2.5, pregs=2)),
    ('goat_week55', dairy_goat(my=2.0, week=5.5, pregs=2)),
    ('goat_pasture', dairy_goat(my=2.5, week=12, pregs=3, pasture=True, up=0.2, down=0.2, hor=4, gain=0.05)),
    ('goat_young', dairy_goat(age=10, lw=35, my=1.0, week=6, pregs=1, prot=0)),
    ('kid_alpine', young_goat()),
    ('kid_saanen', young_goat(breed='Saanen')),
    ('kid_age0', young_goat(age=0, gain=0)),
]


def table():
    lines = []
    for name, values in CASES:
        for q in sorted(values):
            lines.append('%s;%s;%.17g' % (name, q, float(values[q])))
    return '\n'.join(lines) + '\n'


if __name__ == '__main__':
    text = table()
    if len(sys.argv) == 3 and sys.argv[1] == '--check':
        with open(sys.argv[2]) as f:
            sys.exit(0 if f.read() == text else 1)
    sys.stdout.write(text)
