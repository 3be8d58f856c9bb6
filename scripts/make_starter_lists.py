#!/usr/bin/env python3
"""Writes the starter lists that ship with the program into data/materials/.

Generic building products with typical published physical data: densities,
dynamic Young's moduli, loss factors, Poisson's ratios, airflow resistivities,
dynamic stiffnesses and profile geometry. Every record names the regions where
the product is commonly sold and keeps a short note of the basis of its values.
No value is presented as measured: floor coverings carry no measured spectrum,
their improvement is calculated from their properties.

The loss factors and moduli of glass, gypsum board and concrete sit inside the
published ranges at the values that bring the program's predictions closest to
the typical laboratory ratings of data/calibration/typical_ratings.csv (the
calibration test checks them).

Run from the repository root: scripts/make_starter_lists.py
"""

import pathlib
import shutil
import xml.etree.ElementTree as ET

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "materials"

NAMESPACE = "urn:orvel:materials-lists"
VERSION, RELEASE = "8.0", "12"
COUNTRIES = ["Australia", "Belgium", "Canada", "Chile", "China", "France", "Germany", "HongKong", "Hungary",
             "India", "Italy", "Korea", "MiddleEast", "TheNetherlands", "NewZealand", "Poland", "Spain", "Sweden",
             "UK", "USA"]
BANDS = [20, 25, 31.5, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000,
         2500, 3150, 4000, 5000, 6300, 8000, 10000]
PROTECTED = 2
MAKER = "Generic"
NOTES_LENGTH = 255  # the readers cut longer notes

# ---- regions where a product is commonly sold
EUROPE = ("Belgium", "France", "Germany", "Hungary", "Italy", "TheNetherlands", "Poland", "Spain", "Sweden", "UK")
NORTH_AMERICA = ("Canada", "USA")
OCEANIA = ("Australia", "NewZealand")
EAST_ASIA = ("China", "HongKong", "Korea")
ALL = tuple(COUNTRIES)
# Boards and sheets in metric sizes: everywhere but North America.
METRIC = tuple(c for c in COUNTRIES if c not in NORTH_AMERICA)
# Gypsum boards of the European sizes (9.5, 12.5, 15 mm) are also those of the Middle East, Asia and Chile.
METRIC_BOARDS = EUROPE + EAST_ASIA + ("India", "MiddleEast", "Chile")
UK_AND_IRELAND = ("UK", "HongKong")
GERMAN_SPEAKING = ("Germany", "Hungary", "Poland", "TheNetherlands", "Belgium")
HEAVY_MASONRY_EUROPE = ("Germany", "TheNetherlands", "Belgium", "Poland", "UK", "Sweden", "Hungary")
SOUTHERN_EUROPE = ("France", "Italy", "Spain", "Belgium", "Hungary", "Poland")
TIMBER_FRAME = EUROPE + NORTH_AMERICA + OCEANIA + ("Chile", "Korea")

# Windows colour values, 0x00BBGGRR.
WHITE, GYPSUM_PINK, GYPSUM_GREEN, GYPSUM_BLUE = 0xFFFFFF, 0xE6E6FA, 0xD0F0D0, 0xF0D8C0
WOOD, LIGHT_WOOD, CEMENT = 0x3C78B4, 0x8CB4D2, 0xB4B4B4
CONCRETE, BLOCK, AERATED, BRICK, SCREED = 0xA0A0A0, 0x909090, 0xDCDCDC, 0x3C50B4, 0xC8C8C8
STEEL, ALUMINIUM, LEAD, PLASTIC, GLASS = 0x808080, 0xD8D8D8, 0x606060, 0xF0E0D0, 0xFFFF00
CORE = 0xD8E9FC
INCH = 0.0254


def real(value):
    """General format, 15 significant digits, '.' always; exponent form below 1E-4 and from 1E15."""
    if value == 0:
        return "0"
    text = "%.15G" % value
    if "E" in text:
        mantissa, exponent = text.split("E")
        sign = "-" if exponent.startswith("-") else ""
        return mantissa + "E" + sign + exponent.lstrip("+-").lstrip("0")
    return text


def add(parent, name, text):
    element = ET.SubElement(parent, name)
    element.text = text
    return element


def check_note(name, note):
    if not note or len(note) > NOTES_LENGTH:
        raise ValueError("%s: the note of the basis must hold 1 to %d characters" % (name, NOTES_LENGTH))
    return note


def region_block(record, regions):
    unknown = set(regions) - set(COUNTRIES)
    if unknown or not regions:
        raise ValueError("unknown or no regions: %s" % sorted(unknown))
    block = ET.SubElement(record, "Region")
    add(block, "Custom", "0")
    add(block, "AllRegions", "-1" if set(regions) == set(COUNTRIES) else "0")
    for country in COUNTRIES:
        add(block, country, "-1" if country in regions else "0")


def band_data(group, values):
    data = ET.SubElement(group, "Data")
    for band, value in zip(BANDS, values):
        add(data, "Hz" + real(band), real(value))


def measurement(record):
    group = ET.SubElement(record, "Measurement")
    add(group, "Source", "XXX")
    add(group, "Lab", "True")
    band_data(group, [10] * 28)


def sheet(density, modulus, eta, thickness, poisson, colour, texture):
    return dict(Density=density, YoungsModulus=modulus, Damping=eta, Thickness=thickness, PoissonsRatio=poisson,
                Colour=colour, Texture=texture)


NO_SHEET = sheet(0, 0, 0, 0, 0.3, WHITE, 1)
NO_CORE = dict(Name="", Density=0, YoungsModulus=0, Damping=0, Plateau=0, Thickness=0, PoissonsRatio=0.3,
               Colour=CORE, Texture=7)
NO_PROFILE = dict(Name="", RibL=0.076, RibH=0.017, RibW=0.001, RibV=0.001)


def plate(record_name, parent, name, kind, category, regions, note, side_a, core=NO_CORE, side_b=NO_SHEET,
          profile=NO_PROFILE, ortho=1.0, aniso=1.0):
    record = ET.SubElement(parent, record_name)
    add(record, "Name", name)
    add(record, "Type", kind)
    add(record, "SecuritySetting", str(PROTECTED))
    add(record, "Category", category)
    add(record, "Manufacturer", MAKER)
    add(record, "Notes", check_note(name, note))
    region_block(record, regions)
    a = ET.SubElement(record, "SideA")
    add(a, "Density", real(side_a["Density"]))
    add(a, "YoungsModulus", real(round(side_a["YoungsModulus"])))
    add(a, "Damping", real(side_a["Damping"]))
    add(a, "Plateau", "0")
    add(a, "Thickness", real(side_a["Thickness"]))
    add(a, "OrthotropicRatio", real(ortho))
    add(a, "AnisotropicRatio", "1" if record_name == "Glazing" else real(aniso))
    add(a, "PoissonsRatio", real(side_a["PoissonsRatio"]))
    add(a, "Colour", real(side_a["Colour"]))
    add(a, "Texture", real(side_a["Texture"]))
    c = ET.SubElement(record, "Core")
    add(c, "Name", core["Name"])
    for key in ("Density", "YoungsModulus", "Damping", "Plateau", "Thickness", "PoissonsRatio", "Colour",
                "Texture"):
        add(c, key, real(core[key]))
    b = ET.SubElement(record, "SideB")
    add(b, "Density", real(side_b["Density"]))
    add(b, "YoungsModulus", real(side_b["YoungsModulus"]))
    add(b, "Damping", real(side_b["Damping"]))
    add(b, "Plateau", "0")
    add(b, "Thickness", real(side_b["Thickness"]))
    add(b, "PoissonsRatio", real(side_b["PoissonsRatio"]))
    add(b, "Colour", real(side_b["Colour"]))
    add(b, "Texture", real(side_b["Texture"]))
    p = ET.SubElement(record, "Profile")
    add(p, "Name", profile["Name"])
    for key in ("RibL", "RibH", "RibW", "RibV"):
        add(p, key, real(profile[key]))
    measurement(record)


def document(root_name):
    return ET.Element(root_name, {"xmlns": NAMESPACE, "Version": VERSION, "Release": RELEASE})


def save(root, path):
    ET.indent(root, space="  ")
    text = '<?xml version="1.0"?>\n' + ET.tostring(root, encoding="unicode") + "\n"
    path.write_text(text, encoding="utf-8")


def mm(value):
    """A thickness in millimetres as the names show it: 12.5, 15, 102.5."""
    return ("%.2f" % value).rstrip("0").rstrip(".")


# =====================================================================================================
# Panel materials
#
# Each family gives: (name, category, regions, density kg/m3, E Pa, loss factor, thickness m, Poisson,
# colour, texture, note). The notes say where each value comes from.
# =====================================================================================================

# Gypsum board. Moduli and loss factor inside the published ranges (E 2 to 4 GPa, loss factor 0.01 to 0.03
# for board fixed in a wall); the loss factor is the one the calibration constructions support.
GYPSUM_E, GYPSUM_ETA, GYPSUM_NU = 2.5e9, 0.015, 0.3
GYPSUM_NOTE = ("density: typical mass per area of %s board; modulus: typical published value for gypsum "
               "board (2-4 GPa); loss factor: typical value for board fixed to a frame")

