/*
 * Each builder here has a text constant giving the exact element the writer should produce for it,
 * including how many decimals each field is written with. A string comparison fails on any
 * difference. Plate is built from SideA, SideB, Core and Profile, and Cavity and Facing reuse
 * Absorber and Core; PlateText, CavityText and FacingText are assembled from the matching smaller
 * texts in the same way. Raw prints a node so it can be compared with these constants, and Project
 * wraps the parts into a whole document.
 */
#pragma once

// Sample records and the element texts they are written as, spelled out by
// hand from the file layout, shared by the element tests.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"
#include "tests/fixtures/profile_ribs.h"

#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace construction_xml_fixtures {

// The text of one element on a single line.
inline std::string Raw(pugi::xml_node node)
{
    std::ostringstream out;
    // format_raw with an empty indent prints no line breaks or spaces between tags, which is how
    // the constants are written.
    node.print(out, "", pugi::format_raw);
    return out.str();
}

inline TSheetMaterial SideA()
{
    // The order is name, density, eta, E and Poisson's ratio, then thickness, colour and texture,
    // matching the values in SheetAText.
    return {{"Gypsum board 13 mm", 680.5, 0.012, 2.5e9, 0.3}, 0.0128, 12632256, 4};
}

inline TSheetMaterial SideB()
{
    return {{"Plywood", 550.0, 0.02, 7.1e9, 0.25}, 0.009, 4210816, 0};
}

inline TCoreMaterial Core()
{
    // Description, density, eta, E, Poisson's ratio, plateau, thickness, colour, texture.
    return {"Polystyrene", 15.25, 0.015, 3.5e6, 0.1, 12, 0.05, 65535, 6};
}

inline TProfile Profile()
{
    TProfile p;
    p.Name = "Trapezoid 35";
    // RibW comes out as 0.04 and RibL as 0.2, so the width is the first argument.
    SetRibs(p, 0.04, 0.2, 0.035, 0.06);
    return p;
}

inline TPlate Plate()
{
    TPlate p;
    p.Name = "Gypsum board";
    // PlateText writes this kind as 2.
    p.Sort = MatType::ElasticCore;
    p.SideA = SideA();
    p.SideB = SideB();
    p.Core = Core();
    p.NumberOfLinings = 2;
    p.OrthoRatio = 1.5;
    p.AnisotropicRatio = 0.75;
    p.Profile = Profile();
    return p;
}

inline TInfill Absorber()
{
    TInfill a;
    // Colour 8421376, thickness 0.05, density 12 and flow resistivity 8000, as in AbsorberFields.
    SetInfill(a, "Glass wool 50", 8421376, 0.05, 12, 8000);
    return a;
}

inline TCavity Cavity()
{
    // Designated initialisers have to follow the order in which the fields are declared.
    return {.D = 0.092,
            .StudSpacing = 0.6,
            .Resistance = 5000,
            .Absorber = Absorber(),
            .Core = Core(),
            .Connection = 3,
            .LeftFixing = 1,
            .RightFixing = 3};
}

inline TFacingMaterial Facing()
{
    TFacingMaterial f;
    // Only the infill part is copied; the flags are then set, and Installed is written as False.
    static_cast<TInfill&>(f) = Absorber();
    f.Installed = false;
    f.Applied = true;
    f.Alone = false;
    return f;
}

inline TTriplePanel TriplePanel()
{
    // Cavity1's fields are written with suffix 0 and Cavity2's with suffix 1.
    TTriplePanel t;
    t.Cavity1.D = 0.1;
    t.Cavity2.D = 0.05;
    t.Cavity1.Connection = 29;
    t.Cavity2.Connection = 4;
    t.Cavity1.StudSpacing = 0.6;
    t.Cavity2.StudSpacing = 0.45;
    t.Cavity1.Resistance = 5000;
    t.Cavity2.Resistance = 12000;
    return t;
}

// Bands 4..24 hold 36.0, 37.5, 39.0, ... except 52 dB at 100 Hz; the rest -50.
inline spectrum Reference()
{
    spectrum s;
    s.fill(-50);
    for (int b = 4; b <= 24; ++b)
        s[static_cast<std::size_t>(b)] = 30 + 1.5 * b;
    // Band 7 is written as F100.
    s[7] = 52;
    return s;
}

// Each field has its own format: density with one decimal, Young's modulus as an integer,
// Poisson's ratio with three decimals and thickness with five.
const std::string SheetAText = "<Name>Gypsum board 13 mm</Name><Density>680.5</Density>"
                               "<YoungsModulus>2500000000</YoungsModulus><eta>0.012</eta>"
                               "<PoissonsRatio>0.300</PoissonsRatio><thickness>0.01280</thickness>"
                               "<colour>12632256</colour><Texture>4</Texture>";
