#pragma once

#include "engine/scene/Component.h"

namespace throng {

class AudioSystemUnit;
class EffectSpawner;
class LevelMultiplicatorCrowdController;
class ParticleSystem;
class SpriteRenderer;
class TextUniversal;

/// A gate on the track that changes the crowd's size once, then vanishes with its pair.
class Gate : public Component {
public:
    void Describe(Fields& fields) override;
    /// Refreshes the text, the tint and the choice of effect.
    void SetGateText();
    /// How many members a crowd of that size gains here; a loss is negative.
    int CountChange(int memberCount) const;
    Ref<Gate> PairGate() const { return _pairGate; }
    /// How plainly this gate shows as the one the crowd is bound for: 1 for it, -1 for its pair, 0 when the crowd is
    /// far from the row or the row has one gate.
    float ChoiceShown() const { return _choiceShown; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    const std::string& SignText() const;
    /// The gate of this row that the crowd takes when one of its members touches this one.
    Gate& ChoiceOf(const Collider& toucher);
    /// The gate of this row that a crowd with that centre takes.
    Gate& ChoiceFor(Vector3 centre);
    void OnCrowdMoving();
    /// Lights the gate that the crowd is bound for and dims its pair as the crowd comes up to the row.
    void ShowChoice();
    void ChangeCrowd();
    void FadeText();
    void Vanish();

    Ref<SceneObject> _root;  ///< What vanishes; the gate's own object when unset.
    Ref<Gate> _pairGate;     ///< The other choice of the same row.
    int _count = 50;
    bool _isPositive = true;
    bool _isMultiply = false;
    float _spawnedBlobScale = 1.5f;  ///< Scale of the members that this gate adds.

    Ref<TextUniversal> _textGate;
    std::string _numberPattern = "{0}{1}";  ///< The sign, then the number.
    std::string _multiplyText = "X";
    std::string _divideText = "/";
    std::string _addText = "+";
    std::string _subtractText = "-";

    Ref<SpriteRenderer> _gateSpriteRenderer;
    Ref<EffectSpawner> _gateEffectSpawner;
    Color _positiveColor;
    Color _negativeColor;
    Ref<ParticleSystem> _positiveParticle;
    Ref<ParticleSystem> _negativeParticle;
    Ref<AudioSystemUnit> _positiveSound;
    Ref<AudioSystemUnit> _negativeSound;

    float _choiceShownFrom = 20;       ///< How far ahead of the crowd's centre the row starts to show its choice.
    float _choiceShownOver = 5;        ///< How many metres the showing takes to come in full.
    float _choiceBlendSeconds = 0.2f;  ///< How long the light takes to come up in full.
    float _choiceShown = 0;
    Vector3 _panelScale{1};

    Ref<LevelMultiplicatorCrowdController> _multiplicatorCrowdController;
    Curve _textFogCurve;
    Ref<SceneObject> _cameraTransform;
};

}  // namespace throng
