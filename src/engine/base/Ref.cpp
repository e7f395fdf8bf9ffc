#include "engine/base/Ref.h"

#include "engine/base/Text.h"

namespace throng {

void detail::ThrowNullRef(const char* signature) {
    // The signature ends in "[T = throng::Gate]".
    std::string_view type = signature;
    type.remove_prefix(type.rfind("T = ") + 4);
    type.remove_suffix(1);
    throw NullRefError(fmt::format("followed a null or destroyed Ref<{}>", ReplaceAll(type, "throng::", "")));
}

}  // namespace throng
