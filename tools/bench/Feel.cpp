#include "bench/Benchmarks.h"

namespace throng {

void Benchmarks::MeasureFeel() {
    MeasureMix();
}

}  // namespace throng
