#include "bench/Benchmarks.h"

namespace throng {

void Benchmarks::MeasureFeel() {
    MeasureSwipe();
}

}  // namespace throng
