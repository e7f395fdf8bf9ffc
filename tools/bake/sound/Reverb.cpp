#include "bake/sound/Reverb.h"

#include "engine/data/Fields.h"

#include <cmath>

namespace throng {

namespace {

// In samples. All are prime, so that no two echoes pile up.
constexpr std::array<std::size_t, 3> DiffuserLengths{113, 251, 523};
constexpr std::array<std::size_t, 4> WallDistances{1087, 1427, 1783, 2269};
constexpr float Diffusion = 0.62f;
/// The share of the treble that a wall gives back.
constexpr float WallBrightness = 0.55f;

/// Smears each sound in time without colouring it.
void Diffuse(Samples& samples, std::size_t length) {
    Samples line(length);
    std::size_t position = 0;
    for (float& sample : samples) {
        const float delayed = line[position];
        const float stored = sample + delayed * Diffusion;
        line[position] = stored;
        sample = delayed - stored * Diffusion;
        if (++position == length)
            position = 0;
    }
}

/// The way to a wall and back, on which a sound grows fainter and duller.
class Reflection {
public:
    Reflection(std::size_t length, float seconds) : _line(length), _gain(std::pow(FallPerSample(seconds), length)) {}

    float Read() { return _dulled += (_line[_position] * _gain - _dulled) * WallBrightness; }

    void Write(float sample) {
        _line[_position] = sample;
        if (++_position == _line.size())
            _position = 0;
    }

private:
    Samples _line;
    float _gain;
    std::size_t _position = 0;
    float _dulled = 0;
};

}  // namespace

void Reverb::Describe(Fields& fields) {
    fields("amount", Amount);
    fields("seconds", Seconds);
    fields.Require(Seconds > 0 && Seconds <= 10, "a reverb lasts more than 0 and at most 10 seconds");
}

std::array<Samples, 2> Reverb::Echo(const Samples& dry) const {
    if (Amount == 0)
        return {};

    Samples input = dry;
    input.resize(dry.size() + ToSampleCount(Seconds));
    for (const std::size_t length : DiffuserLengths)
        Diffuse(input, length);

    const auto wall = [&](int index) { return Reflection(WallDistances[index], Seconds); };
    std::array walls{wall(0), wall(1), wall(2), wall(3)};
    std::array sides{Samples(input.size()), Samples(input.size())};
    for (std::size_t i = 0; i < input.size(); ++i) {
        const float a = walls[0].Read(), b = walls[1].Read(), c = walls[2].Read(), d = walls[3].Read();
        // Every wall feeds every other, through a matrix that neither adds energy nor loses any.
        walls[0].Write(input[i] + (a + b + c + d) / 2);
        walls[1].Write(input[i] + (a - b + c - d) / 2);
        walls[2].Write(input[i] + (a + b - c - d) / 2);
        walls[3].Write(input[i] + (a - b - c + d) / 2);
        sides[0][i] = (a + c) * Amount / 2;
        sides[1][i] = (b + d) * Amount / 2;
    }
    return sides;
}

}  // namespace throng
