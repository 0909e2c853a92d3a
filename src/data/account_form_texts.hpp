// The rescuer-account form's texts. The form speaks English whatever the language setting.
#pragma once

namespace qm::data {

struct TextosFormulario {
  // Headers by page.
  const char* cabecera_entrar;
  const char* cabecera_vincular;
  const char* cabecera_estrella;
  const char* cabecera_terminos;
  const char* cabecera_registro;
  // Page 1: the invitation and the advantages of an account.
  const char* invitacion;
  const char* ventajas;
  // Page 2: the protection star.
  const char* estrella;
  // Page 0: signing in.
  const char* usuario;
  const char* clave;
  const char* entrar;
  const char* mejor_no;
  const char* olvido;
  const char* crear;
  // Page 10: the terms.
  const char* terminos;
  const char* acepto;
  const char* cancelar;
  const char* enlace_terminos;
  const char* enlace_privacidad;
  // Page 11: signing up.
  const char* id;
  const char* correo;
  const char* pista_id;
  const char* pista_clave;
  const char* campo_correo;
  const char* siguiente;
  // Page 12: the display name.
  const char* nombre_visible;
  const char* pista_nombre;
  const char* nombre_texto;
  const char* campo_nombre;
  const char* terminar;
  /// A closing text that no page shows.
  const char* felicidades;
  // The error page.
  const char* ok;
  const char* error_existe;
  const char* error_valores;
  const char* error_mantenimiento;
  const char* error_desconocido;
};

const TextosFormulario& account_form_texts();

}  // namespace qm::data
