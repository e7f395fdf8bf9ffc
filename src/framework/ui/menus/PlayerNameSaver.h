#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>

namespace throng {

class InputFieldUniversal;

/// Edits the saved name of the player. An empty field stands for the default name.
class PlayerNameSaver : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;

private:
    void SaveName(const std::string& name);

    Ref<InputFieldUniversal> _inputField;
};

}  // namespace throng
