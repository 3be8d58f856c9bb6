#!/usr/bin/env python3
"""Writes the starter lists that ship with the program into data/materials/.

Generic products with physical data from textbook and handbook tables:
densities, dynamic Young's moduli, loss factors, Poisson's ratios, airflow
resistivities and profile geometry of commonly used building materials.
Every record is open to all regions and protected as a program record.

Run from the repository root: scripts/make_starter_lists.py
"""

import math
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

# Windows colour values, 0x00BBGGRR.
WHITE, GYPSUM_PINK, WOOD, LIGHT_WOOD, CEMENT = 0xFFFFFF, 0xE6E6FA, 0x3C78B4, 0x8CB4D2, 0xB4B4B4
CONCRETE, BLOCK, AERATED, BRICK, SCREED = 0xA0A0A0, 0x909090, 0xDCDCDC, 0x3C50B4, 0xC8C8C8
STEEL, ALUMINIUM, LEAD, PLASTIC, GLASS = 0x808080, 0xD8D8D8, 0x606060, 0xF0E0D0, 0xFFFF00
CORE = 0xD8E9FC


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


def region_block(record):
    block = ET.SubElement(record, "Region")
    add(block, "Custom", "0")
    add(block, "AllRegions", "-1")
    for country in COUNTRIES:
        add(block, country, "-1")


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


def plate(record_name, parent, name, kind, category, side_a, core=NO_CORE, side_b=NO_SHEET, profile=NO_PROFILE,
          ortho=1.0, aniso=1.0, notes="Empty"):
    record = ET.SubElement(parent, record_name)
    add(record, "Name", name)
    add(record, "Type", kind)
    add(record, "SecuritySetting", str(PROTECTED))
    add(record, "Category", category)
    add(record, "Manufacturer", MAKER)
    add(record, "Notes", notes)
    region_block(record)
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


