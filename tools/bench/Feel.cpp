#include "bench/Benchmarks.h"

namespace throng {

void Benchmarks::MeasureFeel() {
    MeasureColours();
}

}  // namespace throng
