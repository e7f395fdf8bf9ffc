#include "bench/Benchmarks.h"

namespace throng {

void Benchmarks::MeasureFeel() {
    MeasureColours();
    MeasureMix();
}

}  // namespace throng
