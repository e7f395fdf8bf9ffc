/*
 * Maps kinds of game info to their text settings and holds the state of the one message that can
 * be on the screen. Screen calls show and hide the component, a level event starts a message, and
 * a global event ends it.
 */
#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/events/EventsManager.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "game/level/GameInfoType.h"

#include <vector>

namespace throng {

class CanvasGroup;
class GameScreenInfoTextSettings;
class Text;

/// Flashes a word of praise during the run. The next one waits until a clip has posted EventKeys::GameInfoHided.
class GameInfoTextUiController : public Component, public IScreenComponent, public IEventHandler {
public:
    // One row of the configured table. Settings may be empty, in which case its type shows
    // nothing.
    struct TextInfo {
        GameInfoType Type = GameInfoType::None;
        Ref<GameScreenInfoTextSettings> Settings;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void OnEvent(std::string_view key, EventArguments arguments) override;

private:
    void OnGameInfo(GameInfoType type);
    void ShowInfo(const GameScreenInfoTextSettings& settings);
    // Leaves on the side opposite to the one where ShowInfo starts, so the text keeps moving
    // upwards.
    void SlideOut() { Slide(_positionOffset, 0, _hideCurve); }
    void Slide(float y, float alpha, const Curve& curve);
    void SwitchActivity(bool isActive);
    void Stop();

    Ref<SceneObject> _root;
    Ref<SceneObject> _target;  ///< Slides up through y = 0.
    Ref<CanvasGroup> _targetCanvasGroup;
    Ref<Text> _infoText;
    float _moveDuration = 0;
    float _positionOffset = 0;
    std::vector<TextInfo> _availableSettings;
    Curve _showCurve = Curve::Linear();
    Curve _hideCurve = Curve::Linear();

    // Stays true after the slide-out too, until SwitchActivity(false) is called.
    bool _isPlaying = false;
    Tween _positionTweener;
    Tween _canvasTweener;
    // The delay before SlideOut, kept so that Stop can cancel it.
    Tween _stay;
};

}  // namespace throng