const std::string SheetBText = "<Name>Plywood</Name><Density>550.0</Density>"
                               "<YoungsModulus>7100000000</YoungsModulus><eta>0.02</eta>"
                               "<PoissonsRatio>0.250</PoissonsRatio><thickness>0.00900</thickness>"
                               "<colour>4210816</colour><Texture>0</Texture>";
// E is written with seven decimals, and the elements appear in a different order from the Core()
// initialiser.
const std::string CoreText =
    "<Core><Description>Polystyrene</Description><T>0.05000</T><Density>15.25</Density>"
    "<E>3500000.0000000</E><eta>0.015</eta><Plateau>12</Plateau><colour>65535</colour>"
    "<PoissonsRatio>0.10</PoissonsRatio></Core>";
const std::string ProfileText = "<Profile><Name>Trapezoid 35</Name><RibL>0.2</RibL><RibH>0.035</RibH>"
                                "<RibW>0.04</RibW><RibV>0.06</RibV></Profile>";
const std::string PlateText = "<Plate><Name>Gypsum board</Name><Sort>2</Sort><Material_1>" + SheetAText +
                              "</Material_1><Material_2>" + SheetBText + "</Material_2>" + CoreText +
                              "<NumberOfLinings>2</NumberOfLinings><OrthoRatio>1.500</OrthoRatio>"
                              "<AnisotropicRatio>0.750</AnisotropicRatio>" +
                              ProfileText + "</Plate>";
const std::string AbsorberFields = "<Description>Glass wool 50</Description><Thickness>0.05</Thickness>"
                                   "<Density>12</Density><FlowResistivity>8000</FlowResistivity>";
// A cavity's Absorber element also holds the Core element, and D is written with four decimals.
const std::string CavityText = "<Cavity><Absorber>" + AbsorberFields + "<Installed>True</Installed>" +
                               "<colour>8421376</colour>" + CoreText +
                               "</Absorber><D>0.0920</D><Connection>3</Connection>"
                               "<StudSpacing>0.6000</StudSpacing><Resistance>5000.0000</Resistance>"
                               "<LeftFixing>1</LeftFixing><RightFixing>3</RightFixing></Cavity>";
const std::string FacingText = "<Facing><Absorber>" + AbsorberFields +
                               "<Installed>False</Installed><colour>8421376</colour></Absorber>"
                               "<Applied>True</Applied><Alone>False</Alone></Facing>";
const std::string TriplePanelText = "<TriplePanel><D0>0.1000</D0><D1>0.0500</D1><Connection0>29</Connection0>"
                                    "<Connection1>4</Connection1><StudSpacing0>0.6000</StudSpacing0>"
                                    "<StudSpacing1>0.4500</StudSpacing1><Resistance0>5000.0000</Resistance0>"
                                    "<Resistance1>12000.0000</Resistance1></TriplePanel>";
const std::string ReferenceText = "<ReferenceSpectrum><F50>36.0</F50><F63>37.5</F63><F80>39.0</F80>"
                                  "<F100>52.0</F100><F125>42.0</F125><F160>43.5</F160><F200>45.0</F200>"
                                  "<F250>46.5</F250><F315>48.0</F315><F400>49.5</F400><F500>51.0</F500>"
                                  "<F630>52.5</F630><F800>54.0</F800><F1k>55.5</F1k><F1k25>57.0</F1k25>"
                                  "<F1k6>58.5</F1k6><F2k>60.0</F2k><F2k5>61.5</F2k5><F3k15>63.0</F3k15>"
                                  "<F4k>64.5</F4k><F5k>66.0</F5k></ReferenceSpectrum>";
const std::string SoundFieldText =
    "<SoundField><IncidentAngle>0.5</IncidentAngle><TypeOfSoundField>1</TypeOfSoundField></SoundField>";
// A true SewellsCorrection is written as -1 and a false EdgeDamping as 0, unlike the True/False
// text of the other flags.
const std::string PartitionText =
    "<Partition><SewellsCorrection>-1</SewellsCorrection><EdgeDamping>0</EdgeDamping>"
    "<Height>2.7</Height><Length>4</Length><FloorWidth>3.6</FloorWidth>"
    "<FloorLength>4.25</FloorLength></Partition>";

inline TSoundFieldSettings SoundField()
{
    return {.TypeOfSoundField = 1, .IncidentAngle = 0.5};
}

inline TPartition Partition()
{
    return {.Height = 2.7,
            .Length = 4,
            .FloorWidth = 3.6,
            .FloorLength = 4.25,
            .SewellsCorrection = true,
            .EdgeDamping = false};
}

// A project document with `header` inside "Header", `construction` inside
// "Construction" and `rest` as the root's further children (position 2 on).
inline std::string Project(const std::string& header, const std::string& construction,
                           const std::string& rest)
{
    return "<?xml version=\"1.0\"?><OrvelConstruction><Header>" + header + "</Header><Construction>" +
           construction + "</Construction>" + rest + "</OrvelConstruction>";
}

} // namespace construction_xml_fixtures
