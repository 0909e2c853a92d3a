// The online screen's texts in both languages: the terms page, the main page's entries and labels, the pad's
// buttons, and the pages of sending, receiving, exchanging and exporting.
#pragma once
#include <array>

#include "data/texts.hpp"

namespace qm::data {

/// A sentence around a name or a code: first + the value + last.
struct Frase {
  Texto antes;
  Texto despues;
};

/// One entry of the main page.
struct EntradaOnline {
  Texto nombre;
  Texto descripcion;
};

struct TextosOnline {
  // Terms page and account activation.
  Texto terminos;
  Texto leer_terminos;
  Texto aceptar_terminos;
  Texto ver;
  Texto acepto;
  Texto activando;
  // Main page.
  std::array<EntradaOnline, 4> entradas;
  Texto salir;
  Texto elegir;
  Texto unico;
  Texto no_puede;
  Texto refugio_lleno;
  // The pad.
  Texto borrar;
  Texto atras;
  // Sending.
  Texto conectando;
  Texto conectando_texto;
  Frase regalar;
  Texto cancelar;
  Texto aceptar;
  Texto enviando;
  Texto enviando_texto;
  Texto esperando;
  Frase codigo_amigo;
  Texto copiar;
  Texto copiar_prompt;
  // Receiving and exchanging.
  Texto codigo;
  Texto pegar;
  Texto pegar_prompt;
  Texto recibiendo;
  Texto recibiendo_texto;
  Texto cambio;
  Texto cambiando_texto;
  Frase recibido;
  // Export.
  Texto transferir_pregunta;
  Texto transferir_aviso;
  Texto ejecutar;
  Texto crea_clave;
  Texto transferir;
  Texto transfiriendo_texto;
  // Error page.
  Texto error;
  /// One line on the terms page when no browser could open them.
  Texto sin_navegador;
};

const TextosOnline& online_game_texts();

}  // namespace qm::data
