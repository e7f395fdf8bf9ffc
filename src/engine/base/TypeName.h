#pragma once

#include <string>
#include <typeinfo>

namespace throng {

/// A class's name without its namespaces: "Gate".
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

}  // namespace throng
