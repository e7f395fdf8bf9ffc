/*
 * Screens are instantiated from templates on demand, kept in one list for reuse, and shown either
 * as the single current screen or as popups in a stack. A request by class goes through
 * FindOrCreate, which looks among the existing screens before it turns to the linked assets.
 * ChangeScreen hides the current screen first and makes the next one current from that hide's
 * callback, while PushPopup shows its popup at once. Both ways of showing end in FinishShowScreen,
 * which also brings up the universal screen and settles the order of siblings. Initialize has to
 * run before them, since it finds the canvas and the parent of new screens.
 */
#include "framework/ui/screens/ScreensManager.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/data/Fields.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Objects.h"
#include "framework/core/scene/MonoBehaviourUtils.h"
#include "framework/core/time/DelayManager.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/screens/FpsCounterScreen.h"

#include <algorithm>

namespace throng {

namespace {

// Waited twice for each link, so preloading ten screens spends about 10 seconds in pauses alone.
constexpr float PreloadPauseSeconds = 0.5f;

// Gives the end iterator when no link has the name. With duplicates the first one wins, so a
// listed asset goes before one that the folder adds.
auto FindLink(auto& links, std::string_view name) {
    return std::ranges::find(links, name, &ResourceAssetLink::Name);
}

}  // namespace

void ScreensManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("universalScreenTemplate", _universalScreenTemplate);
    fields("uiBlockerTemplate", _uiBlockerTemplate);
    fields("fpsCounterAsset", _fpsCounterAsset);
    fields("screensAssets", _screensAssets);
    fields("screensFolder", _screensFolder);
    fields("screensAssetsWithUniversalScreen", _screensAssetsWithUniversalScreen);
    fields("screensTransform", _screensTransform);
    fields("mainCanvas", _mainCanvas);
    fields("mainCanvasGroup", _mainCanvasGroup);
    fields("eventSystem", _eventSystem);
}

void ScreensManager::Initialize() {
    SingletonMonoBehaviour::Initialize();
    // The canvas has to be settled first: the next two steps dereference it.
    _mainCanvas = OrOwnAdded(_mainCanvas, *this);
    _mainCanvasGroup = OrOwnAdded(_mainCanvasGroup, *_mainCanvas);
    if (!_screensTransform)
        _screensTransform = _mainCanvas->Object();
    LinkScreensFolder();

    if (_universalScreenTemplate)
        _universalScreen = InitializeScreen(_universalScreenTemplate);
    if (_uiBlockerTemplate)
        _uiBlocker = InitializeScreen(_uiBlockerTemplate).As<PopupBase>();
}

Ref<ScreenBase> ScreensManager::GetScreenByType(ClassRef type) {
    // An existing screen of that name proves that the class is a screen. Without one, the class
    // must be able to create a ScreenBase, which is tested before any asset is looked for.
    if (type && (FindCreated(type.Type->Name) || type.Type->CreateAs<ScreenBase>()))
        return FindOrCreate(*type.Type);
    Log::Error("{} must derived from ScreenBase. Or:\n{}", type ? type.Type->Name : "null",
               type ? "the class is not a screen" : "no class is set");
    return nullptr;
}

Ref<ScreenBase> ScreensManager::InitializeScreen(Ref<ScreenBase> original) {
    const Ref<ScreenBase> screen = Instantiate(original, _screensTransform);
    screen->Object().SetName(MonoBehaviourUtils::OriginalName(screen->Object()));
    // Registered before Create, so that code that runs inside Create can already find this screen
    // and does not make a second one.
    _existedScreens.push_back(screen);
    try {
        screen->Create();
    } catch (...) {
        // A screen that could not be made is never handed out half made: the next request makes it again.
        std::erase(_existedScreens, screen);
        DestroyImmediate(screen->Object());
        throw;
    }
    // The creation flag lets an override tell this hide from a real one: a transition popup plays
    // no hide sound for it.
    screen->HideScreen(ScreenBaseHideInfo{.IsCreationHide = true, .ShouldHideWithAnimation = false});
    return screen;
}