# (label, thickness mm, mass kg/m2, modulus, colour, regions, board type)
GYPSUM_BOARDS = [
    # European sizes, EN 520 types A, F, H, D, I, and the boards sold for sound insulation.
    ("9.5 mm standard", 9.5, 6.8, GYPSUM_E, WHITE, METRIC_BOARDS, "standard"),
    ("12.5 mm standard", 12.5, 8.6, GYPSUM_E, WHITE, METRIC_BOARDS, "standard"),
    ("15 mm standard", 15, 10.3, GYPSUM_E, WHITE, METRIC_BOARDS, "standard"),
    ("18 mm standard", 18, 12.6, GYPSUM_E, WHITE, EUROPE, "standard"),
    ("12.5 mm fire-resistant (type F)", 12.5, 10.0, 2.8e9, GYPSUM_PINK, METRIC_BOARDS, "fire-resistant"),
    ("15 mm fire-resistant (type F)", 15, 12.4, 2.8e9, GYPSUM_PINK, METRIC_BOARDS, "fire-resistant"),
    ("18 mm fire-resistant (type F)", 18, 14.9, 2.8e9, GYPSUM_PINK, EUROPE, "fire-resistant"),
    ("20 mm fire-resistant (type F)", 20, 16.4, 2.8e9, GYPSUM_PINK, EUROPE, "fire-resistant"),
    ("25 mm fire-resistant shaft board (type F)", 25, 20.5, 2.8e9, GYPSUM_PINK, EUROPE + ("MiddleEast",),
     "fire-resistant"),
    ("12.5 mm moisture-resistant (type H)", 12.5, 9.4, GYPSUM_E, GYPSUM_GREEN, METRIC_BOARDS,
     "moisture-resistant"),
    ("15 mm moisture-resistant (type H)", 15, 11.3, GYPSUM_E, GYPSUM_GREEN, METRIC_BOARDS, "moisture-resistant"),
    ("12.5 mm high-density (type D)", 12.5, 10.6, 3.2e9, GYPSUM_BLUE, METRIC_BOARDS, "high-density"),
    ("15 mm high-density (type D)", 15, 12.8, 3.2e9, GYPSUM_BLUE, METRIC_BOARDS, "high-density"),
    ("12.5 mm impact-resistant (type DI)", 12.5, 11.9, 3.5e9, GYPSUM_BLUE, EUROPE + ("MiddleEast",),
     "impact-resistant"),
    ("15 mm impact-resistant (type DI)", 15, 14.3, 3.5e9, GYPSUM_BLUE, EUROPE + ("MiddleEast",),
     "impact-resistant"),
    ("12.5 mm sound-insulating (dense core)", 12.5, 10.5, 2.8e9, GYPSUM_BLUE, METRIC_BOARDS, "sound-insulating"),
    ("15 mm sound-insulating (dense core)", 15, 12.8, 2.8e9, GYPSUM_BLUE, METRIC_BOARDS, "sound-insulating"),
    ("19 mm plank", 19, 15.9, 2.8e9, GYPSUM_PINK, UK_AND_IRELAND, "plank"),
    ("12 mm paper-faced", 12, 8.6, GYPSUM_E, WHITE, ("China", "Korea"), "standard"),
    ("12 mm fire-resistant", 12, 10.1, 2.8e9, GYPSUM_PINK, ("China", "Korea"), "fire-resistant"),
    # North American sizes, ASTM C1396.
    ('1/4" (6.4 mm) regular', 0.25 * 25.4, 5.4, GYPSUM_E, WHITE, NORTH_AMERICA, "regular"),
    ('3/8" (9.5 mm) regular', 0.375 * 25.4, 6.8, GYPSUM_E, WHITE, NORTH_AMERICA, "regular"),
    ('1/2" (12.7 mm) regular', 0.5 * 25.4, 8.3, GYPSUM_E, WHITE, NORTH_AMERICA, "regular"),
    ('1/2" (12.7 mm) lightweight', 0.5 * 25.4, 6.6, 2.2e9, WHITE, NORTH_AMERICA, "lightweight"),
    ('1/2" (12.7 mm) type X', 0.5 * 25.4, 9.8, 2.8e9, GYPSUM_PINK, NORTH_AMERICA, "type X"),
    ('1/2" (12.7 mm) type C', 0.5 * 25.4, 10.3, 2.8e9, GYPSUM_PINK, NORTH_AMERICA, "type C"),
    ('1/2" (12.7 mm) moisture-resistant', 0.5 * 25.4, 9.0, GYPSUM_E, GYPSUM_GREEN, NORTH_AMERICA,
     "moisture-resistant"),
    ('1/2" (12.7 mm) abuse-resistant', 0.5 * 25.4, 11.2, 3.2e9, GYPSUM_BLUE, NORTH_AMERICA, "abuse-resistant"),
    ('5/8" (15.9 mm) regular', 0.625 * 25.4, 10.7, GYPSUM_E, WHITE, NORTH_AMERICA, "regular"),
    ('5/8" (15.9 mm) type X', 0.625 * 25.4, 11.2, 2.8e9, GYPSUM_PINK, NORTH_AMERICA, "type X"),
    ('5/8" (15.9 mm) type C', 0.625 * 25.4, 12.2, 2.8e9, GYPSUM_PINK, NORTH_AMERICA, "type C"),
    ('5/8" (15.9 mm) moisture-resistant type X', 0.625 * 25.4, 12.0, 2.8e9, GYPSUM_GREEN, NORTH_AMERICA,
     "moisture-resistant type X"),
    ('5/8" (15.9 mm) abuse-resistant type X', 0.625 * 25.4, 13.4, 3.2e9, GYPSUM_BLUE, NORTH_AMERICA,
     "abuse-resistant type X"),
    ('1" (25.4 mm) shaftliner type X', 1.0 * 25.4, 19.5, 2.8e9, GYPSUM_PINK, NORTH_AMERICA, "shaftliner"),
    # Australia and New Zealand, AS/NZS 2588.
    ("10 mm standard", 10, 6.5, GYPSUM_E, WHITE, OCEANIA, "standard"),
    ("13 mm standard", 13, 8.5, GYPSUM_E, WHITE, OCEANIA, "standard"),
    ("16 mm standard", 16, 10.8, GYPSUM_E, WHITE, OCEANIA, "standard"),
    ("13 mm fire-resistant", 13, 10.5, 2.8e9, GYPSUM_PINK, OCEANIA, "fire-resistant"),
    ("16 mm fire-resistant", 16, 12.9, 2.8e9, GYPSUM_PINK, OCEANIA, "fire-resistant"),
    ("13 mm wet-area", 13, 9.0, GYPSUM_E, GYPSUM_GREEN, OCEANIA, "wet-area"),
    ("10 mm sound-insulating (dense core)", 10, 8.4, 2.8e9, GYPSUM_BLUE, OCEANIA, "sound-insulating"),
    ("13 mm sound-insulating (dense core)", 13, 10.9, 2.8e9, GYPSUM_BLUE, OCEANIA, "sound-insulating"),
    ("13 mm impact-resistant", 13, 12.0, 3.5e9, GYPSUM_BLUE, OCEANIA, "impact-resistant"),
]


def gypsum_materials():
    rows = []
    for label, t_mm, mass, modulus, colour, regions, kind in GYPSUM_BOARDS:
        t = t_mm / 1000
        rho = round(mass / t)
        rows.append(("Gypsum board " + label, "Gypsum", regions, rho, modulus, GYPSUM_ETA, t, GYPSUM_NU, colour, 1,
                     GYPSUM_NOTE % kind + " (%.1f kg/m2)" % mass))
    note = ("density: typical of gypsum fibreboard (1150-1200 kg/m3); modulus: typical published value "
            "(3.5-4.5 GPa); loss factor: typical value for board fixed to a frame")
    for t_mm in (10, 12.5, 15, 18):
        rows.append(("Gypsum fibreboard %s mm" % mm(t_mm), "Gypsum", EUROPE + ("MiddleEast", "Korea"), 1150, 3.8e9,
                     0.02, t_mm / 1000, 0.3, WHITE, 1, note))
    note = ("density: typical of gypsum plaster (ISO 10456 table, 1000-1300 kg/m3); modulus and loss factor: "
            "typical published values for set gypsum")
    for t_mm in (10, 13, 15):
        rows.append(("Gypsum plaster %s mm" % mm(t_mm), "Gypsum", ALL, 1100, 3.0e9, 0.01, t_mm / 1000, 0.3, WHITE, 1,
                     note))
    note = ("density: typical of solid gypsum blocks (EN 12859, about 1000 kg/m3); modulus and loss factor: "
            "typical published values for set gypsum")
    for t_mm in (70, 80, 100):
        rows.append(("Solid gypsum block %s mm" % mm(t_mm), "Gypsum", SOUTHERN_EUROPE + ("Germany", "MiddleEast"),
                     1000, 4.0e9, 0.01, t_mm / 1000, 0.25, WHITE, 6, note))
    return rows


def wood_materials():
    rows = []
    plywood = ("density: ISO 10456 table (plywood 500 kg/m3); modulus: typical mean of face and cross "
               "directions; loss factor: typical published value for wood-based panels")
    for t_mm in (6, 9, 12, 15, 18, 21, 25):
        rows.append(("Plywood %s mm softwood" % mm(t_mm), "Wood", METRIC, 500, 7.0e9, 0.015, t_mm / 1000, 0.3,
                     LIGHT_WOOD, 4, plywood))
    birch = ("density: typical of birch plywood (650-700 kg/m3); modulus: typical mean of face and cross "
             "directions; loss factor: typical published value for wood-based panels")
    for t_mm in (12, 15, 18, 24):
        rows.append(("Plywood %s mm birch" % mm(t_mm), "Wood", EUROPE + EAST_ASIA, 680, 9.0e9, 0.015, t_mm / 1000,
                     0.3, LIGHT_WOOD, 4, birch))
    for label, inches in (('1/4" (6.4 mm)', 0.25), ('3/8" (9.5 mm)', 0.375), ('15/32" (11.9 mm)', 15 / 32),
                          ('1/2" (12.7 mm)', 0.5), ('19/32" (15.1 mm)', 19 / 32), ('5/8" (15.9 mm)', 0.625),
                          ('23/32" (18.3 mm)', 23 / 32), ('3/4" (19.1 mm)', 0.75)):
        rows.append(("Plywood %s softwood" % label, "Wood", NORTH_AMERICA, 500, 7.0e9, 0.015, inches * INCH, 0.3,
                     LIGHT_WOOD, 4, plywood))
    osb = ("density: ISO 10456 table (OSB 650 kg/m3, 600-650 typical); modulus: mean of the EN 300 bending "
           "values along and across; loss factor: typical published value for wood-based panels")
    for t_mm in (9, 12, 15, 18, 22, 25):
        rows.append(("Oriented strand board %s mm" % mm(t_mm), "Wood", METRIC, 620, 4.5e9, 0.015, t_mm / 1000, 0.3,
                     WOOD, 5, osb))
    for label, inches in (('7/16" (11.1 mm)', 7 / 16), ('15/32" (11.9 mm)', 15 / 32), ('19/32" (15.1 mm)', 19 / 32),
                          ('23/32" (18.3 mm)', 23 / 32)):
        rows.append(("Oriented strand board %s" % label, "Wood", NORTH_AMERICA, 620, 4.5e9, 0.015, inches * INCH,
                     0.3, WOOD, 5, osb))
    particle = ("density: ISO 10456 table (particleboard 600-700 kg/m3); modulus: typical EN 312 bending "
                "value; loss factor: typical published value for particleboard")
    for t_mm in (12, 16, 18, 22, 25, 38):
        label = "Particleboard %s mm" % mm(t_mm) + (" flooring" if t_mm in (22, 38) else "")
        rows.append((label, "Wood", METRIC, 650 if t_mm < 22 else 680, 3.5e9, 0.02, t_mm / 1000, 0.3, WOOD, 5,
                     particle))
    rows.append(('Particleboard 3/4" (19.1 mm) underlayment', "Wood", NORTH_AMERICA, 680, 3.5e9, 0.02, 0.75 * INCH,
                 0.3, WOOD, 5, particle))
    mdf = ("density: typical of MDF (700-800 kg/m3); modulus: typical EN 622-5 bending value; loss factor: "
           "typical published value for fibreboard")
    for t_mm in (6, 9, 12, 16, 18, 25):
        rows.append(("Medium-density fibreboard %s mm" % mm(t_mm), "Wood", ALL, 750, 3.5e9, 0.02, t_mm / 1000, 0.3,
                     WOOD, 1, mdf))
    hardboard = ("density: typical of hardboard (900-1000 kg/m3); modulus and loss factor: typical published "
                 "values for fibreboard")
    rows.append(("Hardboard 3.2 mm", "Wood", ALL, 950, 4.5e9, 0.02, 0.0032, 0.3, WOOD, 1, hardboard))
    rows.append(("Hardboard 6 mm", "Wood", ALL, 950, 4.5e9, 0.02, 0.006, 0.3, WOOD, 1, hardboard))
    softwood = ("density: ISO 10456 table (softwood 500 kg/m3, 450-500 typical); modulus: EN 338 mean along "
                "the grain reduced for board joints; loss factor: typical published value for timber")
    for t_mm in (19, 22, 28):
        rows.append(("Softwood boarding %s mm" % mm(t_mm), "Wood", ALL, 450, 9.0e9, 0.015, t_mm / 1000, 0.3,
                     LIGHT_WOOD, 4, softwood))
    hardwood = ("density: ISO 10456 table (hardwood 700 kg/m3); modulus: typical mean along the grain reduced "
                "for board joints; loss factor: typical published value for timber")
    for t_mm in (15, 22):
        rows.append(("Hardwood boarding %s mm" % mm(t_mm), "Wood", ALL, 700, 12.0e9, 0.015, t_mm / 1000, 0.3, WOOD,
                     4, hardwood))
    clt = ("density: typical of cross-laminated timber (450-500 kg/m3); modulus: effective isotropic value "
           "of the crossed layers; loss factor: typical published value for CLT panels")
    for t_mm in (60, 80, 100, 120, 140, 160, 200):
        rows.append(("Cross-laminated timber %s mm" % mm(t_mm), "Wood", TIMBER_FRAME, 470, 7.0e9, 0.02, t_mm / 1000,
                     0.3, LIGHT_WOOD, 4, clt))
    lvl = ("density: typical of laminated veneer lumber (480-510 kg/m3); modulus: typical mean of the "
           "directions of an LVL panel; loss factor: typical published value for timber")
    for t_mm in (39, 51):
        rows.append(("Laminated veneer lumber panel %s mm" % mm(t_mm), "Wood", EUROPE + NORTH_AMERICA + OCEANIA,
                     500, 8.0e9, 0.015, t_mm / 1000, 0.3, LIGHT_WOOD, 4, lvl))
    return rows


