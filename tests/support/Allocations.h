#pragma once

#include <sanitizer/allocator_interface.h>

#include <cstddef>

namespace throng {

/// Counts every allocation of the process, the libraries' too.
inline int AllocationCount() {
    static int count = 0;
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    return count;
}

}  // namespace throng