void ScreensManager::HidePopup(Ref<PopupBase> popup, const OptionalHideInfo& data) {
    // The erase is also the membership test: a popup that is not on the stack, or was taken off by
    // an earlier call, is left alone.
    if (!popup || std::erase(_showedPopups, popup) == 0)
        return;
    const ScreenBaseHideInfo info = TrySetDefaultHideInfo(data);
    popup->HideScreen(info);
    // This can come back here for the blocker. That nested call takes the blocker off the stack
    // before it unblocks again, so a third round stops at the erase.
    if (info.ShouldUnBlockUiOnHide)
        UnBlockUi();
    RefreshSiblingIndexes();
}

void ScreensManager::HideCurrentScreen(Action<> callback, const OptionalHideInfo& data) {
    const Ref<ScreenBase> screen = _currentScreen;
    if (!screen) {
        callback();
        return;
    }

    // The current screen is cleared before the callback, because the callback may make another
    // screen current, and clearing afterwards would lose it.
    const Action<> finish = Bind(this, [this, callback] {
        _currentScreen = nullptr;
        callback();
    });
    // A screen that is hidden already will not raise OnHide.
    const bool willRaise = screen->IsActive();
    // Subscribed before the hide starts, since a hide without animation may end inside the call
    // below.
    if (willRaise)
        screen->OnHide += finish;
    FinishScreenHide(*screen, TrySetDefaultHideInfo(data));
    if (!willRaise)
        finish();
}

void ScreensManager::BlockUi(ScreenBlockType type) {
    if (type == ScreenBlockType::None || HasAny(_currentBlockType, type))
        return;
    // Only the first reason pushes the blocker; later ones just add their flag. With no blocker
    // template nothing is pushed, yet the flag is kept and IsUiBlocked answers true.
    const bool wasBlocked = IsUiBlocked();
    _currentBlockType |= type;
    if (!wasBlocked)
        PushPopup(_uiBlocker, nullptr);
}

void ScreensManager::UnBlockUi(ScreenBlockType type) {
    // With Default and Custom1 set, the value is 3; lifting Default leaves 2, and the blocker
    // stays until Custom1 is lifted too.
    _currentBlockType &= ~type;
    if (!IsUiBlocked() && _uiBlocker && _uiBlocker->IsActive())
        HidePopup(_uiBlocker);
}

void ScreensManager::SetIsUiActive(bool isActive) {
    _isUiActive = isActive;
    _mainCanvasGroup->SetAlpha(isActive ? 1 : 0);
    // Raised also when the value has not changed, so handlers must bear repeats.
    OnUiActivityChanged.Raise(isActive);
}

void ScreensManager::SetIsFpsCounterAvailable(bool isAvailable) {
    if (_fpsCounterAsset.IsEmpty())
        return;
    // The first call creates the counter even when it asks for it to be off. Later calls only
    // switch the same instance.
    if (!_fpsCounterScreen) {
        _fpsCounterScreen =
            InitializeScreen(_fpsCounterAsset.GetLoadedAssetAs<FpsCounterScreen>()).As<FpsCounterScreen>();
        _fpsCounterScreen->Show();
    }
    _fpsCounterScreen->SwitchActivity(isAvailable);
}

void ScreensManager::SetActiveEventSystem(bool isActive) {
    if (_eventSystem)
        _eventSystem->Object().SetActive(isActive);
}

void ScreensManager::LoadAllScreensAsync() {
    StartRoutine(LoadAllScreens());
}

Ref<Camera> ScreensManager::GuiCamera() const {
    return UiSpace::GetCamera();
}

void ScreensManager::LinkScreensFolder() {
    if (_screensFolder.empty())
        return;
    // Only direct children of the folder are linked. For a folder "Ui/Screens", the name
    // "Ui/Screens/Shop" is taken, while "Ui/Screens/Old/Shop" and "Ui/ScreensOld/Shop" are not.
    // Each run appends, so a second one would list the names twice.
    const std::string prefix = _screensFolder + '/';
    for (const std::string& name : Assets().Names()) {
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
            _screensAssets.emplace_back(name);
    }
}

