/*
 * Turns coverage into signed distances by running a squared distance transform twice, once towards
 * the uncovered pixels and once towards the covered ones, and subtracting the roots. Each
 * transform handles the columns first and then the rows of that result, which together give the
 * true distance in the plane.
 */
#include "engine/render/internal/DistanceField.h"

#include <cmath>

namespace throng {

namespace {

// Large but finite, as the difference of two infinities in Crossing would not be a number.
constexpr float Far = 1e10f;

/// Felzenszwalb and Huttenlocher's transform: replaces each value of a line by the least, over all cells, of that
/// cell's value plus the squared distance to it, by finding the lower envelope of the parabolas.
class LineTransform {
public:
    explicit LineTransform(int maxLength) : _values(maxLength), _apexes(maxLength), _starts(maxLength + 1) {}

    void Apply(float* line, std::ptrdiff_t stride, int length) {
        for (int i = 0; i < length; ++i)
            _values[i] = line[i * stride];
        FindEnvelope(length);
        for (int i = 0, piece = 0; i < length; ++i) {
            // Pieces run from left to right, so the search goes on from the last cell's piece, and
            // the whole line takes linear time.
            while (_starts[piece + 1] < static_cast<float>(i))
                ++piece;
            const int apex = _apexes[piece];
            line[i * stride] = _values[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

private:
    float Crossing(int a, int b) const {
        // Where the parabolas of a and b meet: for equal values at 4 and 0, that is 16 / 8 = 2.
        return (_values[a] - _values[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
    }

    void FindEnvelope(int length) {
        _apexes[0] = 0;
        _starts[0] = -INFINITY;
        _starts[1] = INFINITY;
        for (int i = 1, last = 0; i < length; ++i) {
            // Drops parabolas that the new one hides entirely. The first piece starts at minus
            // infinity, which no crossing reaches, so last stays at 0 or above.
            while (Crossing(i, _apexes[last]) <= _starts[last])
                --last;
            _starts[last + 1] = Crossing(i, _apexes[last]);
            _apexes[++last] = i;
            _starts[last + 1] = INFINITY;
        }
    }

    std::vector<float> _values;
    std::vector<int> _apexes;
    std::vector<float> _starts;
};

/// Squared distances to the covered part, or to the rest.
std::vector<float> SquaredDistances(std::span<const float> coverage, Vector2Int size, bool toCovered) {
    std::vector<float> grid;
    grid.reserve(coverage.size());
    for (const float covered : coverage) {
        const float share = toCovered ? covered : 1 - covered;
        // Takes the edge to cross a half covered pixel at its centre: a share of 0.25 lies 0.25
        // from it, and 0.5 or more counts as reached.
        const float toEdge = std::max(0.5f - share, 0.0f);
        grid.push_back(share == 0 ? Far : toEdge * toEdge);
    }
    LineTransform transform(std::max(size.x, size.y));
    for (int x = 0; x < size.x; ++x)
        transform.Apply(&grid[x], size.x, size.y);
    for (std::size_t row = 0; row < grid.size(); row += size.x)
        transform.Apply(&grid[row], 1, size.x);
    return grid;
}

}  // namespace

std::vector<float> SignedDistances(std::span<const float> coverage, Vector2Int size) {
    std::vector<float> distances = SquaredDistances(coverage, size, /*toCovered=*/false);
    const std::vector<float> outside = SquaredDistances(coverage, size, /*toCovered=*/true);
    // A pixel covered by a quarter gets 0 - 0.25 = -0.25, and a half covered one gets 0. If no
    // pixel is uncovered, the values are about 100000.
    for (std::size_t i = 0; i < distances.size(); ++i)
        distances[i] = std::sqrt(distances[i]) - std::sqrt(outside[i]);
    return distances;
}

}  // namespace throng
