/*
 * Demangles a type's name and cuts the qualifiers out of it, also inside template arguments:
 * "throng::Ref<throng::Gate>" becomes "Ref<Gate>".
 */
#include "engine/base/TypeName.h"

#include "engine/base/Text.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace throng {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Removed first, because the walk back below stops at the ")". If demangling fails, the raw
    // name is used.
    std::string name = ReplaceAll(demangled ? demangled.get() : type.name(), "(anonymous namespace)::", "");
    for (std::size_t colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
        std::size_t start = colons;
        while (start > 0 && (std::isalnum(static_cast<unsigned char>(name[start - 1])) || name[start - 1] == '_'))
            --start;
        name.erase(start, colons + 2 - start);
    }
    return name;
}

}  // namespace throng