Ref<ScreenBase> ScreensManager::FindCreated(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _existedScreens, [&](const Ref<ScreenBase>& screen) { return screen && screen->Name() == name; });
    return found != _existedScreens.end() ? *found : nullptr;
}

Ref<ScreenBase> ScreensManager::FindOrCreate(const TypeInfo& type) {
    if (const Ref<ScreenBase> created = FindCreated(type.Name))
        return created;

    const auto link = FindLink(_screensAssets, type.Name);
    if (link == _screensAssets.end()) {
        Log::Error("Can't find screen {}", type.Name);
        return nullptr;
    }
    const Ref<ScreenBase> original = link->GetLoadedAssetAs<ScreenBase>();
    // An asset can bear the right name and hold another class. It is refused before it is
    // instantiated, so no stray screen gets into the list.
    if (!original || !type.IsInstance(*original)) {
        // A derived screen written beside its base, not in its place: the base is found first.
        const auto isWanted = [&](const std::unique_ptr<Component>& component) { return type.IsInstance(*component); };
        if (original && std::ranges::any_of(original->Object().Components(), isWanted))
            Log::Error("The template {} has a {} beside its {}, and one screen takes one: write {}: {{replaces: {}}}",
                       link->ResourcePath(), original->GetTypeInfo().Name, type.Name, type.Name,
                       original->GetTypeInfo().Name);
        else
            Log::Error("The template {} has no {} on its root", link->ResourcePath(), type.Name);
        return nullptr;
    }
    return InitializeScreen(original);
}

Ref<ScreenBase> ScreensManager::InstanceOf(Ref<ScreenBase> screen) {
    // An object without a parent is taken for a template, since screens are made under
    // _screensTransform. It is then resolved by its class, not by the object passed in; null
    // passes through.
    return screen && !screen->Object().Parent() ? FindOrCreate(screen->GetTypeInfo()) : screen;
}

Routine ScreensManager::LoadAllScreens() {
    // The loop keeps a reference into the vector across its waits, so no link may be added while
    // the routine runs.
    for (ResourceAssetLink& link : _screensAssets) {
        // Shared with the callback, so that an answer that arrives after the routine has been
        // dropped still writes to a live flag.
        const auto isAnswered = std::make_shared<bool>(false);
        link.LoadAsync(Unowned([isAnswered] { *isAnswered = true; }));
        const WaitUntil answer{[isAnswered] { return *isAnswered; }};
        co_await answer;
        co_await WaitSeconds{PreloadPauseSeconds};

        const Ref<ScreenBase> original = link.GetLoadedAssetAs<ScreenBase>();
        // Something may have asked for the screen during the waits, and a second instance must not
        // be made.
        if (original && !FindCreated(link.Name()))
            InitializeScreen(original);
        co_await WaitSeconds{PreloadPauseSeconds};
    }
}

Ref<ScreenBase> ScreensManager::ChangeScreen(Ref<ScreenBase> screen, ShowInfoPtr data) {
    screen = InstanceOf(screen);
    if (!screen)
        return nullptr;

    // A screen that replaces itself is not shown again from inside its own hide.
    const bool shouldWaitFrame = screen == _currentScreen;
    const Action<> show = Bind(this, [this, screen, data] { MakeCurrent(*screen, TrySetDefaultShowInfo(data)); });
    // While this is set, HasUniversalScreen answers no if the next screen uses the panels too, so
    // they stay up instead of being hidden and shown again.
    _closingNextScreen = screen;
    HideCurrentScreen(Bind(this, [this, show, shouldWaitFrame] {
        // Cleared before the show: FinishShowScreen would otherwise still count the panels as
        // handed over and leave them out.
        _closingNextScreen = nullptr;
        if (shouldWaitFrame)
            DelayManager::Instance()->ExecuteInEndOnFrame(show);
        else
            show();
    }));
    return screen;
}

