#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace throng {

namespace Localization {

enum class CaseType { Original, Upper, Lower };

/// Turns backslash forms (letters as in C, x and u with hexadecimal digits, octal, c with a control letter, any
/// punctuation) into their characters. Nothing if one is malformed.
std::optional<std::string> TryUnescape(std::string_view text);

/// For UTF-8 text in any alphabet.
std::string ChangeCase(std::string_view text, CaseType caseType);

}  // namespace Localization

}  // namespace throng
