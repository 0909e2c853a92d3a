// The shop panel's texts in both languages: the menu, the buy and sell lists and their quantity and result
// pages, and the refuge extension.
#pragma once
#include "data/care_item_texts.hpp"
#include "data/texts.hpp"

namespace qm::data {

struct TextosTienda {
  // The menu's three entries: name and description (the sale's is followed by today's double-price item).
  Texto comprar, vender, ampliar;
  Texto desc_comprar, desc_vender, desc_ampliar;
  Texto salir, elegir;

  // The lists.
  Texto menu;
  Texto boton_comprar, al_maximo, inv_max, sin_monedas;
  /// Before the unit price: normal, on offer today.
  Texto precio, oferta;
  Texto boton_vender;
  /// Before the unit price of a sale: normal, today's double-price item.
  Texto valor, hoy;
  Texto vacio_titulo, vacio_texto;

  // The quantity pages.
  Envoltorio cuantas_comprar;
  Envoltorio decides_comprar;
  Envoltorio cuantas_vender;
  Texto total;
  Texto cancelar, aceptar;

  // The result pages: "antes" + name + "(x" + units + ")" + "despues".
  Texto guardado_antes, guardado_x, guardado_despues;
  Envoltorio recibido;
  Texto ok;

  // The extension.
  Texto ampliacion;
  /// "##" breaks the text twice before the cost or the notice of the maximum.
  Texto coste, maxima;
  Texto boton_ampliar, boton_maximo;
  Texto ampliado_titulo, ampliado_texto;
};

const TextosTienda& textos_tienda();

}  // namespace qm::data
