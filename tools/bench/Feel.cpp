/*
 * Runs the feel measurements in sequence; an exception from one skips the rest.
 */
#include "bench/Benchmarks.h"

namespace throng {

void Benchmarks::MeasureFeel() {
    MeasureSwipe();
    MeasureStraddle();
    MeasureColours();
    MeasureMix();
    MeasureInterfaceSounds();
}

}  // namespace throng