# ---- panel materials: (name, category, density kg/m3, E Pa, loss factor, thickness m, Poisson, colour, texture)
MATERIALS = [
    ("Gypsum board 9.5 mm standard", "Gypsum", 720, 2.5e9, 0.015, 0.0095, 0.3, WHITE, 1),
    ("Gypsum board 12.5 mm standard", "Gypsum", 690, 2.5e9, 0.015, 0.0125, 0.3, WHITE, 1),
    ("Gypsum board 15 mm standard", "Gypsum", 680, 2.5e9, 0.015, 0.015, 0.3, WHITE, 1),
    ("Gypsum board 12.5 mm fire-resistant", "Gypsum", 800, 3.0e9, 0.015, 0.0125, 0.3, GYPSUM_PINK, 1),
    ("Gypsum board 15 mm fire-resistant", "Gypsum", 830, 3.0e9, 0.015, 0.015, 0.3, GYPSUM_PINK, 1),
    ("Gypsum board 12.5 mm high density", "Gypsum", 880, 3.3e9, 0.015, 0.0125, 0.3, GYPSUM_PINK, 1),
    ("Gypsum board 15 mm high density", "Gypsum", 900, 3.3e9, 0.015, 0.015, 0.3, GYPSUM_PINK, 1),
    ("Gypsum board 12.5 mm moisture-resistant", "Gypsum", 750, 2.6e9, 0.015, 0.0125, 0.3, WHITE, 1),
    ("Gypsum fibreboard 12.5 mm", "Gypsum", 1150, 3.8e9, 0.015, 0.0125, 0.3, WHITE, 1),
    ("Gypsum fibreboard 18 mm", "Gypsum", 1150, 3.8e9, 0.015, 0.018, 0.3, WHITE, 1),
    ("Plywood 9 mm softwood", "Wood", 500, 7.0e9, 0.015, 0.009, 0.3, LIGHT_WOOD, 4),
    ("Plywood 12 mm softwood", "Wood", 500, 7.0e9, 0.015, 0.012, 0.3, LIGHT_WOOD, 4),
    ("Plywood 18 mm softwood", "Wood", 500, 7.0e9, 0.015, 0.018, 0.3, LIGHT_WOOD, 4),
    ("Plywood 18 mm birch", "Wood", 680, 9.0e9, 0.015, 0.018, 0.3, LIGHT_WOOD, 4),
    ("Particleboard 12 mm", "Wood", 650, 3.5e9, 0.02, 0.012, 0.3, WOOD, 5),
    ("Particleboard 18 mm", "Wood", 650, 3.5e9, 0.02, 0.018, 0.3, WOOD, 5),
    ("Particleboard 22 mm flooring", "Wood", 680, 3.5e9, 0.02, 0.022, 0.3, WOOD, 5),
    ("Oriented strand board 12 mm", "Wood", 620, 4.5e9, 0.015, 0.012, 0.3, WOOD, 5),
    ("Oriented strand board 18 mm", "Wood", 620, 4.5e9, 0.015, 0.018, 0.3, WOOD, 5),
    ("Medium-density fibreboard 12 mm", "Wood", 750, 3.5e9, 0.02, 0.012, 0.3, WOOD, 1),
    ("Medium-density fibreboard 18 mm", "Wood", 750, 3.5e9, 0.02, 0.018, 0.3, WOOD, 1),
    ("Softwood boarding 22 mm", "Wood", 450, 9.0e9, 0.015, 0.022, 0.3, LIGHT_WOOD, 4),
    ("Hardwood boarding 22 mm", "Wood", 700, 12.0e9, 0.015, 0.022, 0.3, WOOD, 4),
    ("Cross-laminated timber 100 mm", "Wood", 470, 7.0e9, 0.02, 0.1, 0.3, LIGHT_WOOD, 4),
    ("Cement-bonded particleboard 12 mm", "FibreCement", 1300, 4.5e9, 0.015, 0.012, 0.3, CEMENT, 5),
    ("Fibre cement board 6 mm", "FibreCement", 1450, 9.0e9, 0.01, 0.006, 0.25, CEMENT, 1),
    ("Fibre cement board 9 mm", "FibreCement", 1450, 9.0e9, 0.01, 0.009, 0.25, CEMENT, 1),
    ("Fibre cement board 12 mm", "FibreCement", 1450, 9.0e9, 0.01, 0.012, 0.25, CEMENT, 1),
    ("Dense concrete 100 mm", "Masonry", 2300, 30e9, 0.006, 0.1, 0.2, CONCRETE, 6),
    ("Dense concrete 150 mm", "Masonry", 2300, 30e9, 0.006, 0.15, 0.2, CONCRETE, 6),
    ("Dense concrete 200 mm", "Masonry", 2300, 30e9, 0.006, 0.2, 0.2, CONCRETE, 6),
    ("Dense aggregate concrete block 100 mm", "Masonry", 2000, 20e9, 0.01, 0.1, 0.2, BLOCK, 6),
    ("Lightweight aggregate concrete block 100 mm", "Masonry", 1400, 8e9, 0.01, 0.1, 0.2, BLOCK, 6),
    ("Aerated concrete block 100 mm", "Masonry", 500, 2.0e9, 0.01, 0.1, 0.2, AERATED, 7),
    ("Aerated concrete block 150 mm", "Masonry", 500, 2.0e9, 0.01, 0.15, 0.2, AERATED, 7),
    ("Clay brick 102.5 mm solid", "Masonry", 1900, 16e9, 0.01, 0.1025, 0.2, BRICK, 6),
    ("Calcium silicate brick 102.5 mm", "Masonry", 1950, 14e9, 0.01, 0.1025, 0.2, WHITE, 6),
    ("Sand-cement screed 50 mm", "Masonry", 2000, 20e9, 0.01, 0.05, 0.2, SCREED, 7),
    ("Calcium sulfate screed 40 mm", "Masonry", 2100, 20e9, 0.01, 0.04, 0.2, SCREED, 7),
    ("Gypsum plaster 13 mm", "Gypsum", 1100, 3.0e9, 0.01, 0.013, 0.3, WHITE, 1),
    ("Steel sheet 0.7 mm", "ProfiledMetal", 7850, 210e9, 0.0001, 0.0007, 0.3, STEEL, 1),
    ("Steel sheet 1 mm", "ProfiledMetal", 7850, 210e9, 0.0001, 0.001, 0.3, STEEL, 1),
    ("Steel plate 3 mm", "Other", 7850, 210e9, 0.0001, 0.003, 0.3, STEEL, 1),
    ("Aluminium sheet 1 mm", "Other", 2700, 70e9, 0.0001, 0.001, 0.33, ALUMINIUM, 1),
    ("Aluminium sheet 3 mm", "Other", 2700, 70e9, 0.0001, 0.003, 0.33, ALUMINIUM, 1),
    ("Lead sheet 1.8 mm", "Other", 11340, 16e9, 0.015, 0.0018, 0.44, LEAD, 1),
    ("Polycarbonate sheet 6 mm", "Other", 1200, 2.4e9, 0.01, 0.006, 0.37, PLASTIC, 1),
    ("Acrylic sheet 8 mm", "Other", 1190, 3.2e9, 0.02, 0.008, 0.35, PLASTIC, 1),
]

