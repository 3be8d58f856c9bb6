/*
 * Each spectrum starts zero-initialised and keeps its zeros until a model writes it.
 */
#include "engine/diagnostic_spectra.h"

spectrum SigmaSpectrum{};
spectrum ZbSpectrum{};
spectrum Z2Spectrum{};
spectrum RdeltaSpectrum{};
spectrum ZbZ2Spectrum{};
