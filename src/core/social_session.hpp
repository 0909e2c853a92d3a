// SesionSocial: what the game-service sign-in answer told us about the player.
#pragma once
#include <string>

namespace qm {

struct SesionSocial {
  int social_login_ready = 0;
  /// The signed-in display name, "" when signed out.
  std::string social_user_name;
  std::string social_user_ID;

  bool operator==(const SesionSocial&) const = default;
};

}  // namespace qm
