#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace throng {

class InputField;

/// An input field that code can use without knowing how it is made. With no field behind it, it is empty.
class InputFieldUniversal : public Component {
public:
    void Describe(Fields& fields) override;

    std::string GetText() const;
    void SetText(std::string_view text);
    void ValueChangedAddListener(Action<const std::string&> listener);
    void ValueChangedRemoveListener(const Action<const std::string&>& listener);

private:
    Ref<InputField> _inputField;
};

}  // namespace throng
