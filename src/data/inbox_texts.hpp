// The inbox panel's texts in both languages: the main page's entries, the sign-in wait, the list's headings and
// descriptions by message type, and the labels of taking an attachment.
#pragma once
#include "data/online_game_texts.hpp"
#include "data/texts.hpp"

namespace qm::data {

struct TextosBuzon {
  // The rescuer account (its description names the game's web site).
  const char* cuenta;
  Frase cuenta_desc;
  Texto pronto;
  // The inbox.
  Texto notificaciones;
  Texto notificaciones_desc;
  Texto sin_leer;
  Texto abrir;
  Texto vacio;
  // The game service's screens.
  Texto marcadores;
  Texto marcadores_desc;
  Texto logros;
  Texto logros_desc;
  Texto ver;
  // The game service's sign-in.
  const char* servicio_google;
  const char* servicio_apple;
  Texto sesion_cerrada;
  Texto sesion_error;
  /// Spanish: first + name + last; English: name + last.
  Frase sesion_abierta;
  Texto iniciar;
  Texto cerrar;
  const char* error;
  Texto trabajando;
  Texto espera;
  // The pages' back buttons.
  Texto atras;
  Texto volver;
  // The list: heading and description (first + title + last) by type.
  Texto regalo;
  Frase regalo_desc;
  Texto mensaje;
  Frase mensaje_desc;
  Texto aviso;
  Frase aviso_desc;
  // Taking an attachment.
  Texto coger;
  Texto refugio;
  Texto maximo;
  Frase obtenido;
  Frase huevo_de;
  Texto aceptar;
};

const TextosBuzon& inbox_texts();

}  // namespace qm::data