def board_materials():
    rows = []
    cbpb = ("density: typical of cement-bonded particleboard (1250-1350 kg/m3); modulus: typical EN 634 "
            "bending value; loss factor: typical published value")
    for t_mm in (10, 12, 16, 18, 22):
        rows.append(("Cement-bonded particleboard %s mm" % mm(t_mm), "FibreCement", EUROPE + EAST_ASIA + OCEANIA,
                     1300, 4.5e9, 0.015, t_mm / 1000, 0.3, CEMENT, 5, cbpb))
    fibre = ("density: typical of pressed fibre-cement sheet (1300-1600 kg/m3); modulus: typical published "
             "value (7-12 GPa); loss factor: typical published value")
    for t_mm in (4.5, 6, 9, 12, 15):
        rows.append(("Fibre cement board %s mm" % mm(t_mm), "FibreCement", METRIC, 1450, 9.0e9, 0.01, t_mm / 1000,
                     0.25, CEMENT, 1, fibre))
    for label, inches in (('1/4" (6.4 mm)', 0.25), ('5/16" (7.9 mm)', 5 / 16), ('1/2" (12.7 mm)', 0.5)):
        rows.append(("Fibre cement board %s" % label, "FibreCement", NORTH_AMERICA, 1450, 9.0e9, 0.01,
                     inches * INCH, 0.25, CEMENT, 1, fibre))
    backer = ("density: typical of glass-mesh cement backer board (1150-1250 kg/m3); modulus and loss "
              "factor: typical published values")
    rows.append(("Cement board 12.5 mm, glass-mesh faced", "FibreCement", METRIC, 1200, 4.0e9, 0.015, 0.0125, 0.25,
                 CEMENT, 1, backer))
    rows.append(('Cement board 1/2" (12.7 mm), glass-mesh faced', "FibreCement", NORTH_AMERICA, 1200, 4.0e9, 0.015,
                 0.5 * INCH, 0.25, CEMENT, 1, backer))
    calsil = ("density: typical of calcium silicate board (850-1000 kg/m3); modulus and loss factor: typical "
              "published values")
    for t_mm in (9, 12):
        rows.append(("Calcium silicate board %s mm" % mm(t_mm), "FibreCement",
                     EAST_ASIA + ("India", "MiddleEast", "Australia"), 950, 4.0e9, 0.015, t_mm / 1000, 0.25, WHITE, 1,
                     calsil))
    mgo = ("density: typical of magnesium oxide board (1000-1200 kg/m3); modulus and loss factor: typical "
           "published values")
    for t_mm in (9, 12):
        rows.append(("Magnesium oxide board %s mm" % mm(t_mm), "FibreCement", EAST_ASIA + ("India", "Chile"), 1100,
                     4.0e9, 0.015, t_mm / 1000, 0.25, WHITE, 1, mgo))
    return rows


# Concrete: ISO 10456 density 2300 kg/m3; modulus and loss factor inside the published ranges (25-40 GPa;
# total loss factor of a wall or slab in a laboratory 0.005-0.02), at the values that bring the walls and
# the bare slabs of the calibration table closest to their published ratings together.
CONCRETE_E, CONCRETE_ETA = 25e9, 0.015


def masonry_materials():
    rows = []
    concrete = ("density: ISO 10456 table (normal-weight concrete 2300 kg/m3); modulus: typical value (25-40 "
                "GPa); loss factor: typical total loss factor of a concrete wall or slab in a laboratory")
    for t_mm in (100, 120, 140, 150, 160, 180, 200, 220, 250, 300):
        rows.append(("Dense concrete %s mm" % mm(t_mm), "Masonry", ALL, 2300, CONCRETE_E, CONCRETE_ETA,
                     t_mm / 1000, 0.2, CONCRETE, 6, concrete))
    for label, inches in (('4" (102 mm)', 4), ('6" (152 mm)', 6), ('8" (203 mm)', 8)):
        rows.append(("Dense concrete %s" % label, "Masonry", NORTH_AMERICA, 2300, CONCRETE_E, CONCRETE_ETA,
                     inches * INCH, 0.2, CONCRETE, 6, concrete))
    light = ("density: ISO 10456 table (lightweight aggregate concrete 1600-1800 kg/m3); modulus and loss "
             "factor: typical published values")
    for t_mm in (100, 150, 200):
        rows.append(("Lightweight aggregate concrete %s mm" % mm(t_mm), "Masonry", ALL, 1700, 15e9, 0.01,
                     t_mm / 1000, 0.2, CONCRETE, 6, light))
    aac = ("density: ISO 10456 table for the density class; modulus: typical published value for aerated "
           "concrete of that density; loss factor: typical published value")
    for density, modulus in ((400, 1.4e9), (500, 2.0e9), (600, 2.5e9)):
        for t_mm in (75, 100, 150, 200, 250):
            if density == 400 and t_mm < 100:
                continue
            rows.append(("Aerated concrete block %s mm, %d kg/m3" % (mm(t_mm), density), "Masonry", METRIC, density,
                         modulus, 0.01, t_mm / 1000, 0.2, AERATED, 7, aac))
    block = ("density: typical of solid dense aggregate concrete block (1900-2100 kg/m3); modulus and loss "
             "factor: typical published values for concrete masonry")
    for t_mm in (100, 140, 190, 215):
        rows.append(("Dense aggregate concrete block %s mm, solid" % mm(t_mm), "Masonry",
                     EUROPE + OCEANIA + ("MiddleEast", "India", "Chile", "HongKong"), 2000, 20e9, 0.01, t_mm / 1000,
                     0.2, BLOCK, 6, block))
    lwblock = ("density: typical of lightweight aggregate concrete block (1200-1500 kg/m3); modulus and loss "
               "factor: typical published values for concrete masonry")
    for t_mm in (100, 140, 190, 215):
        rows.append(("Lightweight aggregate concrete block %s mm, solid" % mm(t_mm), "Masonry",
                     EUROPE + OCEANIA + ("MiddleEast",), 1400, 8e9, 0.01, t_mm / 1000, 0.2, BLOCK, 6, lwblock))
    hollow = ("density: mass per area of a hollow unit divided by its width (equivalent solid density); "
              "modulus: reduced for the cores; loss factor: typical published value for concrete masonry")
    cmu_regions = NORTH_AMERICA + OCEANIA + ("MiddleEast", "Chile", "India", "Korea")
    for label, t, rho in (("140 mm (6 in nominal)", 0.140, 1250), ("190 mm (8 in nominal)", 0.190, 1150),
                          ("290 mm (12 in nominal)", 0.290, 1050)):
        rows.append(("Hollow dense concrete block %s, unfilled" % label, "Masonry", cmu_regions, rho, 12e9, 0.01, t,
                     0.2, BLOCK, 6, hollow))
    rows.append(("Hollow dense concrete block 190 mm (8 in nominal), fully grouted", "Masonry", cmu_regions, 2150,
                 20e9, 0.01, 0.19, 0.2, BLOCK, 6,
                 "density: mass per area of a grouted unit divided by its width; modulus and loss factor: typical "
                 "published values for concrete masonry"))
    rows.append(("Hollow lightweight concrete block 190 mm (8 in nominal), unfilled", "Masonry", cmu_regions, 800,
                 6e9, 0.01, 0.19, 0.2, BLOCK, 6, hollow))
    brick = ("density: ISO 10456 table (solid fired clay 1800-2000 kg/m3) with mortar joints; modulus and "
             "loss factor: typical published values for brickwork")
    for label, t, regions in (("102.5 mm solid", 0.1025, ("UK", "HongKong", "India")),
                              ("115 mm solid", 0.115, GERMAN_SPEAKING + ("France", "Italy", "Spain", "Sweden")),
                              ("110 mm solid", 0.110, OCEANIA), ("90 mm solid (modular)", 0.090, NORTH_AMERICA),
                              ("215 mm solid (one brick)", 0.215, ("UK", "HongKong", "India")),
                              ("230 mm solid", 0.230, ("India", "MiddleEast")),
                              ("240 mm solid", 0.240, ("China", "Germany", "Poland", "Hungary"))):
        rows.append(("Clay brick %s" % label, "Masonry", regions, 1900, 16e9, 0.01, t, 0.2, BRICK, 6, brick))
    perforated = ("density: mass per area of perforated clay units with mortar divided by the width; modulus "
                  "and loss factor: typical published values for perforated brickwork")
    for t_mm in (175, 240, 300):
        rows.append(("Perforated clay block %s mm" % mm(t_mm), "Masonry", GERMAN_SPEAKING + SOUTHERN_EUROPE, 900,
                     5e9, 0.015, t_mm / 1000, 0.2, BRICK, 6, perforated))
    hollow_clay = ("density: mass per area of hollow clay units with mortar divided by the width; modulus and "
                   "loss factor: typical published values for hollow clay masonry")
    for t_mm in (50, 80, 100):
        rows.append(("Hollow clay brick %s mm" % mm(t_mm), "Masonry", SOUTHERN_EUROPE + ("Chile", "MiddleEast"), 800,
                     5e9, 0.015, t_mm / 1000, 0.2, BRICK, 6, hollow_clay))
    calsil = ("density: ISO 10456 table (calcium silicate masonry 1800-2000 kg/m3); modulus and loss factor: "
              "typical published values")
    for t_mm in (100, 115, 150, 175, 214, 240):
        rows.append(("Calcium silicate masonry %s mm" % mm(t_mm), "Masonry", HEAVY_MASONRY_EUROPE, 1800, 14e9, 0.01,
                     t_mm / 1000, 0.2, WHITE, 6, calsil))
    screed = ("density: ISO 10456 table (cement screed 2000 kg/m3); modulus and loss factor: typical published "
              "values for screeds")
    for t_mm in (30, 40, 50, 65, 75):
        rows.append(("Sand-cement screed %s mm" % mm(t_mm), "Masonry", ALL, 2000, 20e9, 0.01, t_mm / 1000, 0.2,
                     SCREED, 7, screed))
    anhydrite = ("density: typical of calcium sulfate screed (2000-2200 kg/m3); modulus and loss factor: "
                 "typical published values for screeds")
    for t_mm in (35, 40, 50):
        rows.append(("Calcium sulfate screed %s mm" % mm(t_mm), "Masonry", EUROPE, 2100, 20e9, 0.01, t_mm / 1000, 0.2,
                     SCREED, 7, anhydrite))
    render = ("density: ISO 10456 table (cement-lime render 1600-1800 kg/m3); modulus and loss factor: "
              "typical published values")
    for t_mm in (10, 15, 20):
        rows.append(("Cement-lime render %s mm" % mm(t_mm), "Masonry", ALL, 1800, 10e9, 0.01, t_mm / 1000, 0.2, SCREED,
                     7, render))
    hollowcore = ("density: mass per area of a hollow-core plank divided by its depth (equivalent solid "
                  "density); modulus reduced for the voids; loss factor: typical value of a concrete slab")
    for t_mm, rho in ((150, 1560), (200, 1450), (265, 1400)):
        rows.append(("Hollow-core concrete plank %s mm" % mm(t_mm), "Masonry", EUROPE + NORTH_AMERICA + OCEANIA +
                     ("MiddleEast",), rho, 25e9, 0.008, t_mm / 1000, 0.2, CONCRETE, 6, hollowcore))
    stone = ("density: ISO 10456 table for the stone; modulus and loss factor: typical published values")
    rows.append(("Granite slab 30 mm", "Masonry", ALL, 2700, 50e9, 0.005, 0.03, 0.25, CONCRETE, 6, stone))
    rows.append(("Marble slab 20 mm", "Masonry", ALL, 2700, 50e9, 0.005, 0.02, 0.25, WHITE, 6, stone))
    return rows


