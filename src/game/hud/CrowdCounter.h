#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/Lifecycle.h"

#include <string>
#include <vector>

namespace throng {

class CrowdRecruitCountElement;
class TextUniversal;

/// The number that floats over a crowd and grows with it.
class CrowdCounter : public Component, public IFullInititable {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;
    void Show();
    /// Hides the count; the changes that are rising go on to the end, so a crowd's last loss is seen too.
    void Hide();

    void SetCount(int count);
    /// While the crowd unites, the counter has one size whatever the count.
    void SetUniteMode(bool isActive, int count);
    /// Lets "+ 5" or "- 3" rise from the counter.
    void ShowChangeCrowdCountEffect(int count);

private:
    void OnElementComplete(CrowdRecruitCountElement& element);

    Ref<SceneObject> _sign;  ///< The count and its bubble.
    Ref<TextUniversal> _textCount;
    std::string _countPattern = "{0}";
    Ref<CrowdRecruitCountElement> _crowdRecruitCountElement;  ///< A template.
    Ref<SceneObject> _crowdRecruitCountElementsRoot;
    float _scalePerUnit = 0.05f;
    float _scaleAnimationDuration = 1;
    float _scaleAtUniteMode = 3;

    std::vector<Ref<CrowdRecruitCountElement>> _currentElements;
    Vector3 _startScale{1};
    Tween _scaleAnimationTweener;
    bool _isUniteMode = false;
};

}  // namespace throng
