#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace throng {

class SwitchableUiElementBase;

/// Switches an element by something that is true of the current level.
class LevelInfoUiInfoBase : public Describable, public IRefreshable {
public:
    bool IsInvert = false;
    Ref<SwitchableUiElementBase> SwitchableUiElement;

    void Describe(Fields& fields) override;

protected:
    void Apply(bool result) const;
};

/// On for levels of one type.
class LevelTypeUiInfo : public LevelInfoUiInfoBase {
public:
    std::string LevelType;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// On for levels of one game mode.
class LevelGameModeUiInfo : public LevelInfoUiInfoBase {
public:
    std::string GameMode;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// On for levels with one kind of tutorial.
class LevelTutorialInfoUiInfo : public LevelInfoUiInfoBase {
public:
    std::string TutorialType;

    void Describe(Fields& fields) override;
    void Refresh() override;
};

/// Refreshes its switches whenever its screen shows.
class CommonLevelInfoUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;

private:
    std::vector<std::shared_ptr<LevelInfoUiInfoBase>> _infos;
};

}  // namespace throng