# ---- profiles: (name, type, rib pitch L, rib height H, rib width W, valley width V, notes)
PROFILES = [
    ("Trapezoidal 18/76 liner", "Trapezoidal", 0.076, 0.018, 0.035, 0.025, "Rib 18 mm high every 76 mm"),
    ("Trapezoidal 32/200", "Trapezoidal", 0.2, 0.032, 0.1, 0.07, "Rib 32 mm high every 200 mm"),
    ("Trapezoidal 35/207", "Trapezoidal", 0.207, 0.035, 0.115, 0.06, "Rib 35 mm high every 207 mm"),
    ("Trapezoidal 45/150", "Trapezoidal", 0.15, 0.045, 0.04, 0.06, "Rib 45 mm high every 150 mm"),
    ("Trapezoidal 60/250 roof deck", "Trapezoidal", 0.25, 0.06, 0.14, 0.07, "Rib 60 mm high every 250 mm"),
    ("Trapezoidal 100/275 structural deck", "Trapezoidal", 0.275, 0.1, 0.11, 0.12,
     "Rib 100 mm high every 275 mm"),
    ("Corrugated 18/76", "Corrugated", 0.076, 0.018, 0, 0, "Sinusoidal, 18 mm deep, 76 mm pitch"),
    ("Corrugated 27/100", "Corrugated", 0.1, 0.027, 0, 0, "Sinusoidal, 27 mm deep, 100 mm pitch"),
    ("Composite deck 60/300", "CompositeSteelFloor", 0.3, 0.06, 0.18, 0.12,
     "Trapezoidal deck for concrete floors, 60 mm ribs every 300 mm"),
    ("Composite deck 80/300", "CompositeSteelFloor", 0.3, 0.08, 0.16, 0.14,
     "Trapezoidal deck for concrete floors, 80 mm ribs every 300 mm"),
]


def profile_record(parent, name, kind, L, H, W, V, notes):
    record = ET.SubElement(parent, "Profile")
    add(record, "Name", name)
    add(record, "Type", kind)
    add(record, "SecuritySetting", str(PROTECTED))
    add(record, "Category", "Empty")
    add(record, "Manufacturer", MAKER)
    add(record, "Notes", notes)
    region_block(record)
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


def write_materials(root):
    for name, category, rho, E, eta, t, nu, colour, texture in MATERIALS:
        plate("Material", root, name, "Isotropic", category, sheet(rho, E, eta, t, nu, colour, texture))
    steel = lambda t: sheet(7850, 210e9, 0.0001, t, 0.3, STEEL, 1)
    plate("Material", root, "Trapezoidal steel sheet 0.7 mm, 35/207", "Trapezoidal", "ProfiledMetal",
          steel(0.0007), profile=profile_of("Trapezoidal 35/207"))
    plate("Material", root, "Corrugated steel sheet 0.7 mm, 18/76", "Corrugated", "ProfiledMetal",
          steel(0.0007), profile=profile_of("Corrugated 18/76"))
    plate("Material", root, "Composite steel deck floor 130 mm, 60/300", "CompositeSteelFloor", "Masonry",
          sheet(2300, 30e9, 0.006, 0.13, 0.2, CONCRETE, 6), profile=profile_of("Composite deck 60/300"))
    plate("Material", root, "Steel sandwich panel 80 mm, polyurethane core", "ElasticCore", "InsulatedPanel",
          steel(0.0005), core=dict(Name="Polyurethane foam", Density=40, YoungsModulus=5e6, Damping=0.05,
                                   Plateau=0, Thickness=0.079, PoissonsRatio=0.3, Colour=CORE, Texture=7),
          side_b=steel(0.0005))
    plate("Material", root, "Laminated gypsum board 2 x 12.5 mm, visco-elastic interlayer", "ElasticCore",
          "Gypsum", sheet(690, 2.5e9, 0.015, 0.0125, 0.3, WHITE, 1),
          core=dict(Name="Visco-elastic glue", Density=1000, YoungsModulus=2e6, Damping=0.5, Plateau=0,
                    Thickness=0.0005, PoissonsRatio=0.45, Colour=CORE, Texture=7),
          side_b=sheet(690, 2.5e9, 0.015, 0.0125, 0.3, WHITE, 1))


GLASS_E, GLASS_RHO, GLASS_ETA, GLASS_NU = 70e9, 2500, 0.02, 0.22
PVB = dict(Name="PVB interlayer", Density=1070, YoungsModulus=2.3e6, Damping=0.11, Plateau=0, PoissonsRatio=0.45,
           Colour=CORE, Texture=7)