def metal_and_plastic_materials():
    rows = []
    steel = ("density and modulus: handbook values for structural steel; loss factor: typical value of a "
             "fixed sheet")
    for t_mm in (0.5, 0.6, 0.7, 0.8, 1, 1.2, 1.5, 2, 3, 5, 6):
        category = "ProfiledMetal" if t_mm <= 1.2 else "Other"
        name = ("Steel sheet %s mm" if t_mm < 3 else "Steel plate %s mm") % mm(t_mm)
        rows.append((name, category, ALL, 7850, 210e9, 0.001, t_mm / 1000, 0.3, STEEL, 1, steel))
    for t_mm in (1, 1.5):
        rows.append(("Stainless steel sheet %s mm" % mm(t_mm), "Other", ALL, 7900, 195e9, 0.001, t_mm / 1000, 0.3,
                     STEEL, 1, steel.replace("structural steel", "stainless steel")))
    aluminium = ("density and modulus: handbook values for aluminium alloy; loss factor: typical value of a "
                 "fixed sheet")
    for t_mm in (0.7, 1, 1.5, 2, 3, 4):
        rows.append(("Aluminium sheet %s mm" % mm(t_mm), "Other", ALL, 2700, 70e9, 0.001, t_mm / 1000, 0.33,
                     ALUMINIUM, 1, aluminium))
    zinc = ("density and modulus: handbook values for titanium zinc; loss factor: typical value of a fixed "
            "sheet")
    rows.append(("Zinc sheet 0.7 mm", "Other", EUROPE, 7150, 95e9, 0.002, 0.0007, 0.27, ALUMINIUM, 1, zinc))
    copper = "density and modulus: handbook values for copper; loss factor: typical value of a fixed sheet"
    rows.append(("Copper sheet 0.7 mm", "Other", ALL, 8900, 120e9, 0.002, 0.0007, 0.34, 0x3070C0, 1, copper))
    lead = ("density and modulus: handbook values for rolled lead; loss factor: typical published value "
            "(lead is highly damped)")
    for code, t_mm in ((3, 1.32), (4, 1.8), (5, 2.24), (6, 2.65), (7, 3.15)):
        rows.append(("Lead sheet %s mm (code %d)" % (mm(t_mm), code), "Other", ALL,
                     11340, 16e9, 0.015, t_mm / 1000, 0.44, LEAD, 1, lead))
    pc = "density and modulus: handbook values for polycarbonate; loss factor: typical published value"
    for t_mm in (3, 4, 6, 8, 10, 12):
        rows.append(("Polycarbonate sheet %s mm" % mm(t_mm), "Other", ALL, 1200, 2.4e9, 0.01, t_mm / 1000, 0.37,
                     PLASTIC, 1, pc))
    acrylic = "density and modulus: handbook values for acrylic (PMMA); loss factor: typical published value"
    for t_mm in (3, 5, 6, 8, 10, 12, 15, 20):
        rows.append(("Acrylic sheet %s mm" % mm(t_mm), "Other", ALL, 1190, 3.2e9, 0.02, t_mm / 1000, 0.35, PLASTIC, 1,
                     acrylic))
    pvc = "density and modulus: handbook values for rigid PVC; loss factor: typical published value"
    for t_mm in (3, 5):
        rows.append(("Rigid PVC sheet %s mm" % mm(t_mm), "Other", ALL, 1400, 3.0e9, 0.02, t_mm / 1000, 0.38, PLASTIC,
                     1, pvc))
    mlv = ("density: mass per area of the product divided by its thickness; modulus: low value of a limp "
           "filled polymer sheet; loss factor: typical published value")
    for mass, t_mm in ((5, 2.5), (7.5, 3.8), (10, 5)):
        rows.append(("Mass-loaded vinyl %s mm, %s kg/m2" % (mm(t_mm), mm(mass)), "Other", ALL,
                     round(mass / (t_mm / 1000)), 0.05e9, 0.1, t_mm / 1000, 0.45, 0x404040, 1, mlv))
    bitumen = ("density: mass per area of the product divided by its thickness; modulus and loss factor: "
               "typical published values for bituminous damping sheet")
    rows.append(("Bituminous damping sheet 4 mm", "Other", ALL, 1700, 0.5e9, 0.2, 0.004, 0.4, 0x303030, 1, bitumen))
    return rows


# =====================================================================================================
# Profiles: (name, type, rib pitch L, rib height H, rib width W, valley width V, regions, note)
# =====================================================================================================

PROFILE_NOTE = "geometry of a common generic %s profile: rib %s mm high every %s mm"


def profile_row(kind, H_mm, L_mm, W_mm, V_mm, regions, use):
    name = "%s %s/%s%s" % ({"Trapezoidal": "Trapezoidal", "Corrugated": "Corrugated",
                            "CompositeSteelFloor": "Composite deck"}[kind], mm(H_mm), mm(L_mm), use)
    note = PROFILE_NOTE % ({"Trapezoidal": "trapezoidal", "Corrugated": "sinusoidal",
                            "CompositeSteelFloor": "composite floor deck"}[kind], mm(H_mm), mm(L_mm))
    return (name, kind, L_mm / 1000, H_mm / 1000, W_mm / 1000, V_mm / 1000, regions, note)


PROFILES = [
    profile_row("Trapezoidal", 18, 76, 35, 25, ALL, " liner"),
    profile_row("Trapezoidal", 20, 137.5, 60, 40, EUROPE, " wall cladding"),
    profile_row("Trapezoidal", 29, 190, 90, 60, OCEANIA + ("Chile",), " roofing"),
    profile_row("Trapezoidal", 32, 200, 100, 70, UK_AND_IRELAND + ("MiddleEast", "India"), " roofing"),
    profile_row("Trapezoidal", 32, 250, 140, 80, UK_AND_IRELAND + ("MiddleEast",), " roofing"),
    profile_row("Trapezoidal", 35, 207, 115, 60, EUROPE, ""),
    profile_row("Trapezoidal", 38, 152, 60, 60, NORTH_AMERICA, " roof deck (1.5 in)"),
    profile_row("Trapezoidal", 40, 183, 80, 70, EUROPE + ("MiddleEast",), ""),
    profile_row("Trapezoidal", 41, 305, 180, 90, OCEANIA, " roofing"),
    profile_row("Trapezoidal", 45, 150, 40, 60, EUROPE + EAST_ASIA, ""),
    profile_row("Trapezoidal", 45, 333, 180, 120, EUROPE + ("Korea",), ""),
    profile_row("Trapezoidal", 60, 250, 140, 70, ALL, " roof deck"),
    profile_row("Trapezoidal", 76, 305, 130, 120, NORTH_AMERICA, " roof deck (3 in)"),
    profile_row("Trapezoidal", 100, 275, 110, 120, EUROPE, " structural deck"),
    profile_row("Trapezoidal", 135, 310, 120, 130, EUROPE, " structural deck"),
    profile_row("Trapezoidal", 153, 280, 100, 120, EUROPE + ("MiddleEast",), " structural deck"),
    profile_row("Corrugated", 13, 68, 0, 0, NORTH_AMERICA, " (2.67 in pitch)"),
    profile_row("Corrugated", 16, 76, 0, 0, OCEANIA + ("Chile",), ""),
    profile_row("Corrugated", 18, 76, 0, 0, ALL, ""),
    profile_row("Corrugated", 27, 100, 0, 0, EUROPE + EAST_ASIA + ("India", "MiddleEast"), ""),
    profile_row("Corrugated", 19, 177, 0, 0, ALL, " (fibre-cement sheet)"),
    profile_row("CompositeSteelFloor", 51, 305, 150, 115, NORTH_AMERICA, " (2 in)"),
    profile_row("CompositeSteelFloor", 76, 305, 130, 120, NORTH_AMERICA, " (3 in)"),
    profile_row("CompositeSteelFloor", 55, 300, 170, 110, OCEANIA + EAST_ASIA, ""),
    profile_row("CompositeSteelFloor", 60, 300, 170, 110, EUROPE + ("MiddleEast", "India"), ""),
    profile_row("CompositeSteelFloor", 80, 300, 150, 130, EUROPE, ""),
]


