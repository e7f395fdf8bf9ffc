#include "bench/Benchmarks.h"

namespace throng {

void Benchmarks::MeasureFeel() {
    MeasureSwipe();
    MeasureColours();
    MeasureMix();
    MeasureInterfaceSounds();
}

}  // namespace throng
