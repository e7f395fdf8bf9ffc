/*
 * Parses the text of a score into notes on a grid of steps. ScoreParser goes through the words
 * once, and every word but the bar line moves StepCount on by its number of repeats. Notes take
 * their step from that count, and a hold reaches back to lengthen the notes that began last.
 * Anything unreadable is reported through the data node it came from.
 */
#include "bake/sound/Score.h"

#include "engine/base/Text.h"

#include <cmath>
#include <sstream>

namespace throng {

namespace {

constexpr float ConcertAHertz = 440;
constexpr float SoftLoudness = 0.5f;
constexpr int MaxRepeats = 1024;

std::optional<float> PitchOfName(std::string_view name) {
    // The place of a letter in this string is its distance from C in semitones, with the blanks
    // standing for the black keys.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t degree = name.empty() ? std::string_view::npos : scale.find(name.front());
    if (degree == std::string_view::npos)
        return std::nullopt;
    name.remove_prefix(1);

    const int accidental = name.starts_with('#') - name.starts_with('b');
    const std::optional<std::int64_t> octave = ParseInteger(name.substr(accidental != 0));
    if (!octave || *octave < 0 || *octave > 9)
        return std::nullopt;
    // F#4 gives 5 - 9 + 1 + 0 = -3 semitones, which is about 370 Hz.
    const int fromConcertA =
        static_cast<int>(degree - scale.find('A')) + accidental + 12 * static_cast<int>(*octave - 4);
    return ConcertAHertz * std::exp2(fromConcertA / 12.0f);
}

class ScoreParser {
public:
    // Keeps a reference, so the node must outlive the parser.
    explicit ScoreParser(const DataNode& text) : _text(text) {}

    Score Parse() {
        std::istringstream words(_text.AsText());
        for (std::string word; words >> word;) {
            if (word == "|")
                CloseBar();
            else
                ReadRepeated(word);
        }
        // A score that gets through thus has at least one step, and Part::Perform and PerformTrack
        // rely on that when they advance or divide by StepCount.
        if (_score.Notes.empty())
            _text.Fail("there are no notes");
        return _score;
    }

private:
    void CloseBar() {
        if (++_barCount == 1)
            _barLength = _score.StepCount;
        // Compares the running total, so if the first bar has 8 steps, the third must close at 24.
        if (_score.StepCount != _barCount * _barLength)
            _text.Fail(fmt::format("bar {} does not have {} steps, as the first has", _barCount, _barLength));
    }

    void ReadRepeated(std::string_view word) {
        const std::size_t star = word.find('*');
        // A count that cannot be read becomes 0 and fails the check below.
        const std::int64_t count = star == word.npos ? 1 : ParseInteger(word.substr(star + 1)).value_or(0);
        if (count < 1 || count > MaxRepeats)
            _text.Fail(fmt::format("'{}' has no sensible number of repeats", word));
        // Holds repeat too, so `C4 -*3` is one note of four steps.
        for (int i = 0; i < count; ++i, ++_score.StepCount)
            ReadStep(word.substr(0, star));
    }

    void ReadStep(std::string_view word) {
        if (word == "-") {
            // Lengthens every note of the last chord. After a rest the span is empty, and the hold
            // is just one more silent step.
            for (Note& note : std::span(_score.Notes).subspan(_firstSounding))
                ++note.Length;
            return;
        }
        _firstSounding = _score.Notes.size();
        if (word == ".")
            return;

        const bool isSoft = word.ends_with('_');
        word.remove_suffix(isSoft);
        for (const std::string_view name : Split(word, '+'))
            _score.Notes.push_back(
                {.Step = _score.StepCount, .Hertz = Pitch(name), .Loudness = isSoft ? SoftLoudness : 1});
    }

    float Pitch(std::string_view name) const {
        if (name == "x")
            return ConcertAHertz;
        // An empty optional compares as less than zero, so a word that is no number goes on to be
        // tried as a name.
        if (const std::optional<double> hertz = ParseReal(name); hertz > 0)
            return static_cast<float>(*hertz);
        if (const std::optional<float> hertz = PitchOfName(name))
            return *hertz;
        _text.Fail(fmt::format("'{}' is not a note", name));
    }

    const DataNode& _text;
    Score _score;
    std::size_t _firstSounding = 0;
    int _barCount = 0;
    int _barLength = 0;
};

}  // namespace

Score ParseScore(const DataNode& text) {
    return ScoreParser(text).Parse();
}

}  // namespace throng