def profile_record(parent, name, kind, L, H, W, V, regions, note):
    record = ET.SubElement(parent, "Profile")
    add(record, "Name", name)
    add(record, "Type", kind)
    add(record, "SecuritySetting", str(PROTECTED))
    add(record, "Category", "Empty")
    add(record, "Manufacturer", MAKER)
    add(record, "Notes", check_note(name, note))
    region_block(record, regions)
    p = ET.SubElement(record, "Profile")
    add(p, "Name", name)
    add(p, "RibL", real(L))
    add(p, "RibH", real(H))
    add(p, "RibW", real(W))
    add(p, "RibV", real(V))


def profile_of(name):
    for entry in PROFILES:
        if entry[0] == name:
            return dict(Name=name, RibL=entry[2], RibH=entry[3], RibW=entry[4], RibV=entry[5])
    raise KeyError(name)


def profiled_materials(root):
    steel_note = ("sheet: handbook values for steel, loss factor typical of a fixed sheet; profile: %s")

    def steel(t):
        return sheet(7850, 210e9, 0.001, t, 0.3, STEEL, 1)

    for kind, t, profile, regions in (
            ("Trapezoidal", 0.0005, "Trapezoidal 18/76 liner", ALL),
            ("Trapezoidal", 0.0007, "Trapezoidal 35/207", EUROPE),
            ("Trapezoidal", 0.0007, "Trapezoidal 32/200 roofing", UK_AND_IRELAND + ("MiddleEast", "India")),
            ("Trapezoidal", 0.00048, "Trapezoidal 29/190 roofing", OCEANIA + ("Chile",)),
            ("Trapezoidal", 0.00075, "Trapezoidal 38/152 roof deck (1.5 in)", NORTH_AMERICA),
            ("Trapezoidal", 0.00088, "Trapezoidal 60/250 roof deck", ALL),
            ("Trapezoidal", 0.001, "Trapezoidal 100/275 structural deck", EUROPE),
            ("Corrugated", 0.00042, "Corrugated 16/76", OCEANIA + ("Chile",)),
            ("Corrugated", 0.0005, "Corrugated 18/76", ALL),
            ("Corrugated", 0.0006, "Corrugated 13/68 (2.67 in pitch)", NORTH_AMERICA),
            ("Corrugated", 0.0007, "Corrugated 27/100", EUROPE + EAST_ASIA + ("India", "MiddleEast"))):
        label = "%s steel sheet %s mm, %s" % (kind, mm(t * 1000), profile.split(" ", 1)[1])
        plate("Material", root, label, kind, "ProfiledMetal", regions, steel_note % profile, steel(t),
              profile=profile_of(profile))
    deck_note = ("concrete: ISO 10456 density, typical dynamic modulus and loss factor; profile: %s; the "
                 "thickness is the overall slab depth")
    for t, profile, regions in ((0.13, "Composite deck 60/300", EUROPE + ("MiddleEast", "India")),
                                (0.15, "Composite deck 80/300", EUROPE),
                                (0.125, "Composite deck 55/300", OCEANIA + EAST_ASIA),
                                (0.14, "Composite deck 51/305 (2 in)", NORTH_AMERICA),
                                (0.165, "Composite deck 76/305 (3 in)", NORTH_AMERICA)):
        plate("Material", root, "Composite steel deck floor %s mm, %s" % (mm(t * 1000), profile.split(" ", 2)[2]),
              "CompositeSteelFloor", "Masonry", regions, deck_note % profile,
              sheet(2300, CONCRETE_E, CONCRETE_ETA, t, 0.2, CONCRETE, 6), profile=profile_of(profile))
    sandwich_note = ("skins: handbook values for steel; core: typical published density and modulus of %s "
                     "foam for sandwich panels")
    for t_mm, core_name, rho, E, regions in ((40, "polyurethane", 40, 5e6, ALL), (60, "polyurethane", 40, 5e6, ALL),
                                             (80, "polyurethane", 40, 5e6, ALL),
                                             (100, "polyisocyanurate", 35, 4e6, ALL),
                                             (120, "polyisocyanurate", 35, 4e6, EUROPE + NORTH_AMERICA)):
        core = dict(Name="%s foam %d mm" % (core_name.capitalize(), t_mm - 1), Density=rho, YoungsModulus=E,
                    Damping=0.05, Plateau=0, Thickness=(t_mm - 1) / 1000, PoissonsRatio=0.3, Colour=CORE, Texture=7)
        plate("Material", root, "Steel sandwich panel %d mm, %s core" % (t_mm, core_name), "ElasticCore",
              "InsulatedPanel", regions, sandwich_note % core_name, steel(0.0005), core=core, side_b=steel(0.0005))
    for t_mm in (80, 100, 150):
        core = dict(Name="Mineral wool lamella %d mm" % (t_mm - 1), Density=110, YoungsModulus=1.5e6, Damping=0.1,
                    Plateau=0, Thickness=(t_mm - 1) / 1000, PoissonsRatio=0.1, Colour=CORE, Texture=7)
        plate("Material", root, "Steel sandwich panel %d mm, mineral wool core" % t_mm, "ElasticCore",
              "InsulatedPanel", EUROPE + ("MiddleEast", "Australia", "China", "Korea"),
              "skins: handbook values for steel; core: typical published density and modulus of mineral wool "
              "lamella for sandwich panels", steel(0.0006), core=core, side_b=steel(0.0005))
    gypsum = sheet(690, GYPSUM_E, GYPSUM_ETA, 0.0125, GYPSUM_NU, WHITE, 1)
    glue = dict(Name="Visco-elastic damping compound", Density=1000, YoungsModulus=2e6, Damping=0.5, Plateau=0,
                Thickness=0.0008, PoissonsRatio=0.45, Colour=CORE, Texture=7)
    plate("Material", root, "Laminated gypsum board 2 x 12.5 mm, visco-elastic interlayer", "ElasticCore", "Gypsum",
          METRIC_BOARDS, "boards: as the 12.5 mm standard board; interlayer: typical published shear modulus and "
          "loss factor of a constrained-layer damping compound", gypsum, core=glue, side_b=gypsum)
    board_na = sheet(655, GYPSUM_E, GYPSUM_ETA, 0.0127, GYPSUM_NU, WHITE, 1)
    plate("Material", root, 'Laminated gypsum board 2 x 1/2" (12.7 mm), visco-elastic interlayer', "ElasticCore",
          "Gypsum", NORTH_AMERICA, "boards: as the 1/2\" regular board; interlayer: typical published shear "
          "modulus and loss factor of a constrained-layer damping compound", board_na, core=glue, side_b=board_na)


def write_materials(root):
    rows = gypsum_materials() + wood_materials() + board_materials() + masonry_materials() + \
        metal_and_plastic_materials()
    names = [row[0] for row in rows]
    if len(names) != len(set(names)):
        raise ValueError("duplicate material names")
    for name, category, regions, rho, E, eta, t, nu, colour, texture, note in rows:
        plate("Material", root, name, "Isotropic", category, regions, note, sheet(rho, E, eta, t, nu, colour, texture))
    profiled_materials(root)


# =====================================================================================================
# Glazing
# =====================================================================================================

# EN 572-1: density 2500 kg/m3, modulus 70 GPa, Poisson 0.2 to 0.22. The loss factor is that of a pane in
# its glazing beads, inside the published range, at the value that brings single panes and insulating
# units closest to the typical ratings of EN 12758.
GLASS_E, GLASS_RHO, GLASS_ETA, GLASS_NU = 70e9, 2500, 0.005, 0.22
GLASS_NOTE = ("density, modulus and Poisson's ratio: EN 572-1; loss factor: typical value for a %s pane in "
              "its glazing beads")
# Interlayers couple the panes in shear: the core modulus is 2(1 + nu) times the shear modulus of the
# interlayer at 20 C in the audio range.
PVB = dict(Name="PVB interlayer", Density=1070, YoungsModulus=10e6, Damping=0.15, Plateau=0, PoissonsRatio=0.45,
           Colour=CORE, Texture=7)
ACOUSTIC_PVB = dict(PVB, Name="Acoustic PVB interlayer", YoungsModulus=3e6, Damping=1.0)
IONOPLAST = dict(PVB, Name="Ionoplast interlayer", Density=950, YoungsModulus=300e6, Damping=0.05)
INTERLAYER_NOTE = {
    "PVB": "interlayer: modulus from the typical shear modulus of PVB at 20 C in the audio range (about 3 "
           "MPa), typical loss factor",
    "acoustic PVB": "interlayer: modulus from the typical shear modulus of acoustic PVB at 20 C in the audio "
                    "range (about 1 MPa), loss factor near 1",
    "ionoplast": "interlayer: typical published modulus and loss factor of a stiff ionoplast interlayer",
}


def glass(t):
    return sheet(GLASS_RHO, GLASS_E, GLASS_ETA, t, GLASS_NU, GLASS, 1)


