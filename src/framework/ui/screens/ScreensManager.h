#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "framework/core/links/ResourceAssetLink.h"
#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "framework/ui/screens/PopupBase.h"

#include <concepts>
#include <string>
#include <vector>

namespace throng {

class Camera;
class CanvasGroup;
class EventSystem;
class FpsCounterScreen;

/// Reasons to block the interface. Each is a yes or a no, not a count.
enum class ScreenBlockType { None = 0, Default = 1, Custom1 = 2, Custom2 = 4, Custom3 = 8 };

constexpr bool IsFlags(ScreenBlockType) {
    return true;
}

/// Makes each screen on first use from the template named after its class, and keeps one current screen, a stack of
/// popups, the universal screen that lies over some of them, and the blocker.
class ScreensManager : public SingletonMonoBehaviour<ScreensManager> {
public:
    Event<bool> OnUiActivityChanged;

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// Null, with an error, when there is no such screen.
    template <std::derived_from<ScreenBase> T>
    Ref<T> GetScreen() {
        return FindOrCreate(TypeInfoOf<T>()).template As<T>();
    }
    Ref<ScreenBase> GetScreenByType(ClassRef type);
    /// Creates a hidden screen from a template.
    Ref<ScreenBase> InitializeScreen(Ref<ScreenBase> original);

    template <class T = ScreenBase>
    Ref<T> GetCurrentScreen() const {
        return _currentScreen.As<T>();
    }
    template <class T = ScreenBase>
    Ref<T> GetUniversalScreen() const {
        return _universalScreen.As<T>();
    }

    /// Returns at once; the screen is shown when the current one has hidden.
    template <std::derived_from<ScreenBase> T>
    Ref<T> ShowScreen(ShowInfoPtr data = nullptr) {
        return ShowScreen<T>(GetScreen<T>(), std::move(data));
    }
    /// A template stands for the screen made from it.
    template <std::derived_from<ScreenBase> T>
    Ref<T> ShowScreen(Ref<T> screen, ShowInfoPtr data = nullptr) {
        return ChangeScreen(screen, std::move(data)).template As<T>();
    }
    /// A popup that is shown already is only brought to the top.
    template <std::derived_from<PopupBase> T>
    Ref<T> ShowPopup(ShowInfoPtr data = nullptr) {
        return ShowPopup<T>(GetScreen<T>(), std::move(data));
    }
    template <std::derived_from<PopupBase> T>
    Ref<T> ShowPopup(Ref<T> popup, ShowInfoPtr data = nullptr) {
        return PushPopup(popup, std::move(data)).template As<T>();
    }

    /// Not for popups: it would leave one on the stack.
    template <std::derived_from<ScreenBase> T>
    void HideScreen(const OptionalHideInfo& data = std::nullopt) {
        DropScreen(GetScreen<T>(), data);
    }
    template <std::derived_from<ScreenBase> T>
    void HidePopup(const OptionalHideInfo& data = std::nullopt) {
        HidePopup(GetScreen<T>().template As<PopupBase>(), data);
    }
    void HidePopup(Ref<PopupBase> popup, const OptionalHideInfo& data = std::nullopt);
    /// Calls back when it has hidden, or at once if there is none.
    void HideCurrentScreen(Action<> callback = nullptr, const OptionalHideInfo& data = std::nullopt);

    /// Any hide with the default options lifts the Default block, whoever set it.
    void BlockUi(ScreenBlockType type = ScreenBlockType::Default);
    void UnBlockUi(ScreenBlockType type = ScreenBlockType::Default);
    bool IsUiBlocked() const { return _currentBlockType != ScreenBlockType::None; }

    /// Whether the interface can be seen. It takes touches either way.
    bool IsUiActive() const { return _isUiActive; }
    void SetIsUiActive(bool isActive);
    void SetIsFpsCounterAvailable(bool isAvailable);
    void SetActiveEventSystem(bool isActive);
    /// Creates all screens ahead of their use, slowly enough not to be felt.
    void LoadAllScreensAsync();

    Ref<Camera> GuiCamera() const;
    Ref<Canvas> MainCanvas() const { return _mainCanvas; }
    Ref<CanvasGroup> MainCanvasGroup() const { return _mainCanvasGroup; }
    Ref<EventSystem> GetEventSystem() const { return _eventSystem; }

    static ShowInfoPtr GetDefaultShowInfo() { return std::make_shared<ScreenBaseShowInfo>(); }
    static ScreenBaseHideInfo GetDefaultHideInfo() { return {}; }
    static ShowInfoPtr TrySetDefaultShowInfo(const ShowInfoPtr& info) { return info ? info : GetDefaultShowInfo(); }
    static ScreenBaseHideInfo TrySetDefaultHideInfo(const OptionalHideInfo& info) {
        return info.value_or(GetDefaultHideInfo());
    }

private:
    void LinkScreensFolder();
    Ref<ScreenBase> FindCreated(std::string_view name) const;
    Ref<ScreenBase> FindOrCreate(const TypeInfo& type);
    Ref<ScreenBase> InstanceOf(Ref<ScreenBase> screen);
    Routine LoadAllScreens();

    Ref<ScreenBase> ChangeScreen(Ref<ScreenBase> screen, ShowInfoPtr data);
    Ref<PopupBase> PushPopup(Ref<PopupBase> popup, ShowInfoPtr data);
    void DropScreen(Ref<ScreenBase> screen, const OptionalHideInfo& data);
    void MakeCurrent(ScreenBase& screen, const ShowInfoPtr& data);
    void FinishShowScreen(ScreenBase& screen);
    void FinishScreenHide(ScreenBase& screen, const ScreenBaseHideInfo& data);

    bool IsOnStack(const Ref<PopupBase>& popup) const;
    bool GoesWithUniversalScreen(const ScreenBase& screen) const;
    bool HasUniversalScreen(const ScreenBase& screen) const;
    void RefreshSiblingIndexes();

    Ref<ScreenBase> _universalScreenTemplate;
    Ref<PopupBase> _uiBlockerTemplate;
    ResourceAssetLink _fpsCounterAsset;
    std::vector<ResourceAssetLink> _screensAssets;
    std::string _screensFolder;  ///< Its templates count as listed, after those that are.
    std::vector<ResourceAssetLink> _screensAssetsWithUniversalScreen;
    Ref<SceneObject> _screensTransform;
    Ref<Canvas> _mainCanvas;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<EventSystem> _eventSystem;

    std::vector<Ref<ScreenBase>> _existedScreens;
    std::vector<Ref<PopupBase>> _showedPopups;  ///< Oldest first.
    Ref<ScreenBase> _universalScreen;
    Ref<PopupBase> _uiBlocker;
    Ref<FpsCounterScreen> _fpsCounterScreen;
    Ref<ScreenBase> _currentScreen;
    Ref<ScreenBase> _closingNextScreen;  ///< Waits for the current screen to hide.
    bool _isUiActive = true;
    ScreenBlockType _currentBlockType = ScreenBlockType::None;
};

}  // namespace throng
