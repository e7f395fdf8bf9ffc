#pragma once

#include "engine/data/Fields.h"

namespace throng {

/// A test that data chooses and may invert. A field holds it as `std::shared_ptr<CommonConditionBase>`.
class CommonConditionBase : public Describable {
public:
    void Describe(Fields& fields) override { fields("isRevert", _isRevert); }

    bool IsSuccess() const { return IsSuccessImpl() != _isRevert; }

private:
    virtual bool IsSuccessImpl() const = 0;

    bool _isRevert = false;
};

}  // namespace throng