ACOUSTIC_PVB = dict(PVB, Name="Acoustic PVB interlayer", YoungsModulus=1.0e6, Damping=0.4)


def glass(t):
    return sheet(GLASS_RHO, GLASS_E, GLASS_ETA, t, GLASS_NU, GLASS, 1)


def write_glazing(root):
    for mm in (3, 4, 5, 6, 8, 10, 12, 15):
        plate("Glazing", root, "Float glass %d mm" % mm, "Isotropic", "Empty", glass(mm / 1000), notes="")
    laminates = [(3, 0.38, 3, PVB), (3, 0.76, 3, PVB), (4, 0.38, 4, PVB), (4, 0.76, 4, PVB), (5, 0.76, 5, PVB),
                 (6, 0.76, 6, PVB), (4, 0.76, 4, ACOUSTIC_PVB)]
    for a, c, b, interlayer in laminates:
        total = a + c + b
        kind = "acoustic " if interlayer is ACOUSTIC_PVB else ""
        name = "Laminated glass %s mm (%d + %s %sPVB + %d)" % (real(total), a, real(c), kind, b)
        plate("Glazing", root, name, "ElasticCore", "Empty", glass(a / 1000),
              core=dict(interlayer, Thickness=c / 1000), side_b=glass(b / 1000), notes="")


# ---- floor coverings: (name, category, base floor, thickness, density, E, loss factor,
#                         underlay: None or (thickness, density, E, loss factor), colour, texture, notes)
FLOOR_COVERS = [
    ("Ceramic tiles 10 mm", "Tiled", "HeavyWeight", 0.01, 2300, 50e9, 0.01, None, 0xC0DCC0, 6),
    ("Ceramic tiles 10 mm on 5 mm cork underlay", "Tiled", "HeavyWeight", 0.01, 2300, 50e9, 0.01,
     (0.005, 220, 6e5, 0.1), 0xC0DCC0, 6),
    ("Natural stone tiles 20 mm", "Tiled", "HeavyWeight", 0.02, 2600, 50e9, 0.01, None, 0xB0B0B0, 6),
    ("Sand-cement screed 50 mm on 25 mm mineral wool", "Screed", "HeavyWeight", 0.05, 2000, 20e9, 0.01,
     (0.025, 120, 2e5, 0.1), SCREED, 7),
    ("Sand-cement screed 65 mm on 30 mm elastified polystyrene", "Screed", "HeavyWeight", 0.065, 2000, 20e9,
     0.01, (0.03, 15, 6e5, 0.05), SCREED, 7),
    ("Calcium sulfate screed 40 mm on 20 mm mineral wool", "Screed", "HeavyWeight", 0.04, 2100, 20e9, 0.01,
     (0.02, 120, 2e5, 0.1), SCREED, 7),
    ("Oak parquet 14 mm on 3 mm foam underlay", "Timber", "All", 0.014, 700, 10e9, 0.02,
     (0.003, 30, 3e5, 0.1), WOOD, 4),
    ("Laminate flooring 8 mm on 2 mm foam underlay", "Timber", "All", 0.008, 850, 4e9, 0.02,
     (0.002, 30, 2e5, 0.1), LIGHT_WOOD, 4),
    ("Softwood floorboards 22 mm on resilient strips", "Timber", "LightWeight", 0.022, 450, 9e9, 0.015,
     (0.01, 100, 5e5, 0.15), LIGHT_WOOD, 4),
    ("Vinyl sheet 2 mm", "Vinyl", "All", 0.002, 1400, 0.5e9, 0.05, None, 0x80C0C0, 1),
    ("Cushioned vinyl 3.5 mm", "Vinyl", "All", 0.001, 1400, 0.5e9, 0.05, (0.0025, 400, 3e5, 0.2), 0x80C0C0, 1),
    ("Linoleum 2.5 mm", "Miscellaneous", "All", 0.0025, 1200, 0.3e9, 0.05, None, 0x6090B0, 1),
    ("Cork tiles 4 mm", "Cork", "All", 0.004, 450, 30e6, 0.1, None, 0x5080A0, 5),
    ("Rubber flooring 4 mm", "Rubber", "All", 0.004, 1500, 5e6, 0.1, None, 0x404040, 1),
    ("Carpet 8 mm on 6 mm felt underlay", "Carpet", "All", 0.008, 250, 0.5e6, 0.2, (0.006, 150, 1e5, 0.2),
     0x2040A0, 7),
    ("Needle-felt carpet 5 mm", "Carpet", "All", 0.005, 300, 0.3e6, 0.2, None, 0x3060A0, 7),
]


