/*
 * Reads clocks, memory use and a count of allocations for the benchmarks. It replaces the
 * program's global `operator new` and `operator delete`, so code that never calls these functions
 * is counted as well. Times and allocations are running totals, to be read before and after the
 * work and subtracted.
 */
#include "bench/Meters.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace throng {

namespace {

constexpr double BytesPerMegabyte = 1 << 20;

// Per thread, so counting needs no lock. A plain integer set to a constant needs no allocation of
// its own, which would lead back into `operator new`.
thread_local std::int64_t allocations = 0;

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Cost Cost::Now() {
    return {MillisecondsOn(CLOCK_MONOTONIC), MillisecondsOn(CLOCK_THREAD_CPUTIME_ID),
            MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID)};
}

Cost Cost::operator-(const Cost& earlier) const {
    return {Wall - earlier.Wall, Thread - earlier.Thread, Process - earlier.Process};
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // An even count gives the upper of the two middle samples: of 4, the third smallest. `at`
    // throws when there are none.
    return samples.at(samples.size() / 2);
}

double Median(const std::vector<Cost>& samples, double Cost::* clock) {
    std::vector<double> times;
    for (const Cost& sample : samples)
        times.push_back(sample.*clock);
    return Median(std::move(times));
}

std::int64_t AllocationsSoFar() {
    return allocations;
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / BytesPerMegabyte;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in units of 1024 bytes.
    return static_cast<double>(usage.ru_maxrss) * 1024 / BytesPerMegabyte;
}

}  // namespace throng

// AddressSanitizer brings operators of its own, so that build counts nothing.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++throng::allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

// Must stay paired with the `malloc` above.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
#endif
