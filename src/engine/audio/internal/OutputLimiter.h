#pragma once

namespace throng {

/// Keeps what is heard below a ceiling: it turns the whole output down as soon as the voices could pass it, and back up
/// quickly once they no longer can. OpenAL's own limiter holds the output at full scale, where a phone's speaker
/// already rattles and two loud sounds that meet over the music would be squashed.
///
/// It cannot hear the card, so it adds up the loudest sample that each voice may play in each of the coming stretches:
/// the output can be no louder than that, though it is often softer.
class OutputLimiter {
public:
    static constexpr float CeilingDecibels = -1.5f;
    /// Stretch by stretch, so that a beat of the music and a chime after it do not count as if they met. Together they
    /// reach 0.1 s ahead of the clock, which covers the sound card's own lead.
    static constexpr double StretchSeconds = 0.01;
    static constexpr int StretchCount = 10;
    /// How far apart two voices may be on the card from where the clock has them, as each started at one of the card's
    /// blocks.
    static constexpr double SlackSeconds = 0.025;

    /// The gain for the whole output, given the loudest that the voices may sound together, full scale being 1.
    float Follow(float foreseenPeak, float realSeconds);

private:
    float _gain = 1;
};

}  // namespace throng