Ref<PopupBase> ScreensManager::PushPopup(Ref<PopupBase> popup, ShowInfoPtr data) {
    popup = InstanceOf(popup).As<PopupBase>();
    if (!popup)
        return nullptr;
    // A popup caught in the middle of its hide leaves the stack here, so that the check below
    // takes it for a new one and initializes it with the new data.
    if (popup->IsHiding()) {
        std::erase(_showedPopups, popup);
        popup->FinishPendingHide();
    }

    popup->Object().SetAsLastSibling();
    if (IsOnStack(popup))
        return popup;
    // Pushed before Initialize, which may close the popup: HidePopup ignores one that is not on
    // the stack.
    _showedPopups.push_back(popup);
    popup->Initialize(TrySetDefaultShowInfo(data));
    // It may have found that it has nothing to show, and closed itself.
    if (IsOnStack(popup))
        FinishShowScreen(*popup);
    return popup;
}

void ScreensManager::DropScreen(Ref<ScreenBase> screen, const OptionalHideInfo& data) {
    if (!screen)
        return;
    // Cleared at once, while HideCurrentScreen waits for the hide to end.
    if (screen == _currentScreen)
        _currentScreen = nullptr;
    FinishScreenHide(*screen, TrySetDefaultHideInfo(data));
}

void ScreensManager::MakeCurrent(ScreenBase& screen, const ShowInfoPtr& data) {
    screen.FinishPendingHide();
    // Set before Initialize and Show, so that GetCurrentScreen already answers with this screen
    // inside them.
    _currentScreen = screen;
    screen.Initialize(data);
    FinishShowScreen(screen);
}

void ScreensManager::FinishShowScreen(ScreenBase& screen) {
    screen.Show();
    if (!HasUniversalScreen(screen))
        return;
    if (!_universalScreen->IsActive())
        _universalScreen->Show();
    // A popup that goes with the panels lies under them, also when they were shown before it: coins that fly in it
    // land on a counter that the player sees.
    RefreshSiblingIndexes();
}

void ScreensManager::FinishScreenHide(ScreenBase& screen, const ScreenBaseHideInfo& data) {
    if (HasUniversalScreen(screen))
        _universalScreen->HideScreen();
    screen.HideScreen(data);
    if (data.ShouldUnBlockUiOnHide)
        UnBlockUi();
}

bool ScreensManager::IsOnStack(const Ref<PopupBase>& popup) const {
    return std::ranges::find(_showedPopups, popup) != _showedPopups.end();
}

bool ScreensManager::GoesWithUniversalScreen(const ScreenBase& screen) const {
    return FindLink(_screensAssetsWithUniversalScreen, screen.Name()) != _screensAssetsWithUniversalScreen.end();
}

bool ScreensManager::HasUniversalScreen(const ScreenBase& screen) const {
    // When a screen with the panels gives way to another that has them, this is true and the
    // outgoing screen leaves them alone.
    const bool isHandedOver = _closingNextScreen && GoesWithUniversalScreen(*_closingNextScreen);
    return _universalScreen && GoesWithUniversalScreen(screen) && !isHandedOver;
}

void ScreensManager::RefreshSiblingIndexes() {
    // The last one moved lies on top: first the panels, then the newest popup above them, unless
    // it goes with them and has to stay below.
    if (_universalScreen)
        _universalScreen->Object().SetAsLastSibling();

    if (!_showedPopups.empty()) {
        if (!GoesWithUniversalScreen(*_showedPopups.back()))
            _showedPopups.back()->Object().SetAsLastSibling();
    } else if (_universalScreen && _currentScreen && !GoesWithUniversalScreen(*_currentScreen)) {
        // With no popup left, panels that a popup brought up over a current screen without them
        // are taken down.
        _universalScreen->HideScreen();
    }
}

}  // namespace throng
