/*
 * Starts the playground and runs its level. Playground creates the level before showing the screen
 * and hint. The level turns drag input into steps of the walker, registers gifts as marker
 * targets, and removes a gift once its clickable element completes.
 */
#include "framework/samples/playground/Playground.h"

#include "engine/animation/Animator.h"
#include "framework/camera/CameraController.h"
#include "framework/effects/clickable/CommonClickableGameElementsController.h"
#include "framework/effects/culling/CustomCullingGroup.h"
#include "framework/input/CommonInputReader.h"
#include "framework/ui/tutorial/CommonTutorialManager.h"
#include "framework/ui/tutorial/CommonTutorialMaskPopup.h"

namespace throng {

namespace {

constexpr AnimatorId RestParameter = "Rest";

// Ends early if the manager declines to show the hint. Otherwise the tutorial is marked complete
// when the popup starts to hide, not when it opens; the lambda's copy of the pointer keeps the
// info alive until then.
void ShowHintOnce() {
    const auto hint = std::make_shared<CommonTutorialShowInfo>();
    hint->TutorialType = CommonTutorialPopupType::Default;
    if (!CommonTutorialManager::Instance().TryShowTutorial<CommonTutorialMaskPopup>(hint))
        return;
    ScreensManager::Instance()->GetScreen<CommonTutorialMaskPopup>()->OnStartHide += Unowned([hint] {
        CommonTutorialManager::Instance().CompleteTutorial<CommonTutorialMaskPopup>(hint->TutorialType, false);
    });
}

}  // namespace

void Playground::Start() {
    CommonLevelsManager::Instance()->CreateLevel();
    ScreensManager::Instance()->ShowScreen<PlaygroundScreen>();
    ShowHintOnce();
}

void PlaygroundLevel::Describe(Fields& fields) {
    CommonLevel::Describe(fields);
    fields("walker", _walker);
    fields("walkSpeed", _walkSpeed);
    fields("inputReader", _inputReader);
    fields("connector", _connector);
    fields("clicks", _clicks);
    fields("culling", _culling);
}

void PlaygroundLevel::Initialize() {
    CommonLevel::Initialize();
    _inputReader->OnDrag += Bind(this, [this](const NewInputInfo& drag) { Walk(drag.Direction); });
    _inputReader->OnPointerUpEvent += Bind(this, [this] { Walk({}); });
    // Handlers are attached before the reader is initialized, and the empty Walk after it puts the
    // figure at rest.
    _inputReader->Initialize();
    Walk({});

    _clicks->Initialize();
    _culling->Initialize(GetCameraController()->CurrentCamera(), _walker->Object());
    for (const auto& gift : Object().GetComponentsInChildren<WorldObjectConnectorTransformTarget>()) {
        _connector->AddTarget(gift);
        gift->GetComponent<CommonClickableGameElementImplementation>()->OnComplete +=
            Bind(this, [this, gift] { Collect(gift); });
    }
}

// Answers for this level's one connector type and returns null for others.
Ref<Tracked> PlaygroundLevel::FindWorldObjectConnector(std::string_view type) {
    return type == _connector->Type() ? _connector : nullptr;
}

// Maps the joystick's x and y to the ground's x and z. The direction is not normalized, so a half
// push walks at half speed: (0, 0.5) at speed 7 over a 0.02 second frame moves 0.07 along z. A
// zero direction sets the rest parameter and leaves the position alone.
void PlaygroundLevel::Walk(Vector2 direction) {
    SceneObject& figure = _walker->Object();
    const Vector3 heading{direction.x, 0, direction.y};
    _walker->SetBool(RestParameter, heading == Vector3());
    figure.LookAt(figure.Position() + heading);
    figure.SetPosition(figure.Position() + heading * _walkSpeed * Time::Delta());
}

void PlaygroundLevel::Collect(Ref<WorldObjectConnectorTransformTarget> gift) {
    // The target is withdrawn before its object is destroyed, so the connector is not left
    // following a destroyed gift.
    _connector->RemoveTarget(gift);
    Destroy(gift->Object());
}

}  // namespace throng