def write_glazing(root):
    for t_mm in (3, 4, 5, 6, 8, 10, 12, 15, 19):
        plate("Glazing", root, "Float glass %d mm" % t_mm, "Isotropic", "Empty", METRIC, GLASS_NOTE % "float",
              glass(t_mm / 1000))
    for t_mm in (4, 5, 6, 8, 10, 12):
        plate("Glazing", root, "Toughened glass %d mm" % t_mm, "Isotropic", "Empty", ALL,
              GLASS_NOTE % "toughened (tempering leaves the elastic constants as float)", glass(t_mm / 1000))
    for label, t in (('1/8" (3 mm)', 0.003), ('3/16" (5 mm)', 0.0048), ('1/4" (6 mm)', 0.0057),
                     ('3/8" (10 mm)', 0.0095), ('1/2" (12 mm)', 0.012)):
        plate("Glazing", root, "Float glass %s" % label, "Isotropic", "Empty", NORTH_AMERICA, GLASS_NOTE % "float",
              glass(t))
    plate("Glazing", root, "Wired glass 6 mm", "Isotropic", "Empty", ALL,
          GLASS_NOTE % "wired (the wire mesh is neglected)", glass(0.0068))
    plate("Glazing", root, "Patterned glass 4 mm", "Isotropic", "Empty", ALL, GLASS_NOTE % "patterned",
          glass(0.004))
    laminates = [(3, 0.38, 3, PVB, "PVB", METRIC), (3, 0.76, 3, PVB, "PVB", METRIC), (4, 0.38, 4, PVB, "PVB", METRIC),
                 (4, 0.76, 4, PVB, "PVB", METRIC), (5, 0.38, 5, PVB, "PVB", METRIC), (5, 0.76, 5, PVB, "PVB", METRIC),
                 (6, 0.38, 6, PVB, "PVB", METRIC), (6, 0.76, 6, PVB, "PVB", METRIC), (8, 0.76, 8, PVB, "PVB", METRIC),
                 (10, 0.76, 10, PVB, "PVB", METRIC), (6, 0.76, 4, PVB, "PVB", METRIC),
                 (3, 0.38, 3, ACOUSTIC_PVB, "acoustic PVB", METRIC), (4, 0.38, 4, ACOUSTIC_PVB, "acoustic PVB", ALL),
                 (4, 0.76, 4, ACOUSTIC_PVB, "acoustic PVB", ALL), (5, 0.76, 5, ACOUSTIC_PVB, "acoustic PVB", ALL),
                 (6, 0.76, 6, ACOUSTIC_PVB, "acoustic PVB", ALL), (8, 0.76, 8, ACOUSTIC_PVB, "acoustic PVB", ALL),
                 (6, 1.52, 6, IONOPLAST, "ionoplast", ALL), (8, 1.52, 8, IONOPLAST, "ionoplast", ALL)]
    for a, c, b, interlayer, label, regions in laminates:
        total = a + c + b
        name = "Laminated glass %s mm (%d + %s %s + %d)" % (real(total), a, real(c), label, b)
        note = GLASS_NOTE % "laminated" + "; " + INTERLAYER_NOTE[label]
        plate("Glazing", root, name, "ElasticCore", "Empty", regions, note, glass(a / 1000),
              core=dict(interlayer, Thickness=c / 1000), side_b=glass(b / 1000))
    for label, a, b in (('1/4" (3 + 0.76 PVB + 3)', 0.003, 0.003), ('1/2" (6 + 0.76 PVB + 6)', 0.006, 0.006)):
        plate("Glazing", root, "Laminated glass %s" % label, "ElasticCore", "Empty", NORTH_AMERICA,
              GLASS_NOTE % "laminated" + "; " + INTERLAYER_NOTE["PVB"], glass(a),
              core=dict(PVB, Thickness=0.00076), side_b=glass(b))


# =====================================================================================================
# Floor coverings, calculated from their properties (no measured spectrum is shipped).
# (name, category, base floor, thickness, density, E, loss factor,
#  underlay: None or (thickness, density, E, loss factor), colour, texture, regions, note)
# For a covering floating on an underlay the underlay's E/thickness is its dynamic stiffness s'.
# A calculated improvement is that of the 120 mm reference slab: it holds on heavy base floors only.
# On a timber or other light floor the same covering gains far less, so none is listed for them.
# =====================================================================================================

def s_prime(stiffness_mn, thickness):
    """Underlay modulus from a dynamic stiffness s' in MN/m3 and the layer thickness."""
    return stiffness_mn * 1e6 * thickness


CERAMIC, STONE_TILE = 0xC0DCC0, 0xB0B0B0
HEAVY = "HeavyWeight"  # the base floor of the reference slab
CALCULATED = "Calculated on the 120 mm reference slab, so for heavy floors only; no measured spectrum. "
SCREED_NOTE = (CALCULATED + "Screed: ISO 10456 density, typical modulus; layer: dynamic stiffness s' = %s MN/m3, "
               "typical of %s (EN 29052-1 values)")


def screed_row(name, t, rho, layer_t, s, layer_rho, layer_label, regions, eta_layer=0.1):
    return (name, "Screed", HEAVY, t, rho, 20e9, 0.01, (layer_t, layer_rho, s_prime(s, layer_t), eta_layer),
            SCREED, 7, regions, SCREED_NOTE % (mm(s), layer_label))


VINYL, LINOLEUM, CORK_COLOUR, RUBBER = 0x80C0C0, 0x6090B0, 0x5080A0, 0x404040

# Underlays of floating timber floors: (label, thickness, density, modulus, loss factor, basis).
PE_FOAM_2 = ("2 mm polyethylene foam", 0.002, 30, 1.2e6, 0.1, "compressive modulus of closed-cell polyethylene foam "
             "in its published range (1-2 MPa)")
PE_FOAM_3 = ("3 mm polyethylene foam", 0.003, 30, 1.2e6, 0.1, PE_FOAM_2[5])
CORK_2 = ("2 mm cork underlay", 0.002, 220, 1.5e6, 0.1, "modulus of agglomerated cork underlay in its published "
          "range")
WOOD_FIBRE_5 = ("5 mm wood fibre underlay", 0.005, 230, 1.5e6, 0.1, "modulus of wood fibre underlay board in its "
                "published range")
RUBBER_2 = ("2 mm rubber underlay", 0.002, 800, 1.2e6, 0.15, "modulus of rubber underlay in its published range")
FELT_3 = ("3 mm felt underlay", 0.003, 200, 1.0e6, 0.15, "modulus of felt underlay in its published range")
LAMINATE = "Board: typical HDF density and modulus"
OAK = "Board: typical oak density and modulus"


def timber_row(label, t, rho, E, colour, underlay, regions, board_basis):
    name, ut, urho, uE, ueta, basis = underlay
    return ("%s on %s" % (label, name), "Timber", HEAVY, t, rho, E, 0.02, (ut, urho, uE, ueta), colour, 4, regions,
            CALCULATED + board_basis + "; underlay: " + basis)


