#pragma once

#include <cstdint>
#include <vector>

namespace throng {

/// What a piece of work took, in milliseconds. Processor times hardly change when other programs share the machine.
struct Cost {
    double Wall = 0;
    double Thread = 0;
    double Process = 0;  ///< Includes the threads of a software graphics driver.

    static Cost Now();
    Cost operator-(const Cost& earlier) const;
};

template <class Work>
Cost CostOf(Work&& work) {
    const Cost before = Cost::Now();
    work();
    return Cost::Now() - before;
}

double Median(std::vector<double> samples);
double Median(const std::vector<Cost>& samples, double Cost::* clock);

/// How often this thread has called operator new.
std::int64_t AllocationsSoFar();

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace throng
