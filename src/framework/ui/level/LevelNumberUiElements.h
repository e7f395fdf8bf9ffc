#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>

namespace throng {

class TextUniversal;

/// Writes a level's number when its screen shows.
class LevelNumberUiElementBase : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    virtual int Index() const = 0;

private:
    Ref<TextUniversal> _levelText;
    int _offset = 1;
    bool _shouldUseCustomFormat = false;  ///< In place of the game's format for levels.
    std::string _customFormat;
};

/// Numbers the level by the wins so far.
class CompletedLevelsNumberUiElement : public LevelNumberUiElementBase {
public:
    int Index() const override;
};

/// Numbers the level by its own place in the sequence.
class LevelIndexUiElement : public LevelNumberUiElementBase {
public:
    int Index() const override;
};

}  // namespace throng
