// Names as earlier releases stored them: behind a fixed prefix, in lower case.
#pragma once
#include <string>
#include <string_view>

namespace qm {

/// The 12-character prefix earlier releases put before a stored name (they stored it in lower case).
inline constexpr std::string_view kPrefijoNombreLegacy = "QMLEGACYNAME";

/// Every letter of a UTF-8 text in its capital (é gives É); other characters, and bytes that are no character,
/// as they are.
std::string mayusculas_utf8(std::string_view s);

/// A stored name as the game shows it: the prefix in lower case removed wherever it occurs, the rest in upper
/// case, every "#" removed, at most 8 characters kept.
std::string nombre_legacy(std::string_view stored);

}  // namespace qm
