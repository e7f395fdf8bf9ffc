/*
 * Turns a text file into steps and plays them on a session. The constructor reads a step from each
 * line: `ReadStep` finds the verb in `Verbs`, and its reader takes the arguments from `Words` and
 * returns a function for `Play` to call later. Mistakes in the wording therefore show before
 * anything is played, and failures in the game while playing; both become a `DataError` with the
 * line's origin.
 */
#include "playtest/Script.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/input/HitTest.h"
#include "engine/scene/Time.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"

#include <utility>

namespace throng {

namespace {

using Deed = std::function<void(Session&)>;

constexpr float DefaultDragSeconds = 0.25f;
constexpr float LongestWaitSeconds = 120;

/// What is left to read of a line.
class Words {
public:
    Words(std::string_view text, DataOrigin origin) : _text(text), _origin(std::move(origin)) {}

    bool IsEmpty() const { return _text.empty(); }

    // Takes the text up to the first blank and trims what follows, so the next read starts at a
    // word: "wait 2" gives "wait" and leaves "2". With nothing left it returns an empty word,
    // which `Number` refuses.
    std::string Word() {
        const std::string_view word = _text.substr(0, _text.find_first_of(" \t"));
        _text = Trim(_text.substr(word.size()));
        return std::string(word);
    }

    /// A name may hold spaces, so it takes the rest of the line.
    std::string Rest() {
        if (IsEmpty())
            Fail("expected a name or text, found nothing");
        return std::string(std::exchange(_text, {}));
    }

    float Number() {
        const std::string word = Word();
        const std::optional<double> number = ParseReal(word);
        if (!number)
            Fail(fmt::format("expected a number, found '{}'", word));
        return static_cast<float>(*number);
    }

    float Amount() {
        const float amount = Number();
        if (amount < 0)
            Fail("expected a number that is not negative");
        return amount;
    }

    // Braces evaluate from left to right, so x is read before y. As arguments in parentheses the
    // two could be read in either order.
    Vector2 Point() { return {Number(), Number()}; }

    [[noreturn]] void Fail(std::string_view message) const { throw DataError(_origin, message); }

private:
    // A view of the file's text, which lives only as long as the constructor of `Script`. Words
    // are handed out as strings of their own because the steps outlive it.
    std::string_view _text;
    DataOrigin _origin;
};

/// A step that calls a method of the session with one argument.
template <auto Method, auto ReadArgument>
Deed ReadCall(Words& words) {
    // The argument is read while the script is parsed, and only the call waits for `Play`.
    return [argument = (words.*ReadArgument)()](Session& session) { (session.*Method)(argument); };
}

Deed ReadDrag(Words& words) {
    const Vector2 from = words.Point();
    const Vector2 to = words.Point();
    // Optional: "drag 1 2 3 4" takes 0.25 s, "drag 1 2 3 4 0.5" half a second.
    const float seconds = words.IsEmpty() ? DefaultDragSeconds : words.Amount();
    return [=](Session& session) { session.Drag(from, to, seconds); };
}

template <bool ShouldBeVisible>
Deed ReadExpect(Words& words) {
    return [name = words.Rest()](Session&) {
        // Looks once, at the moment of the step; `wait-for` is the step that keeps looking.
        const Sighting sighting = LookFor(name);
        if (ShouldBeVisible && !sighting.IsVisible)
            throw std::runtime_error(fmt::format("'{}' is not visible: {}", name, sighting.Obstacle));
        if (!ShouldBeVisible && sighting.IsVisible)
            throw std::runtime_error(fmt::format("'{}' is visible", name));
    };
}

/// The name is one word here, as the text takes the rest of the line.
Deed ReadExpectText(Words& words) {
    return [name = words.Word(), expected = words.Rest()](Session&) {
        const Ref<SceneObject> element = FindUiObject(name);
        const Ref<Text> text = element ? element->GetComponent<Text>() : nullptr;
        if (!text)
            throw std::runtime_error(fmt::format("'{}' is no text of the interface", name));
        if (text->GetText() != expected)
            throw std::runtime_error(fmt::format("'{}' reads '{}'", name, text->GetText()));
    };
}

Deed ReadWaitFor(Words& words) {
    return [name = words.Rest()](Session& session) {
        if (!session.WaitUntil([&] { return LookFor(name).IsVisible; }, LongestWaitSeconds))
            throw std::runtime_error(fmt::format("'{}' did not appear within {} s", name, LongestWaitSeconds));
    };
}

Deed ReadTimeScale(Words& words) {
    return [scale = words.Amount()](Session&) { Time::SetScale(scale); };
}

// Takes no words, so anything after "restart" is left over and refused by the constructor.
Deed ReadRestart(Words&) {
    return &Session::Restart;
}

// A new step needs an entry here. `ReadCall` serves a method of the session with one argument;
// others need a reader of their own.
constexpr std::pair<std::string_view, Deed (*)(Words&)> Verbs[] = {
    {"wait", ReadCall<&Session::Wait, &Words::Amount>},
    {"wait-for", ReadWaitFor},
    {"tap", ReadCall<&Session::Tap, &Words::Rest>},
    {"press", ReadCall<&Session::Press, &Words::Point>},
    {"move", ReadCall<&Session::Move, &Words::Point>},
    {"release", ReadCall<&Session::Release, &Words::Point>},
    {"drag", ReadDrag},
    {"type", ReadCall<&Session::Type, &Words::Rest>},
    {"shot", ReadCall<&Session::Shot, &Words::Rest>},
    {"expect", ReadExpect<true>},
    {"expect-not", ReadExpect<false>},
    {"expect-text", ReadExpectText},
    {"timescale", ReadTimeScale},
    {"restart", ReadRestart},
};

Deed ReadStep(Words& words) {
    const std::string verb = words.Word();
    std::vector<std::string> known;
    for (const auto& [name, read] : Verbs) {
        if (name == verb)
            return read(words);
        known.emplace_back(name);
    }
    // Reached only when no verb matched, so `known` holds them all for the suggestion.
    words.Fail(fmt::format("unknown step '{}'{}", verb, SuggestNearest(verb, known)));
}

}  // namespace

Script::Script(const std::filesystem::path& file) {
    // Each step keeps a copy of the origin, and all copies share this one file name.
    DataOrigin origin{std::make_shared<const std::string>(file.string())};
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        throw DataError(origin, "the file cannot be read");

    for (const std::string_view line : Split(*text, '\n')) {
        // The line number has to rise on every line, so it stands first in the condition. A first
        // line "# --a b" gives the options "--a b", and is then skipped as a comment.
        if (++origin.Line == 1 && line.starts_with("# --"))
            _options = Trim(line.substr(1));
        // Cuts at the first '#' anywhere in the line, so no name or text in a step can contain
        // one.
        Words words(Trim(line.substr(0, line.find('#'))), origin);
        if (!words.IsEmpty())
            _steps.push_back({origin, ReadStep(words)});
        // A reader takes only the words it needs: "wait 2 3" fails here over the "3".
        if (!words.IsEmpty())
            words.Fail(fmt::format("unexpected '{}' at the end of the step", words.Rest()));
    }
}

void Script::Play(Session& session) const {
    for (const Step& step : _steps) {
        try {
            step.Run(session);
        } catch (const std::exception& error) {
            // The first step that fails ends the script, with its line added to the message.
            throw DataError(step.Origin, error.what());
        }
    }
}

}  // namespace throng
