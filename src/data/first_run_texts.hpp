// The first run's texts: the choice page, the story pages by step, the pieces of the sentences built on the
// way (the greeting, the zone, the example kind) and the button labels.
#pragma once
#include <span>

#include "data/texts.hpp"

namespace qm::data {

/// One story page: the step that shows it, its header and its body.
struct PaginaPrimeraPartida {
  int paso;
  Texto cabecera;
  Texto cuerpo;
};

struct TextosPrimeraPartida {
  // The choice between a transfer and a new game.
  Texto eleccion_cabecera;
  Texto eleccion_cuerpo;
  Texto boton_transferir;
  Texto boton_nueva;
  Texto boton_siguiente;
  // The greeting header: first + name + last.
  Texto hola;
  Texto hola_fin;
  // The zone page's body: first + zone name + last.
  Texto zona;
  Texto zona_fin;
  // The example page's body: first + kind name + last.
  Texto ejemplo;
  Texto ejemplo_fin;
  /// The interludes' blinking dots.
  const char* puntos;
  // The account page, whose button opens the rescuer-account form.
  Texto cuenta_cabecera;
  Texto cuenta_cuerpo;
  Texto boton_vamos;
};

const TextosPrimeraPartida& first_run_texts();
/// The story pages in step order (the greeting, zone and example pages have their sentences built later).
std::span<const PaginaPrimeraPartida> first_run_pages();

}  // namespace qm::data
