#pragma once

// The connection codes 0..30 by which a cavity is bridged: studs, channels,
// clips, ties, mounts. Each code sets how many connections cross a metre of
// wall, the level term of the bridge path above both critical frequencies,
// the spring through which the connection couples the leaves and whether the
// bridge path counts at all.

#include "engine/construction_records.h"

#include <cstdint>

constexpr int ConnectionCodeCount = 31;

// The code of a polystyrene cushion filling the cavity: a model of its own.
constexpr int CushionConnection = 30;

// How the number of connections per metre N follows from the stud spacing s
// and the cavity depth D.
enum class ConnectionDensityRule : std::uint8_t {
    PerSpacing,        // N = 1/(factor·s)
    PerSpacingSquared, // N = 1/s²
    Fixed,             // N = factor
    PerDepth           // N = 1/(factor·D)
};

// The spring coupling the leaves through the connection.
enum class ConnectionSpring : std::uint8_t {
    CavityAir,  // the cavity air alone
    TimberStud, // cavity air in series with the plates, weighted 0.6
    SteelStud   // cavity air in series with the plates, weighted 4
};

struct ConnectionCodeRow {
    ConnectionDensityRule Rule;
    double Factor;
    double LevelA; // dB, used where the bridge path is added above both critical frequencies
    ConnectionSpring Spring;
    bool Bridges; // the bridge path is part of the result
};

// Throws EngineError for a code outside 0..30.
const ConnectionCodeRow& ConnectionCodeData(int code);

// Connections per metre of a double panel.
double ConnectionsPerMetre(int code, double studSpacing, double depth);
// The same for one cavity of a triple panel, where floating-floor mounts and
// isolation-rail systems (codes 23 and 24) are spread fifty times wider.
double TripleConnectionsPerMetre(int code, double studSpacing, double depth);

// Whether the bridge path of the code is part of the result (not for codes 0, 7, 8 and 28).
bool HasConnectionPath(int code);

// Compliance of a leaf at a connection, from the span of its first layer
// (Lx, Ly) and its bending stiffness: (Lx²·Ly²/(Lx² + Ly²))²/(π⁴·B).
// Throws EngineError when the span or the stiffness is not set.
double PlateCompliance(const TMultiLayer& panel);

// Compliance Ct of the coupling spring from the cavity air compliance sc and
// the plate compliance C, with the weights of the stud kind (timberWeight for
// code 1, steelWeight for codes 4, 13, 16, 17 and 19).
double CouplingCompliance(int code, double sc, double C, double timberWeight, double steelWeight);
