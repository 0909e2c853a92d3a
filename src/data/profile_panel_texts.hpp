// The profile panel's texts in both languages: the main page's entries, the user-data cards with their labels,
// the about page and the buttons.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

/// An entry or card: its icon, title and text.
struct EntradaPerfil {
  const char* icono;
  Texto titulo;
  Texto texto;
};

struct TextosPerfil {
  /// By sel2; entry 0's text is followed by a blank, the rescuer's name and a full stop.
  std::array<EntradaPerfil, 4> principal;
  /// By sel5: the rescuer card (its title followed by a blank and the name), the creature figures, the
  /// dungeon figures and the game help (its text is the card's whole text).
  std::array<EntradaPerfil, 4> tarjetas;
  /// The labels of the cards' lines, one figure each.
  Texto rango, monedas, equipo;
  Texto rescates, muertes, vistos, ampliaciones;
  /// These are followed directly by the number.
  Texto record, record_hoy, record_combo;
  /// By sel100; entry 0's text is built from the version (see `version`).
  std::array<EntradaPerfil, 4> sobre;
  /// Before the version's three parts joined by full stops.
  Texto version;
  /// After a blank line below the version.
  Texto creador, estudio;
  Texto salir, aceptar, menu, abrir, atras;
  /// One line on the help card when no browser could open the page.
  Texto sin_navegador;
};

const TextosPerfil& profile_panel_texts();

}  // namespace qm::data
