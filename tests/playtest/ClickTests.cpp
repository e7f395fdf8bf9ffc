#include "engine/audio/AudioClock.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/player/Playthrough.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace throng {

namespace {

/// What began to sound in each frame, and which buttons were clicked in it.
class Ears : public Tracked {
public:
    Ears() {
        EngineState<AudioClock>().OnAdvanced +=
            Bind(this, [this](std::span<const std::shared_ptr<Playback>> playbacks) {
                _isSomethingNewHeard = std::ranges::any_of(
                    playbacks, [](const auto& playback) { return playback->IsNew && playback->Gain() > 0; });
            });
    }

    void ListenToNewButtons() {
        for (const Ref<Button>& button : FindComponents<Button>()) {
            if (std::ranges::find(_buttons, button) != _buttons.end())
                continue;
            _buttons.push_back(button);
            button->OnClick += Bind(this, [this, path = button->Object().Path()] { _clicked.push_back(path); });
        }
    }

    /// The clicks of the frame, which is forgotten.
    std::vector<std::string> TakeClicks() { return std::exchange(_clicked, {}); }
    bool IsSomethingNewHeard() const { return _isSomethingNewHeard; }

private:
    std::vector<Ref<Button>> _buttons;
    std::vector<std::string> _clicked;
    bool _isSomethingNewHeard = false;
};

// The random player taps whatever it sees; then every settings switch goes off and on again. Only the consent, shown
// before the game has its sounds, and the stand-ins for the ads, which silence the game, may stay quiet.
TEST(Clicks, EveryTapOnAButtonOrSwitchIsHeard) {
    Session session({});
    Playthrough playthrough(session, {.Kind = PlayerKind::Random, .Attempts = 2});
    Ears ears;
    std::set<std::string> heard;
    const auto play = [&](const std::function<void()>& step) {
        ears.ListenToNewButtons();
        const bool wereEffectsOn = SfxAudioSystem::Instance()->IsAudioEnabled();
        step();
        // With the effects off, only the switch that turns them off may still be heard, on the music.
        const bool isClickAudible = SfxAudioSystem::Instance()->IsAudioEnabled() ||
                                    (wereEffectsOn && MusicAudioSystem::Instance()->IsAudioEnabled());
        const std::vector<std::string> clicks = ears.TakeClicks();
        for (const std::string& click : clicks) {
            if (click.find("Gdpr") != std::string::npos || click.find("Ad") != std::string::npos)
                continue;
            if (isClickAudible)
                EXPECT_TRUE(ears.IsSomethingNewHeard()) << click;
            heard.insert(click.substr(click.rfind('/') + 1));
        }
        return clicks.size();
    };
    while (!playthrough.IsOver())
        play([&] { playthrough.Step(); });
    ASSERT_TRUE(session.WaitUntil([] { return LookFor("Gear").IsReachable(); }, 10));
    for (const char* control : {"Gear", "Sound", "Sound", "Music", "Music", "Vibration", "Vibration", "Gear"})
        EXPECT_EQ(play([&] { session.Tap(control); }), 1u) << control;
    EXPECT_THAT(heard, testing::IsSupersetOf({"Gear", "Sound", "Music", "Vibration", "Next", "Face"}));
}

}  // namespace

}  // namespace throng
