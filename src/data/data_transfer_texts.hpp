// The texts of the game import's pages and of its error page's causes, in both languages.
#pragma once
#include "data/texts.hpp"

namespace qm::data {

struct TextosTransferencia {
  /// The id page's and the key page's titles.
  Texto introduce_id;
  Texto introduce_clave;
  /// The left button with something typed, and with nothing typed.
  Texto borrar;
  Texto cancelar;
  /// The right button with all eight typed, and the OK of the last pages.
  Texto aceptar;
  Texto ok;
  // The waiting page.
  Texto transferir;
  Texto recibiendo;
  // The last pages.
  Texto error;
  Texto exito;
  Texto exito_texto;
  // The error page's texts by cause.
  Texto credenciales;
  Texto mantenimiento;
  Texto actualizacion;
  Texto desconocido;
  Texto servidor;
  Texto conexion;
};

const TextosTransferencia& data_transfer_texts();

}  // namespace qm::data
