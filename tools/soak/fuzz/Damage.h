#pragma once

#include <string>

namespace throng {

class Trial;

enum class DamageKind { CutShort, Garbled, DeeplyNested, WrongType, WildNumber };

/// Damages a file's bytes in one place, and notes and counts it under that name. It finds the values of JSON, YAML and
/// SVG alike by their looks.
void Damage(Trial& trial, DamageKind kind, std::string_view fileName, std::string& bytes);

}  // namespace throng
