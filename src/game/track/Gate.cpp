#include "game/track/Gate.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/data/CountField.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/camera/CameraController.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/ui/texts/TextUniversal.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/level/LevelBase.h"
#include "game/settings/GameLayers.h"

namespace throng {

void Gate::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("root", _root);
    fields("pairGate", _pairGate);
    DescribeCount(fields, "count", _count);
    fields("isPositive", _isPositive);
    fields("isMultiply", _isMultiply);
    fields("spawnedBlobScale", _spawnedBlobScale);
    fields("textGate", _textGate);
    fields("numberPattern", _numberPattern);
    fields("multiplyText", _multiplyText);
    fields("divideText", _divideText);
    fields("addText", _addText);
    fields("subtractText", _subtractText);
    fields("gateSpriteRenderer", _gateSpriteRenderer);
    fields("gateEffectSpawner", _gateEffectSpawner);
    fields("positiveColor", _positiveColor);
    fields("negativeColor", _negativeColor);
    fields("positiveParticle", _positiveParticle);
    fields("negativeParticle", _negativeParticle);
    fields("positiveSound", _positiveSound);
    fields("negativeSound", _negativeSound);
    fields("choiceShownFrom", _choiceShownFrom);
    fields("choiceShownOver", _choiceShownOver);
    fields("choiceBlendSeconds", _choiceBlendSeconds);
    fields.Require(_count != 0 || !_isMultiply || _isPositive,
                   "a gate that divides needs a count other than 0: give count: 1 or more, or isPositive: true",
                   "count");
    fields.Require(_textGate && _gateSpriteRenderer, "a gate shows its count with a textGate and a gateSpriteRenderer",
                   _textGate ? "gateSpriteRenderer" : "textGate");
}

void Gate::Start() {
    _panelScale = _gateSpriteRenderer->Object().LocalScale();
    SetGateText();
    EffectsUtils::Spawn(_gateEffectSpawner);
    _multiplicatorCrowdController = LevelMultiplicatorCrowdController::Current();
    if (!_multiplicatorCrowdController)
        return;
    const Ref<LevelBase> level = LevelBase::Current();
    _textFogCurve = level->CurrentGateFogCurve();
    _cameraTransform = level->GetCameraController()->Object();
    _multiplicatorCrowdController->OnCrowdMoving += Bind(this, &Gate::OnCrowdMoving);
}

void Gate::OnDestroy() {
    if (_multiplicatorCrowdController)
        _multiplicatorCrowdController->OnCrowdMoving -= Bind(this, &Gate::OnCrowdMoving);
}

void Gate::SetGateText() {
    _count = std::abs(_count);
    _gateSpriteRenderer->SetColor(_isPositive ? _positiveColor : _negativeColor);
    if (_gateEffectSpawner)
        _gateEffectSpawner->Info.SourceEffect = _isPositive ? _positiveParticle : _negativeParticle;
    _textGate->SetText(FormatText(_numberPattern, SignText(), _count));
}

const std::string& Gate::SignText() const {
    if (_isMultiply)
        return _isPositive ? _multiplyText : _divideText;
    return _isPositive ? _addText : _subtractText;
}

void Gate::OnCrowdMoving() {
    FadeText();
    ShowChoice();
}

void Gate::FadeText() {
    Color color = _textGate->GetColor();
    color.a = _textFogCurve.Evaluate(glm::distance(_cameraTransform->Position(), Object().Position()));
    _textGate->SetColor(color);
}

int Gate::CountChange(int memberCount) const {
    if (!_isMultiply)
        return _isPositive ? _count : -_count;
    return (_isPositive ? memberCount * _count : memberCount / std::max(_count, 1)) - memberCount;
}

void Gate::OnTriggerEnter(Collider& other) {
    if (!_multiplicatorCrowdController || other.Layer() != GameLayers::Get().Character)
        return;
    ChoiceOf(other).ChangeCrowd();
    Vanish();
}

