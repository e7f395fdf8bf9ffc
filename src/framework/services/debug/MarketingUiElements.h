#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace throng {

class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;

namespace Marketing {

/// The kinds of entry in the debug menu.
enum class FeatureType { None, Toggle, IntField, FloatField, StringField, Enum, Button };

/// A row of the debug menu: a label, and perhaps a button that applies the row's value.
class UiElementBase : public Component {
public:
    Event<> OnApplied;

    void Describe(Fields& fields) override;

    virtual std::string Value() const { return {}; }
    virtual void SetValue(std::string_view /*value*/) {}
    /// Also names the row's object.
    void SetLabel(const std::string& label);

protected:
    void OnCreate() override;

private:
    Ref<Text> _label;
    Ref<Button> _applyButton;
};

/// A row that applies every change of its switch at once, also one made by SetValue.
class ToggleUiElement : public UiElementBase {
public:
    void Describe(Fields& fields) override;
    std::string Value() const override;
    void SetValue(std::string_view value) override;

protected:
    void OnCreate() override;

private:
    Ref<Toggle> _toggle;
};

/// A row with a field to type in.
class FieldUiElement : public UiElementBase {
public:
    void Describe(Fields& fields) override;
    std::string Value() const override;
    void SetValue(std::string_view value) override;

private:
    Ref<InputField> _text;
};

/// A row with a drop-down list. Its value is the chosen text, and cannot be set.
class EnumUiElement : public UiElementBase {
public:
    void Describe(Fields& fields) override;
    std::string Value() const override;
    /// Adds options.
    void SetValues(const std::vector<std::string>& values);

private:
    Ref<Dropdown> _dropdown;
};

/// The row template for one kind of entry.
struct UiElementInfo {
    FeatureType Type = FeatureType::None;
    Ref<UiElementBase> UiElement;

    void Describe(Fields& fields);
};

/// The debug menu's row templates.
class UiElementsContainer : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Null when that kind has none.
    Ref<UiElementBase> ElementByType(FeatureType type) const;

private:
    std::vector<UiElementInfo> _elementInfos;
};

}  // namespace Marketing

}  // namespace throng
