#pragma once

#include <string>

#include "model/network_params.h"

// The nine values of the parameter report, each as a double.
struct ReportValues {
    double floors = 0;
    double cableLength = 0;   // all floor heights, m
    double amplifier = 0;     // dBuV
    double networkLevel = 0;  // urSeti cut toward zero, dBuV
    double target = 0;        // dBuV
    double lowerBound = 0;    // the target window as entered, never narrowed
    double upperBound = 0;
    double channels = 0;
    double cableLoss = 0;  // dB

    static ReportValues of(const NetworkParams& p, double urSeti);
};

// The report's text: a heading and eight lines, each ending with CR LF.
std::string reportText(const ReportValues& v);
