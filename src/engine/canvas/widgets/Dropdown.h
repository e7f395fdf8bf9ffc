#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace throng {

class Text;

/// Shows one of several options; a click opens a list of them, styled after its own image and label.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Dropdown() : Selectable(1) {}

    void Describe(Fields& fields) override;

    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index);
    /// Empty when there are no options.
    std::string SelectedText() const;

    bool IsOpen() const { return bool(_list); }
    void Open();
    void Close();

    void OnPointerClick(PointerEventData& pointer) override;

private:
    friend class DropdownList;

    void OnEnable() override { ShowValue(); }
    void OnDisable() override;
    void Update() override;

    void Choose(int index);
    void ShowValue();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _label;
    int _visibleOptions = 7;  ///< A longer list scrolls.
    Color _highlightColor{0.2f, 0.55f, 1, 0.35f};

    Ref<SceneObject> _list;  ///< Lies on the root canvas, clear of the masks above this object.
};

}  // namespace throng
