#pragma once

#include "engine/base/Enum.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace throng {

enum class ChestPopupState { None = 0, Closed = 1, Opening = 2, Rewarding = 4, ClosedRepeat = 8, Finish = 16 };

constexpr bool IsFlags(ChestPopupState) {
    return true;
}

/// A part of the chest popup that shows only in some of its states.
class ChestPopupElementCommon : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("activeState", _activeState);
    }

    void ApplyNewState(ChestPopupState state) { Object().SetActive(HasAny(state, _activeState)); }

private:
    ChestPopupState _activeState = ChestPopupState::None;
};

}  // namespace throng
