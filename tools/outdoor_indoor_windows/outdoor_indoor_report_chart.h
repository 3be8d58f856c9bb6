#pragma once

// The calculator's chart as the report writer draws it.

#include "reports/report_chart.h"

#include <cstdint>

class TOutdoorIndoorChart;

// Every series with points, as drawn and as listed. The chart's points stand at band
// column − 1; the report's chart has one-third octaves from 50 Hz at 1, 2, 3 ... and an
// octave where its middle third stands.
TReportChart OutdoorIndoorReportChart(const TOutdoorIndoorChart& chart, std::int32_t bandwidth);
