// The texts of the notice that tells the player the saved game could not be read and the game started afresh.
#pragma once

namespace qm::data {

struct TextoAviso {
  const char* titulo;
  const char* cuerpo;
  const char* boton;
};

/// qlang 0 Spanish, any other English.
const TextoAviso& damaged_save_notice(int qlang);

}  // namespace qm::data
