#pragma once

// Panels whose stiffness differs with direction: orthotropic sheets, profiled
// sheets and composite decks, integrated over the angles of incidence, and
// the empirical rib model of trapezoidal sheets.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"
#include "engine/panel_context.h"

// Computes m'', the two critical frequencies and the loss factor at 1 kHz
// (with or without damped edges) from the panel and fills points 1..120. m
// and B are accepted for the callers' convenience and not used.
void OrthotropicSinglePanelTL(const TMultiLayer& panel, bool edgeDamping, FinePoints& tl, double m, double B);

// Diffuse-field transmission loss of an orthotropic plate of surface mass m,
// critical frequencies fc1 and fc2 and loss factor eta: points 1..120.
void OrthotropicPanelTL(FinePoints& tl, double m, double fc1, double fc2, double eta);

// Plane-wave transmission coefficient at x = sin²θ of a plate of impedance
// z0 = iωm'' with complex stiffness factor (1 + iη) and trace ratio v.
double PlateTransmissionCoefficient(double x, double omegaMass, double eta, double v);

// ∫₀ᵃ of the plane-wave transmission coefficient over x by the 16-point Gauss-Legendre rule.
double GaussLegendreIntegrate(double a, double omegaMass, double eta, double v);

// Trapezoidal sheets: the rib model when the profile is within its range and
// the context's UseLamWindle is set, otherwise the orthotropic model.
void ProfiledPanelTL(const TMultiLayer& panel, const TPanelContext& context, FinePoints& tl, double m,
                     double B);

// Steps of the rib model. Band spectra are indexed like `spectrum`.
void LamWindleBaseTL(spectrum& bands, double fc1, double m);
double LamWindleModeCoefficient(int mode, double ribRatio);
double LamWindleStripFrequency(double E, double density, double t, double W, double lambda);
// The five rib-mode dips (dB) at band centre f for a rib mode
// at fm; t is the sheet thickness (m), R the developed length over the pitch.
double LamWindleDip1(double fm, double f, double t, double R);
double LamWindleDip2(double fm, double f, double t, double R);
double LamWindleDip3(double fm, double f, double t, double R);
double LamWindleDip4(double fm, double f, double t, double R);
double LamWindleDip5(double fm, double f, double t, double R);
