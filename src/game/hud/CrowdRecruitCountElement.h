#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/Lifecycle.h"

#include <optional>
#include <string>

namespace throng {

class TextUniversal;
class WorldText;

/// A gain or loss of members that rises from the crowd's counter and fades. It is not drawn where it would cover a
/// readable label, such as the number of a gate ahead.
class CrowdRecruitCountElement : public Component, public IFullInititable {
public:
    Event<CrowdRecruitCountElement&> OnComplete;

    void Describe(Fields& fields) override;

    void Initialize() override;
    void Show(int count);
    void Hide() { OnComplete.Raise(*this); }
    void Dispose() override;

protected:
    void LateUpdate() override;

private:
    void SetAlpha(float alpha);
    void ApplyAlpha();

    Ref<SceneObject> _root;  ///< The child that rises.
    Ref<TextUniversal> _textCount;
    Ref<WorldText> _worldText;  ///< The text's, which gives way on the screen.
    std::string _countTextPositivePattern = "+ {0}";
    std::string _countTextNegativePattern = "- {0}";
    float _heightAnimation = 1;
    float _durationAnimation = 1;
    Curve _moveHeightCurve = Curve::Linear();
    Curve _fadeCurve = Curve::Linear();

    std::optional<Vector3> _restPosition;  ///< Each use from the pool starts here again.
    float _alpha = 1;
    bool _isShown = false;  ///< The pool's template is never shown.
    bool _isGivingWay = false;
    Tween _moveTween;
    Tween _transparencyTween;
};

}  // namespace throng
