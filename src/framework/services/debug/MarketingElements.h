#pragma once

#include "engine/base/Log.h"
#include "framework/services/debug/MarketingUiElements.h"
#include "framework/services/debug/MarketingValues.h"

#include <string>
#include <utility>
#include <vector>

namespace throng::Marketing {

/// An entry of the debug menu: a label, and what applying its row does.
class ElementBase : public Tracked {
public:
    explicit ElementBase(std::string label) : _label(std::move(label)) {}

    virtual FeatureType GetFeatureType() const = 0;
    const std::string& Label() const { return _label; }
    Ref<UiElementBase> GetUiElementBase() const { return _uiElementBase; }
    /// Binds the entry to its row.
    virtual void SetUiElementBase(Ref<UiElementBase> row);

protected:
    virtual void OnValueApplied() {}

private:
    std::string _label;
    Ref<UiElementBase> _uiElementBase;
};

/// An entry that hands its row's text to a callback as a T. A text that is no T is logged, and counts as zero.
template <class T>
class ValueElementBase : public ElementBase {
public:
    ValueElementBase(std::string label, Action<T> applyCallback)
        : ElementBase(std::move(label)), _applyCallback(std::move(applyCallback)) {}

protected:
    void OnValueApplied() override { SendCallback(GetUiElementBase()->Value()); }

    void SendCallback(std::string_view text) {
        const std::optional<T> value = ParseValue<T>(text);
        if (!value)
            Log::Error("Can't parse value");
        _applyCallback(value.value_or(T()));
    }

private:
    Action<T> _applyCallback;
};

/// An entry whose row starts at a default value.
template <class T, FeatureType Kind>
class FieldElement : public ValueElementBase<T> {
public:
    FieldElement(std::string label, Action<T> applyCallback, T defaultValue = {})
        : ValueElementBase<T>(std::move(label), std::move(applyCallback)), _defaultValue(std::move(defaultValue)) {}

    FeatureType GetFeatureType() const override { return Kind; }

    void SetUiElementBase(Ref<UiElementBase> row) override {
        ElementBase::SetUiElementBase(row);
        row->SetValue(ValueText(_defaultValue));
    }

private:
    T _defaultValue;
};

/// Applies its default as soon as it is bound.
using ToggleElement = FieldElement<bool, FeatureType::Toggle>;
using IntFieldElement = FieldElement<int, FeatureType::IntField>;
using FloatFieldElement = FieldElement<float, FeatureType::FloatField>;
using StringFieldElement = FieldElement<std::string, FeatureType::StringField>;

/// An entry that applies one of a list of texts.
class EnumElement : public ValueElementBase<std::string> {
public:
    EnumElement(std::string label, Action<std::string> applyCallback, std::vector<std::string> values)
        : ValueElementBase(std::move(label), std::move(applyCallback)), _values(std::move(values)) {}

    FeatureType GetFeatureType() const override { return FeatureType::Enum; }
    void SetUiElementBase(Ref<UiElementBase> row) override;

private:
    std::vector<std::string> _values;
};

/// An entry with no value.
class ButtonElement : public ElementBase {
public:
    ButtonElement(std::string label, Action<> callback)
        : ElementBase(std::move(label)), _callback(std::move(callback)) {}

    FeatureType GetFeatureType() const override { return FeatureType::Button; }

protected:
    void OnValueApplied() override { _callback(); }

private:
    Action<> _callback;
};

}  // namespace throng::Marketing