FLOOR_COVERS = [
    # Hard tiles bonded to the slab: a stiff single layer gives almost no improvement.
    ("Ceramic tiles 10 mm", "Tiled", HEAVY, 0.01, 2300, 50e9, 0.01, None, CERAMIC, 6, ALL,
     CALCULATED + "Tiles bonded to the slab; typical published density and modulus of ceramic tile"),
    ("Ceramic tiles 8 mm", "Tiled", HEAVY, 0.008, 2300, 50e9, 0.01, None, CERAMIC, 6, ALL,
     CALCULATED + "Tiles bonded to the slab; typical published density and modulus of ceramic tile"),
    ("Natural stone tiles 20 mm", "Tiled", HEAVY, 0.02, 2600, 50e9, 0.01, None, STONE_TILE, 6, ALL,
     CALCULATED + "Tiles bonded to the slab; ISO 10456 density and typical published modulus of stone"),
    # Tiles on a resilient underlay.
    ("Ceramic tiles 10 mm on 3 mm cork underlay", "Tiled", HEAVY, 0.01, 2300, 50e9, 0.01,
     (0.003, 220, s_prime(120, 0.003), 0.1), CERAMIC, 6, ALL,
     CALCULATED + "Underlay: typical dynamic stiffness of agglomerated cork, s' about 120 MN/m3"),
    ("Ceramic tiles 10 mm on 6 mm cork underlay", "Tiled", HEAVY, 0.01, 2300, 50e9, 0.01,
     (0.006, 220, s_prime(70, 0.006), 0.1), CERAMIC, 6, ALL,
     CALCULATED + "Underlay: typical dynamic stiffness of agglomerated cork, s' about 70 MN/m3"),
    ("Ceramic tiles 10 mm on 5 mm rubber crumb underlay", "Tiled", HEAVY, 0.01, 2300, 50e9, 0.01,
     (0.005, 700, s_prime(60, 0.005), 0.15), CERAMIC, 6, ALL,
     CALCULATED + "Underlay: typical dynamic stiffness of bonded rubber crumb, s' about 60 MN/m3"),
    ("Natural stone tiles 20 mm on 6 mm rubber crumb underlay", "Tiled", HEAVY, 0.02, 2600, 50e9, 0.01,
     (0.006, 700, s_prime(50, 0.006), 0.15), STONE_TILE, 6, ALL,
     CALCULATED + "Underlay: typical dynamic stiffness of bonded rubber crumb, s' about 50 MN/m3"),
    # Floating screeds.
    screed_row("Sand-cement screed 50 mm on 25 mm mineral wool impact board", 0.05, 2000, 0.025, 10, 120,
               "mineral wool impact sound boards", ALL),
    screed_row("Sand-cement screed 50 mm on 30 mm mineral wool impact board", 0.05, 2000, 0.03, 7, 120,
               "mineral wool impact sound boards", ALL),
    screed_row("Sand-cement screed 65 mm on 30 mm mineral wool impact board", 0.065, 2000, 0.03, 7, 120,
               "mineral wool impact sound boards", ALL),
    screed_row("Sand-cement screed 50 mm on 20 mm mineral wool impact board", 0.05, 2000, 0.02, 15, 140,
               "mineral wool impact sound boards", ALL),
    screed_row("Sand-cement screed 65 mm on 30 mm elastified polystyrene", 0.065, 2000, 0.03, 20, 15,
               "elastified EPS impact sound boards", ALL, 0.05),
    screed_row("Sand-cement screed 50 mm on 20 mm elastified polystyrene", 0.05, 2000, 0.02, 30, 15,
               "elastified EPS impact sound boards", ALL, 0.05),
    screed_row("Sand-cement screed 75 mm on 40 mm elastified polystyrene", 0.075, 2000, 0.04, 15, 15,
               "elastified EPS impact sound boards", ALL, 0.05),
    screed_row("Sand-cement screed 65 mm on 10 mm polyethylene foam", 0.065, 2000, 0.01, 45, 30,
               "closed-cell polyethylene foam underlays", ALL),
    screed_row("Sand-cement screed 65 mm on 10 mm rubber crumb mat", 0.065, 2000, 0.01, 40, 700,
               "bonded rubber crumb mats", ALL, 0.15),
    screed_row("Calcium sulfate screed 40 mm on 20 mm mineral wool impact board", 0.04, 2100, 0.02, 15, 140,
               "mineral wool impact sound boards", EUROPE),
    screed_row("Calcium sulfate screed 35 mm on 30 mm elastified polystyrene", 0.035, 2100, 0.03, 20, 15,
               "elastified EPS impact sound boards", EUROPE, 0.05),
    screed_row("Calcium sulfate screed 50 mm on 30 mm mineral wool impact board", 0.05, 2100, 0.03, 7, 120,
               "mineral wool impact sound boards", EUROPE),
    ("Dry screed 25 mm gypsum fibreboard on 10 mm wood fibre board", "Screed", HEAVY, 0.025, 1150, 3.8e9,
     0.02, (0.01, 250, s_prime(40, 0.01), 0.1), WHITE, 1, EUROPE,
     CALCULATED + "Boards: typical gypsum fibreboard values; layer: typical dynamic stiffness of wood fibre "
     "board, s' about 40 MN/m3"),
    ("Dry screed 25 mm gypsum fibreboard on 20 mm mineral wool", "Screed", HEAVY, 0.025, 1150, 3.8e9, 0.02,
     (0.02, 140, s_prime(15, 0.02), 0.1), WHITE, 1, EUROPE,
     CALCULATED + "Boards: typical gypsum fibreboard values; layer: typical dynamic stiffness of mineral wool "
     "impact sound boards, s' about 15 MN/m3"),
    # Timber and vinyl floors on an underlay: the models take board and underlay as springs in series under
    # the tapping hammer. Underlay and backing moduli sit in the published range of the foam, felt, cork or
    # rubber at the values that give the typical improvement of the product class.
    timber_row("Laminate flooring 7 mm", 0.007, 850, 4e9, LIGHT_WOOD, PE_FOAM_2, ALL, LAMINATE),
    timber_row("Laminate flooring 8 mm", 0.008, 850, 4e9, LIGHT_WOOD, PE_FOAM_2, ALL, LAMINATE),
    timber_row("Laminate flooring 8 mm", 0.008, 850, 4e9, LIGHT_WOOD, PE_FOAM_3, ALL, LAMINATE),
    timber_row("Laminate flooring 10 mm", 0.01, 850, 4e9, LIGHT_WOOD, CORK_2, ALL, LAMINATE),
    timber_row("Laminate flooring 8 mm", 0.008, 850, 4e9, LIGHT_WOOD, WOOD_FIBRE_5, EUROPE, LAMINATE),
    timber_row("Laminate flooring 8 mm", 0.008, 850, 4e9, LIGHT_WOOD, RUBBER_2, ALL, LAMINATE),
    timber_row("Engineered oak flooring 14 mm", 0.014, 700, 10e9, WOOD, PE_FOAM_3, ALL, OAK),
    timber_row("Engineered oak flooring 15 mm", 0.015, 700, 10e9, WOOD, CORK_2, ALL, OAK),
    timber_row("Solid oak strip flooring 22 mm", 0.022, 700, 12e9, WOOD, WOOD_FIBRE_5,
               EUROPE + NORTH_AMERICA + OCEANIA, OAK),
    timber_row('Solid oak strip flooring 3/4" (19 mm)', 0.019, 700, 12e9, WOOD, FELT_3, NORTH_AMERICA, OAK),
    # Resilient sheet and tile coverings: flexible PVC, linoleum, cork and rubber are soft enough to act
    # as the spring themselves.
    ("Vinyl sheet 2 mm, compact", "Vinyl", HEAVY, 0.002, 1400, 100e6, 0.05, None, VINYL, 1, ALL,
     CALCULATED + "Typical density of flexible PVC flooring; modulus in its published range (50-500 MPa)"),
    ("Luxury vinyl tile 2.5 mm, glued", "Vinyl", HEAVY, 0.0025, 1400, 100e6, 0.05, None, VINYL, 1, ALL,
     CALCULATED + "Typical density of flexible PVC flooring; modulus in its published range (50-500 MPa)"),
    ("Luxury vinyl click plank 5 mm on 1 mm foam backing", "Vinyl", HEAVY, 0.004, 1600, 1.0e9, 0.05,
     (0.001, 100, 0.4e6, 0.1), VINYL, 1, ALL,
     CALCULATED + "Plank: typical density and modulus of rigid-core vinyl; backing: modulus in the published "
     "range of cross-linked polyolefin foam"),
    ("Cushioned vinyl 2 mm", "Vinyl", HEAVY, 0.0007, 1400, 100e6, 0.05, (0.0013, 400, 2e6, 0.2), VINYL, 1, ALL,
     CALCULATED + "Wear layer: flexible PVC; backing: modulus in the published range of PVC foam (1-5 MPa)"),
    ("Cushioned vinyl 3.5 mm", "Vinyl", HEAVY, 0.001, 1400, 100e6, 0.05, (0.0025, 400, 2e6, 0.2), VINYL, 1, ALL,
     CALCULATED + "Wear layer: flexible PVC; backing: modulus in the published range of PVC foam (1-5 MPa)"),
    ("Vinyl sheet 2 mm on 2 mm felt backing", "Vinyl", HEAVY, 0.002, 1400, 100e6, 0.05, (0.002, 300, 1.5e6, 0.2),
     VINYL, 1, ALL, CALCULATED + "Wear layer: flexible PVC; backing: modulus in the published range of "
     "needled felt (1-3 MPa)"),
    ("Linoleum 2.5 mm", "Vinyl", HEAVY, 0.0025, 1200, 100e6, 0.05, None, LINOLEUM, 1, ALL,
     CALCULATED + "Resilient sheet, calculated as a vinyl-type covering; typical density of linoleum, modulus "
     "in its published range"),
    ("Linoleum 2 mm on 2 mm cork backing", "Vinyl", HEAVY, 0.002, 1200, 100e6, 0.05, (0.002, 220, 2e6, 0.1),
     LINOLEUM, 1, EUROPE, CALCULATED + "Linoleum: typical density, modulus in its published range; backing: "
     "modulus in the published range of cork ment"),
    ("Cork tiles 4 mm", "Cork", HEAVY, 0.004, 450, 30e6, 0.1, None, CORK_COLOUR, 5, ALL,
     CALCULATED + "Typical density of agglomerated cork tiles; modulus in its published range (10-50 MPa)"),
    ("Cork tiles 6 mm", "Cork", HEAVY, 0.006, 450, 30e6, 0.1, None, CORK_COLOUR, 5, ALL,
     CALCULATED + "Typical density of agglomerated cork tiles; modulus in its published range (10-50 MPa)"),
    ("Rubber flooring 2 mm", "Rubber", HEAVY, 0.002, 1500, 50e6, 0.1, None, RUBBER, 1, ALL,
     CALCULATED + "Typical density of rubber sheet flooring; dynamic modulus in its published range"),
    ("Rubber flooring 4 mm", "Rubber", HEAVY, 0.004, 1500, 50e6, 0.1, None, RUBBER, 1, ALL,
     CALCULATED + "Typical density of rubber sheet flooring; dynamic modulus in its published range"),
    ("Rubber sports flooring 10 mm", "Rubber", HEAVY, 0.01, 1000, 3e6, 0.15, None, RUBBER, 1, ALL,
     CALCULATED + "Typical density of rubber crumb sports flooring; modulus in its published range"),
]


def write_floor_covers(root):
    for name, category, base, t, rho, E, eta, underlay, colour, texture, regions, note in FLOOR_COVERS:
        record = ET.SubElement(root, "FloorCover")
        add(record, "Name", name)
        add(record, "SecuritySetting", str(PROTECTED))
        add(record, "Category", category)
        add(record, "Underlay", "-1" if underlay else "0")
        add(record, "CoverType", base)
        add(record, "Manufacturer", MAKER)
        add(record, "Notes", check_note(name, note))
        region_block(record, regions)
        ut, urho, uE, ueta = underlay if underlay else (0, 320, 6e5, 0.1)
        p = ET.SubElement(record, "Properties")
        for key, value in (("Thickness", t), ("UnderlayThickness", ut), ("Density", rho), ("UnderlayDensity", urho),
                           ("ElasticModulus", E), ("UnderlayElasticModulus", uE), ("Damping", eta),
                           ("UnderlayDamping", ueta), ("OrthotropicRatio", 1), ("UnderlayOrthotropicRatio", 1),
                           ("PoissonsRatio", 0.3), ("UnderlayPoissonsRatio", 0.3), ("Colour", colour),
                           ("UnderlayColour", WHITE), ("Texture", texture), ("UnderlayTexture", 4)):
            add(p, key, real(value))
        gain = ET.SubElement(record, "IsolationGain")
        add(gain, "Source", "Calculated")
        add(gain, "Lab", "True")
        band_data(gain, [0] * 28)


# =====================================================================================================
# Absorbers: airflow resistivity follows density by the power law of published measurements on fibrous
# insulation (exponent about 1.5), anchored at a typical value for each kind.
# =====================================================================================================

def flow_resistivity(kind, density):
    anchor_density, anchor_sigma = {"FibreGlass": (12, 5000), "MineralWool": (30, 9000),
                                    "Polyester": (20, 6000)}[kind]
    return round(anchor_sigma * (density / anchor_density) ** 1.5, -2)


SIGMA_NOTE = ("density: typical of the product; flow resistivity: typical for that density (power law "
              "after published measurements on %s)")

INFILL_COLOURS = {"FibreGlass": 0x80FFFF, "MineralWool": 0x60A0C0, "Polyester": 0xFFFFFF, "OtherInfill": 0xA0C0E0}

