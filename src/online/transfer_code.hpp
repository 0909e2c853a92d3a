// The transfer code of a creature in a box: the service's form (hex digits) and the 8 letters the player sees.
#pragma once
#include <string>
#include <string_view>

namespace qm {

/// Service form to shown form: digits 0-9 become G, H, I, J, K, L, M, N, P, Q; then all upper case.
std::string toQX(std::string_view codigo);
/// Shown form to service form: G, H, I, J, K, L, M, N, P, Q become 0-9; then all lower case.
std::string toHVN(std::string_view codigo);

}  // namespace qm
