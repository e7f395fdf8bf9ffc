#pragma once

#include "engine/scene/Asset.h"

#include <optional>
#include <vector>

namespace throng {

enum class SuccessfulActionType { None, Perfect, Medium, Bad };

/// One band of a timing meter.
struct SuccessfulActionInfo {
    SuccessfulActionType ActionType = SuccessfulActionType::None;
    float MaxRatio = 0;  ///< The band's upper end, which belongs to it.
    float ResultValue = 0;

    void Describe(Fields& fields);
};

/// The bands of a timing meter, in ascending order.
class SuccessfulActionSettings : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Nothing above the last band.
    std::optional<SuccessfulActionInfo> TypeForRatio(float ratio) const;

private:
    std::vector<SuccessfulActionInfo> _actions;
};

}  // namespace throng
