// The titles of the panels and run menus as they open before their pages are in, and their exit label.
#pragma once
#include "shell/texts.hpp"

namespace qm::data {

struct TitulosPantalla {
  Texto inventario;
  Texto juego;
  Texto tienda;
  Texto perfil;
  Texto buzon;
  Texto pausa;
  Texto salir;
  Texto seguir;
};

const TitulosPantalla& screen_titles();

}  // namespace qm::data
