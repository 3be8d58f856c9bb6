#pragma once

// The connection codes 0..30 by which a cavity is bridged: studs, channels,
// clips, ties, mounts. Each code sets how many connections cross a metre of
// wall, the level term of the bridge path above both critical frequencies,
// the spring through which the connection couples the leaves and whether the
// bridge path counts at all.

#include "engine/construction_records.h"

#include <cstdint>

// The connection codes by which a cavity is bridged, with the numbers the
// project files store (TCavity keeps the stored byte; ConnectionOf reads it).
// The names are the frame types of the main window that select each code.
enum class ConnectionCode : std::uint8_t {
    BondedAbsorberLayer = 0,
    TimberStud = 1, // also the ceiling's solid joists
    StaggeredTimberStud = 2,
    TimberStudResilientRail = 3, // also the ceiling's resilient clip or channel
    SteelStud = 4,
    DoubleTimberStud = 5,
    LineConnection6 = 6, // selected by no frame type
    DoubleSteelStud = 7, // also the ceiling's separate joists
    RubberClipTimberStud = 8,
    LineConnection9 = 9,      // selected by no frame type
    RubberClipSteelStud = 10, // also the ceiling's rubber isolation clip
    AcousticStud = 11,
    SteelStudResilientRail = 12,
    DoubleMasonry = 13,
    LineConnection14 = 14, // selected by no frame type
    PointConnections = 15,
    ZGirt = 16,
    ButterflyTies = 17, // also the ceiling's Z girt
    CHStud = 18,
    StaggeredSteelStud = 19,
    LineConnection20 = 20,     // selected by no frame type
    GlazingGap = 21,           // the edge seal of a glazing unit's gap
    TimberStudPointFixed = 22, // a timber stud with a fixing of kind 3 on either side
    FloatingFloorMount = 23,
    IsolationRailSystem = 24,
    SteelStud20Gauge = 25,
    SuspendedSteelGrid = 26,
    NoFrame = 27,
    SteelSpringHanger = 28,
    ResilientBattenSteelRail = 29,
    PolystyreneCushion = 30,
};

constexpr int ConnectionCodeCount = 31;

// The connection of a cavity as stored in it.
constexpr ConnectionCode ConnectionOf(const TCavity& cavity)
{
    return static_cast<ConnectionCode>(cavity.Connection);
}

// The stored number of a connection.
constexpr int CodeNumber(ConnectionCode code)
{
    return static_cast<int>(code);
}

// The number of a polystyrene cushion filling the cavity, for code that
// compares the stored byte of a cavity.
constexpr int CushionConnection = CodeNumber(ConnectionCode::PolystyreneCushion);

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
const ConnectionCodeRow& ConnectionCodeData(ConnectionCode code);

// Connections per metre of a double panel.
double ConnectionsPerMetre(ConnectionCode code, double studSpacing, double depth);
// The same for one cavity of a triple panel, where floating-floor mounts and
// isolation-rail systems (codes 23 and 24) are spread fifty times wider.
double TripleConnectionsPerMetre(ConnectionCode code, double studSpacing, double depth);

// Whether the bridge path of the code is part of the result (not for codes 0, 7, 8 and 28).
bool HasConnectionPath(ConnectionCode code);

// Compliance of a leaf at a connection, from the span of its first layer
// (Lx, Ly) and its bending stiffness: (Lx²·Ly²/(Lx² + Ly²))²/(π⁴·B).
// Throws EngineError when the span or the stiffness is not set.
double PlateCompliance(const TMultiLayer& panel);

// Compliance Ct of the coupling spring from the cavity air compliance sc and
// the plate compliance C, with the weights of the stud kind (timberWeight for
// code 1, steelWeight for codes 4, 13, 16, 17 and 19).
double CouplingCompliance(ConnectionCode code, double sc, double C, double timberWeight, double steelWeight);