def write_floor_covers(root):
    for name, category, base, t, rho, E, eta, underlay, colour, texture in FLOOR_COVERS:
        record = ET.SubElement(root, "FloorCover")
        add(record, "Name", name)
        add(record, "SecuritySetting", str(PROTECTED))
        add(record, "Category", category)
        add(record, "Underlay", "-1" if underlay else "0")
        add(record, "CoverType", base)
        add(record, "Manufacturer", MAKER)
        add(record, "Notes", "No measured improvement: the improvement is calculated from the properties")
        region_block(record)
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


# ---- absorbers: (name, category, density kg/m3, airflow resistivity Pa·s/m², thickness m)
ABSORBERS = [
    ("Glass wool 50 mm, 10 kg/m3", "FibreGlass", 10, 4500, 0.05),
    ("Glass wool 75 mm, 12 kg/m3", "FibreGlass", 12, 5500, 0.075),
    ("Glass wool 100 mm, 12 kg/m3", "FibreGlass", 12, 5500, 0.1),
    ("Glass wool 50 mm, 16 kg/m3", "FibreGlass", 16, 7500, 0.05),
    ("Glass wool board 25 mm, 32 kg/m3", "FibreGlass", 32, 16000, 0.025),
    ("Glass wool board 50 mm, 48 kg/m3", "FibreGlass", 48, 25000, 0.05),
    ("Mineral wool 50 mm, 30 kg/m3", "MineralWool", 30, 10000, 0.05),
    ("Mineral wool 75 mm, 35 kg/m3", "MineralWool", 35, 12000, 0.075),
    ("Mineral wool 100 mm, 45 kg/m3", "MineralWool", 45, 18000, 0.1),
    ("Mineral wool slab 50 mm, 60 kg/m3", "MineralWool", 60, 25000, 0.05),
    ("Mineral wool slab 30 mm, 100 kg/m3", "MineralWool", 100, 50000, 0.03),
    ("Polyester fibre 50 mm, 12 kg/m3", "Polyester", 12, 3500, 0.05),
    ("Polyester fibre 100 mm, 20 kg/m3", "Polyester", 20, 6000, 0.1),
    ("Blown cellulose fibre 100 mm, 45 kg/m3", "OtherInfill", 45, 6000, 0.1),
    ("Flexible wood fibre 40 mm, 50 kg/m3", "OtherInfill", 50, 5000, 0.04),
    ("Melamine foam 50 mm, 10 kg/m3", "OtherInfill", 10, 10000, 0.05),
]
INFILL_COLOURS = {"FibreGlass": 0x80FFFF, "MineralWool": 0x60A0C0, "Polyester": 0xFFFFFF, "OtherInfill": 0xA0C0E0}


def write_absorbers(root):
    for name, category, rho, sigma, t in ABSORBERS:
        record = ET.SubElement(root, "Absorption")
        add(record, "Name", name)
        add(record, "Type", None)
        add(record, "SecuritySetting", str(PROTECTED))
        add(record, "Category", category)
        add(record, "Manufacturer", MAKER)
        add(record, "Notes", "")
        region_block(record)
        p = ET.SubElement(record, "Properties")
        add(p, "Density", real(rho))
        add(p, "YoungsModulus", None)
        add(p, "Damping", real(sigma))
        add(p, "Plateau", "0")
        add(p, "Thickness", real(t))
        add(p, "Colour", real(INFILL_COLOURS[category]))
        add(p, "Texture", "7")
        measurement(record)


# ---- cores: (name, category, density, E, loss factor, thickness, Poisson)
CORES = [
    ("PVB interlayer 0.76 mm", "PanelCore", 1070, 2.3e6, 0.11, 0.00076, 0.45),
    ("Expanded polystyrene 50 mm", "PanelCore", 15, 3e6, 0.02, 0.05, 0.1),
    ("Polyurethane foam 50 mm", "PanelCore", 40, 5e6, 0.05, 0.05, 0.3),
    ("Mineral wool lamella 100 mm", "PanelCore", 100, 1e6, 0.1, 0.1, 0.1),
    ("Resilient rubber underlay 10 mm", "Underlay", 600, 1e6, 0.1, 0.01, 0.45),
    ("Polyethylene foam underlay 5 mm", "Underlay", 30, 3e5, 0.1, 0.005, 0.3),
]


def write_cores(root):
    for name, category, rho, E, eta, t, nu in CORES:
        core = dict(Name=name, Density=rho, YoungsModulus=E, Damping=eta, Plateau=0, Thickness=t, PoissonsRatio=nu,
                    Colour=CORE, Texture=7)
        plate("Material", root, name, "ElasticCore", category, NO_SHEET, core=core)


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
