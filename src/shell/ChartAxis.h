// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

// The value axis of a chart: the range of its values rounded out to a step of
// a readable size (1, 2 or 5 times a power of ten) giving about `steps` steps.
struct ChartAxis {
    double low = 0;
    double high = 1;
    double step = 1;

    static ChartAxis around(double lowest, double highest, int steps)
    {
        const double rough = std::max(10.0, highest - lowest) / steps;
        const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
        const double step = rough / magnitude < 2   ? 2 * magnitude
                            : rough / magnitude < 5 ? 5 * magnitude
                                                    : 10 * magnitude;
        const double low = std::floor(lowest / step) * step;
        return {low, std::max(low + step, std::ceil(highest / step) * step), step};
    }
};
