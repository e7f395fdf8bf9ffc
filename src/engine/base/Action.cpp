#include "engine/base/Action.h"

namespace throng {

detail::BindingKey detail::NewLambdaKey() {
    // No method pointer has a null first half together with a second half that is not 0.
    static std::uintptr_t serial = 0;
    return {0, ++serial};
}

}  // namespace throng
