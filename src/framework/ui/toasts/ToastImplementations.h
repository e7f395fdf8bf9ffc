#pragma once

#include "engine/base/Ref.h"
#include "engine/data/TypeRegistry.h"

#include <memory>

namespace throng {

class ToastInfoBase;
class ToastPopup;

/// A route by which one kind of toast reaches the screen.
class ToastManagerImplementationBase : public Describable {
public:
    /// A route of the same kind with fresh state.
    virtual std::unique_ptr<ToastManagerImplementationBase> Duplicate() const = 0;
    virtual void Initialize() {}
    /// Whether this route took the toast.
    virtual bool TryShow(Ref<ToastInfoBase> info) = 0;
};

/// Hands text toasts to the ToastPopup.
class TextualToastImplementation : public ToastManagerImplementationBase {
public:
    std::unique_ptr<ToastManagerImplementationBase> Duplicate() const override;
    bool TryShow(Ref<ToastInfoBase> info) override;

private:
    Ref<ToastPopup> _popup;
};

/// Shows popup toasts in the popup that each of them names.
class ToastPopupImplementation : public ToastManagerImplementationBase {
public:
    std::unique_ptr<ToastManagerImplementationBase> Duplicate() const override;
    bool TryShow(Ref<ToastInfoBase> info) override;
};

}  // namespace throng