// A crowd wider than a lane reaches the row with a broad front, and which of its members touches first is chance that
// nothing on the screen shows. So the side where the crowd's centre, and its counter, stands decides instead. A crowd
// wholly on one side touches that side's gate first, as ever.
Gate& Gate::ChoiceOf(const Collider& toucher) {
    const Ref<RunningCharacter> member = toucher.Object().GetComponentInParent<RunningCharacter>();
    const std::optional<Vector3> centre = _multiplicatorCrowdController->MeanMemberPosition();
    if (!member || !_multiplicatorCrowdController->IsMember(*member) || !centre)
        return *this;
    return ChoiceFor(*centre);
}

Gate& Gate::ChoiceFor(Vector3 centre) {
    if (!_pairGate || !_pairGate->Object().IsActive())
        return *this;
    const auto distanceTo = [&](const Gate& gate) {
        return glm::length(VectorUtills::SetY(gate.Object().Position() - centre, 0));
    };
    return distanceTo(*_pairGate) < distanceTo(*this) ? *_pairGate : *this;
}

// The crowd's counter is wider than the metre on either side of the line, so there it covers both gates; the light
// says which of them the crowd takes if it gets there now, by the same rule as the crossing. It comes up over a
// moment, so a centre that hovers on the line leaves both gates nearly plain rather than flickering between them.
void Gate::ShowChoice() {
    float target = 0;
    const bool isRow = Object().IsActive() && _pairGate && _pairGate->Object().IsActive();
    const auto aheadOf = [&](Vector3 point) { return glm::dot(Object().Position() - point, Object().Forward()); };
    // The camera keeps behind the crowd, so a row far ahead of it spares the walk over the members.
    if (isRow && (_choiceShown != 0 || aheadOf(_cameraTransform->Position()) < 2 * _choiceShownFrom)) {
        if (const std::optional<Vector3> centre = _multiplicatorCrowdController->MeanMemberPosition()) {
            const float ahead = aheadOf(*centre);
            target = InverseLerp(_choiceShownFrom, _choiceShownFrom - _choiceShownOver, ahead) *
                     (&ChoiceFor(*centre) == this ? 1.0f : -1.0f);
        }
    }
    if (target == 0 && _choiceShown == 0)
        return;
    // Across the line the light leaves the other gate at once, so that the gate lit is always the one the crowd takes.
    if (target * _choiceShown < 0)
        _choiceShown = 0;
    _choiceShown = MoveTowards(_choiceShown, target, Time::Delta() / _choiceBlendSeconds);

    // The gate bound for brightens and breathes; its pair only dims, so that its number still reads.
    const float lit = std::max(_choiceShown, 0.0f);
    const float dimmed = std::max(-_choiceShown, 0.0f);
    const Color base = _isPositive ? _positiveColor : _negativeColor;
    const Color brightened = Lerp(base, Color::White().WithAlpha(base.a), 0.3f * lit);
    const float shade = 1 - 0.35f * dimmed;
    _gateSpriteRenderer->SetColor(
        {brightened.r * shade, brightened.g * shade, brightened.b * shade, brightened.a * (1 - 0.3f * dimmed)});
    const float breath = 0.5f + 0.5f * std::sin(static_cast<float>(Time::Now()) * 2 * glm::pi<float>() * 1.6f);
    _gateSpriteRenderer->Object().SetLocalScale(_panelScale * (1 + lit * (0.03f + 0.04f * breath)));
}

void Gate::ChangeCrowd() {
    const int change = CountChange(_multiplicatorCrowdController->MemberCount());
    const bool isGain = _isPositive && !(_isMultiply && _count == 0);
    if (isGain)
        _multiplicatorCrowdController->AddCharactersCountFromGate(change, _spawnedBlobScale, /*shouldShowEffect=*/true);
    else
        _multiplicatorCrowdController->RemoveCharacters(-change, /*shouldShowEffect=*/true);
    SfxAudioSystem::Instance()->Play(isGain ? _positiveSound : _negativeSound);
}

void Gate::Vanish() {
    (_root ? *_root : Object()).SetActive(false);
    if (_pairGate)
        _pairGate->Object().SetActive(false);
}

}  // namespace throng
