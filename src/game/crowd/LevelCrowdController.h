#pragma once

#include "game/crowd/SteeredCrowd.h"

namespace throng {

/// The contact crowd: it has no lead and no slots, all members get one velocity, and they join only by touch.
class LevelCrowdController : public SteeredCrowd {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void RecruitCharacter(RunningCharacter& character, bool isInitialize) override;

private:
    void MoveCrowd(const NewInputInfo& info) override;
    Vector3 CenterWhenEmpty() const override;
    void ChooseFollowCharacter();
    void OnFollowCharacterKilled(RunningCharacter& character);

    float _sideSpeed = 0;  ///< For each pixel that the finger is ahead.

    /// Leads the control point on when the crowd has run over the finish line.
    Ref<RunningCharacter> _currentFollowCharacter;
    float _forwardSpeed = 0;
};

}  // namespace throng
