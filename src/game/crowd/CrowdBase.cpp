/*
 * Keeps the member list and the state that goes with it: the crowd's centre, the control point and
 * the counter. Derived classes fill the list and set the centre; UpdateCenterPoint and Update then
 * carry that centre to the control point and the counter. StopMembers and CheckGround pass one
 * call on to the members.
 */
#include "game/crowd/CrowdBase.h"

#include "framework/input/CommonInputReader.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/hud/CrowdCounter.h"

namespace throng {

void CrowdBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("crowdInputReader", _crowdInputReader);
    fields("controlPoint", _controlPoint);
    fields("crowdCounter", _crowdCounter);
}

void CrowdBase::Initialize() {
    _crowdCounter->Initialize();
}

void CrowdBase::Dispose() {
    _crowdCounter->Dispose();
}

void CrowdBase::StartMatch() {
    _crowdCounter->Show();
}

// Hides the counter once nobody is left, so a derived class has to take the character out of the
// list before it calls this.
void CrowdBase::UnRecruitCharacter(RunningCharacter&, bool) {
    if (_currentCharacters.empty())
        _crowdCounter->Hide();
}

bool CrowdBase::IsMember(const RunningCharacter& character) const {
    return std::ranges::find(_currentCharacters, character.Id(), &Ref<RunningCharacter>::Id) !=
           _currentCharacters.end();
}

// Judges by the first start character alone, whatever state the others are in.
bool CrowdBase::IsAliveStartCharacter() const {
    const Ref<RunningCharacter> first = _startCharacters.empty() ? nullptr : _startCharacters.front();
    return first && first->GetHealthComponent()->IsAlive();
}

void CrowdBase::UpdateCenterPoint() {
    _controlPoint->SetPosition(_centerOfCrowd);
}

void CrowdBase::Update() {
    _crowdCounter->Object().SetPosition(_centerOfCrowd);
}

void CrowdBase::StopMembers() {
    for (const Ref<RunningCharacter>& member : _currentCharacters)
        member->GetCharacterMovingController()->Stop();
}

void CrowdBase::CheckGround() {
    _groundCheckOrder = _currentCharacters;
    for (const Ref<RunningCharacter>& member : _groundCheckOrder)
        member->CheckGround();
}

// The empty crowd is handled first, since the mean divides by the member count. Members at x 0, 1
// and 5 give 2.
std::optional<Vector3> CrowdBase::MeanMemberPosition() const {
    if (_currentCharacters.empty())
        return std::nullopt;
    Vector3 sum;
    for (const Ref<RunningCharacter>& member : _currentCharacters)
        sum += member->Object().Position();
    return sum / static_cast<float>(_currentCharacters.size());
}

}  // namespace throng
