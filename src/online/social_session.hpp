// SesionSocial: the game-service sign-in as the game sees it.
#pragma once
#include <string>

namespace qm {

struct SesionSocial {
  /// The signed-in player's display name; empty when signed out.
  std::string social_user_name;
  std::string social_user_ID;
  /// 1 while signed in.
  int social_login_ready = 0;
};

}  // namespace qm
