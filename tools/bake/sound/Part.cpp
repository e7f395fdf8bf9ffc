/*
 * Mixes the notes of a score into one channel, repeat by repeat. The instrument renders each
 * distinct pair of pitch and length once, and Perform places the recording at its step with its
 * own delay and gain.
 */
#include "bake/sound/Part.h"

#include "engine/base/RandomSource.h"
#include "engine/data/Fields.h"

#include <map>

namespace throng {

void Part::Describe(Fields& fields) {
    Sound.Describe(fields);
    fields("notes", Notes);
    fields("volume", Volume);
    fields("swing", Swing);
    fields("scatter", Scatter);
    fields.Require(Swing >= 0 && Swing <= 1 && Scatter >= 0 && Scatter <= 1, "swing and scatter must be from 0 to 1");
}

Samples Part::Perform(const Score& score, int stepCount, double stepSeconds) const {
    // A tune uses few different notes, so each is synthesised once.
    std::map<std::pair<float, int>, Samples> recordings;
    // The references stay valid while more recordings come in, since a std::map does not move its
    // elements.
    const auto recordingOf = [&](const Note& note) -> const Samples& {
        Samples& recording = recordings[{note.Hertz, note.Length}];
        if (recording.empty())
            recording = Sound.Play(note.Hertz, static_cast<float>(note.Length * stepSeconds));
        return recording;
    };

    // The seed comes from the score alone, so a bake can be repeated.
    RandomSource random(score.Notes.size());
    Samples performance(ToSampleCount(stepCount * stepSeconds));
    for (int first = 0; first < stepCount; first += score.StepCount) {
        for (const Note& note : score.Notes) {
            const int step = first + note.Step;
            // Counts from the start of the performance, not of the repeat. With Swing 0.5 and
            // steps of 0.2 s, step 3 sounds at 3.5 * 0.2 = 0.7 s.
            const double lateness = step % 2 * Swing + random.Value() * Scatter;
            const float gain = Volume * note.Loudness * (1 - random.Value() * Scatter);
            MixInto(performance, recordingOf(note), ToSampleCount((step + lateness) * stepSeconds), gain);
        }
    }
    return performance;
}

}  // namespace throng
