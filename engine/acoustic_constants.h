#pragma once

// Constants of air shared by the panel models. Each model uses the values it
// was fitted with, so some models carry their own air impedance.

constexpr double SpeedOfSound = 343.0; // m/s
// c0²/(2π): the critical frequency of a plate is this times √(m''/B).
constexpr double CoincidenceConstant = 18724.419899818394;
// Shear modulus from Young's modulus with ν = 0.3: G = E/2.6.
constexpr double ShearModulusDivisor = 2.6;
// ρ0·c0 with ρ0 = 1.2 kg/m³: the air impedance of the mass law, porous layers and profiled sheets.
constexpr double AirImpedance = 411.6;
