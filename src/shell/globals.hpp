// The global records of one running game. One Globals lives in each Game, so several games can run side by side.
#pragma once
#include "creature/creature_record.hpp"
#include "save/incubator_file.hpp"
#include "save/message_store.hpp"
#include "save/save_state.hpp"
#include "save/settings_file.hpp"
#include "shell/screen_state.hpp"

namespace qm {

struct Globals {
  EstadoPantalla pantalla;
  Refugio refugio;
  EstadoGuardado guardado;
  ConfigUsuario config;
  BuzonMensajes buzon;
  Huevera huevera;
};

}  // namespace qm