# (label, category, density, thickness m, regions)
ABSORBER_PRODUCTS = [
    ("Glass wool roll 50 mm, 10 kg/m3", "FibreGlass", 10, 0.05, METRIC),
    ("Glass wool roll 75 mm, 12 kg/m3", "FibreGlass", 12, 0.075, METRIC),
    ("Glass wool roll 100 mm, 12 kg/m3", "FibreGlass", 12, 0.1, METRIC),
    ("Glass wool slab 50 mm, 16 kg/m3", "FibreGlass", 16, 0.05, METRIC),
    ("Glass wool slab 75 mm, 16 kg/m3", "FibreGlass", 16, 0.075, METRIC),
    ("Glass wool slab 40 mm, 20 kg/m3", "FibreGlass", 20, 0.04, METRIC),
    ("Glass wool slab 60 mm, 24 kg/m3", "FibreGlass", 24, 0.06, METRIC),
    ("Glass wool board 25 mm, 32 kg/m3", "FibreGlass", 32, 0.025, ALL),
    ("Glass wool board 50 mm, 48 kg/m3", "FibreGlass", 48, 0.05, ALL),
    ("Glass wool board 25 mm, 64 kg/m3", "FibreGlass", 64, 0.025, ALL),
    ('Glass fibre batt 3.5" (89 mm), R-13, 10 kg/m3', "FibreGlass", 10, 0.089, NORTH_AMERICA),
    ('Glass fibre batt 3.5" (89 mm), R-15, 16 kg/m3', "FibreGlass", 16, 0.089, NORTH_AMERICA),
    ('Glass fibre batt 5.5" (140 mm), R-19, 9 kg/m3', "FibreGlass", 9, 0.14, NORTH_AMERICA),
    ('Glass fibre batt 6.25" (159 mm), R-19, 8 kg/m3', "FibreGlass", 8, 0.159, NORTH_AMERICA),
    ('Glass fibre board 1" (25 mm), 3 pcf (48 kg/m3)', "FibreGlass", 48, 0.0254, NORTH_AMERICA),
    ("Glass wool batt 90 mm, R2.5, 11 kg/m3", "FibreGlass", 11, 0.09, OCEANIA),
    ("Glass wool batt 75 mm, 14 kg/m3, acoustic", "FibreGlass", 14, 0.075, OCEANIA),
    ("Mineral wool slab 40 mm, 30 kg/m3", "MineralWool", 30, 0.04, METRIC),
    ("Mineral wool slab 50 mm, 30 kg/m3", "MineralWool", 30, 0.05, METRIC),
    ("Mineral wool slab 75 mm, 35 kg/m3", "MineralWool", 35, 0.075, METRIC),
    ("Mineral wool slab 60 mm, 40 kg/m3", "MineralWool", 40, 0.06, METRIC),
    ("Mineral wool slab 100 mm, 45 kg/m3", "MineralWool", 45, 0.1, METRIC),
    ("Mineral wool slab 50 mm, 60 kg/m3", "MineralWool", 60, 0.05, ALL),
    ("Mineral wool slab 50 mm, 80 kg/m3", "MineralWool", 80, 0.05, ALL),
    ("Mineral wool slab 30 mm, 100 kg/m3", "MineralWool", 100, 0.03, ALL),
    ("Mineral wool slab 50 mm, 140 kg/m3", "MineralWool", 140, 0.05, ALL),
    ('Mineral wool batt 3.5" (89 mm), 2.5 pcf (40 kg/m3)', "MineralWool", 40, 0.089, NORTH_AMERICA),
    ('Mineral wool board 2" (51 mm), 4 pcf (64 kg/m3)', "MineralWool", 64, 0.0508, NORTH_AMERICA),
    ("Polyester fibre 50 mm, 12 kg/m3", "Polyester", 12, 0.05, ALL),
    ("Polyester fibre 75 mm, 14 kg/m3", "Polyester", 14, 0.075, ALL),
    ("Polyester fibre 100 mm, 20 kg/m3", "Polyester", 20, 0.1, ALL),
    ("Polyester fibre 50 mm, 24 kg/m3", "Polyester", 24, 0.05, ALL),
    ("Polyester fibre board 25 mm, 32 kg/m3", "Polyester", 32, 0.025, ALL),
    ("Polyester fibre board 50 mm, 40 kg/m3", "Polyester", 40, 0.05, ALL),
]
OTHER_ABSORBERS = [
    ("Blown cellulose fibre 100 mm, 45 kg/m3", 45, 6000, 0.1, EUROPE + NORTH_AMERICA + OCEANIA,
     "density: typical of dense-packed cellulose; flow resistivity: typical published value"),
    ("Flexible wood fibre 60 mm, 50 kg/m3", 50, 5000, 0.06, EUROPE,
     "density: typical of flexible wood fibre batts; flow resistivity: typical published value"),
    ("Sheep wool 50 mm, 20 kg/m3", 20, 4000, 0.05, EUROPE + OCEANIA,
     "density: typical of sheep wool batts; flow resistivity: typical published value"),
    ("Hemp fibre 50 mm, 35 kg/m3", 35, 5000, 0.05, EUROPE,
     "density: typical of hemp fibre batts; flow resistivity: typical published value"),
    ("Melamine foam 50 mm, 10 kg/m3", 10, 10000, 0.05, ALL,
     "density: typical of melamine foam; flow resistivity: typical published value"),
    ("Open-cell polyurethane foam 50 mm, 30 kg/m3", 30, 15000, 0.05, ALL,
     "density: typical of acoustic polyurethane foam; flow resistivity: typical published value"),
]


def write_absorbers(root):
    rows = []
    for label, category, rho, t, regions in ABSORBER_PRODUCTS:
        what = {"FibreGlass": "glass wool", "MineralWool": "stone wool", "Polyester": "polyester fibre"}[category]
        rows.append((label, category, rho, flow_resistivity(category, rho), t, regions, SIGMA_NOTE % what))
    for label, rho, sigma, t, regions, note in OTHER_ABSORBERS:
        rows.append((label, "OtherInfill", rho, sigma, t, regions, note))
    for name, category, rho, sigma, t, regions, note in rows:
        record = ET.SubElement(root, "Absorption")
        add(record, "Name", name)
        add(record, "Type", None)
        add(record, "SecuritySetting", str(PROTECTED))
        add(record, "Category", category)
        add(record, "Manufacturer", MAKER)
        add(record, "Notes", check_note(name, note))
        region_block(record, regions)
        p = ET.SubElement(record, "Properties")
        add(p, "Density", real(rho))
        add(p, "YoungsModulus", None)
        add(p, "Damping", real(sigma))
        add(p, "Plateau", "0")
        add(p, "Thickness", real(t))
        add(p, "Colour", real(INFILL_COLOURS[category]))
        add(p, "Texture", "7")
        measurement(record)


# =====================================================================================================
# Cores: interlayers, sandwich cores and the resilient layers that fill floor and ceiling cavities.
# (name, category, density, E, loss factor, thickness, Poisson, note)
# =====================================================================================================

CORES = [
    ("PVB interlayer 0.38 mm", "GlazingLaminate", 1070, PVB["YoungsModulus"], PVB["Damping"], 0.00038, 0.45,
     INTERLAYER_NOTE["PVB"]),
    ("PVB interlayer 0.76 mm", "GlazingLaminate", 1070, PVB["YoungsModulus"], PVB["Damping"], 0.00076, 0.45,
     INTERLAYER_NOTE["PVB"]),
    ("PVB interlayer 1.52 mm", "GlazingLaminate", 1070, PVB["YoungsModulus"], PVB["Damping"], 0.00152, 0.45,
     INTERLAYER_NOTE["PVB"]),
    ("Acoustic PVB interlayer 0.76 mm", "GlazingLaminate", 1070, ACOUSTIC_PVB["YoungsModulus"],
     ACOUSTIC_PVB["Damping"], 0.00076, 0.45, INTERLAYER_NOTE["acoustic PVB"]),
    ("Ionoplast interlayer 1.52 mm", "GlazingLaminate", 950, 300e6, 0.05, 0.00152, 0.45,
     INTERLAYER_NOTE["ionoplast"]),
    ("Expanded polystyrene 50 mm", "PanelCore", 15, 3e6, 0.02, 0.05, 0.1,
     "typical published density and modulus of EPS insulation board"),
    ("Extruded polystyrene 50 mm", "PanelCore", 33, 15e6, 0.02, 0.05, 0.1,
     "typical published density and modulus of XPS insulation board"),
    ("Polyurethane foam 50 mm", "PanelCore", 40, 5e6, 0.05, 0.05, 0.3,
     "typical published density and modulus of rigid polyurethane foam"),
    ("Polyisocyanurate foam 80 mm", "PanelCore", 35, 4e6, 0.05, 0.08, 0.3,
     "typical published density and modulus of rigid polyisocyanurate foam"),
    ("Mineral wool lamella 100 mm", "PanelCore", 110, 1.5e6, 0.1, 0.1, 0.1,
     "typical published density and modulus of mineral wool lamella for sandwich panels"),
    ("Paper honeycomb 30 mm", "PanelCore", 30, 1e6, 0.05, 0.03, 0.3,
     "typical published density and through-thickness modulus of paper honeycomb"),
    ("Elastified polystyrene cushion 25 mm", "Underlay", 15, 0.25e6, 0.05, 0.025, 0.1,
     "modulus from a dynamic stiffness s' of 10 MN/m3, typical of elastified EPS impact boards"),
    ("Elastified polystyrene cushion 40 mm", "Underlay", 15, 0.4e6, 0.05, 0.04, 0.1,
     "modulus from a dynamic stiffness s' of 10 MN/m3, typical of elastified EPS impact boards"),
    ("Mineral wool impact board 25 mm", "Underlay", 120, 0.25e6, 0.1, 0.025, 0.1,
     "modulus from a dynamic stiffness s' of 10 MN/m3, typical of mineral wool impact boards"),
    ("Resilient rubber underlay 10 mm", "Underlay", 600, 0.4e6, 0.15, 0.01, 0.45,
     "modulus from a dynamic stiffness s' of 40 MN/m3, typical of bonded rubber crumb mats"),
    ("Polyethylene foam underlay 5 mm", "Underlay", 30, 0.3e6, 0.1, 0.005, 0.3,
     "modulus from a dynamic stiffness s' of 60 MN/m3, typical of closed-cell polyethylene foam"),
]


def write_cores(root):
    for name, category, rho, E, eta, t, nu, note in CORES:
        core = dict(Name=name, Density=rho, YoungsModulus=E, Damping=eta, Plateau=0, Thickness=t, PoissonsRatio=nu,
                    Colour=CORE, Texture=7)
        plate("Material", root, name, "ElasticCore", category, ALL, note, NO_SHEET, core=core)


def main():
    (OUT / "Program files").mkdir(parents=True, exist_ok=True)
    (OUT / "user").mkdir(parents=True, exist_ok=True)
    lists = [("Materials", "OrvelMaterials", write_materials), ("Profile", "OrvelProfiles", lambda r: [
        profile_record(r, *entry) for entry in PROFILES]), ("Glazing", "OrvelGlazing", write_glazing),
             ("Flooring", "OrvelFloorCover", write_floor_covers), ("Absorption", "OrvelAbsorption", write_absorbers)]
    for file_kind, root_name, fill in lists:
        root = document(root_name)
        fill(root)
        program = OUT / ("Orvel %s.xml" % file_kind)
        save(root, program)
        shutil.copyfile(program, OUT / "Program files" / ("Factory %s.xml" % file_kind))
        save(document(root_name), OUT / "user" / ("User %s.xml" % file_kind))
    root = document("OrvelMaterials")
    write_cores(root)
    save(root, OUT / "Orvel Cores.xml")


if __name__ == "__main__":
    main()
