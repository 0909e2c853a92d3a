// MKU_Form, the rescuer-account form over the first-run screen, with its widgets: MKU_Field (a text field),
// MKU_Button and MKU_Clickable (a button and a link), and IcoLoading (the loading overlay). It signs up for an
// account at the service's web site with "create account" and links it to the game.
#pragma once
#include <cstdint>
#include <string>

#include "core/obj.hpp"
#include "engine/canvas.hpp"

namespace qm {

/// The font of the form and its widgets.
inline constexpr engine::Font font_mku = engine::Font::font1;

/// The field types.
enum TipoCampo { kCampoTexto = 0, kCampoClave = 1, kCampoId = 2, kCampoCorreo = 3, kCampoNombre = 4 };

/// Whether a text keeps the rule of its field type (an empty text breaks every rule but the plain one).
bool regla_campo(int type, const std::string& text);

/// A text field: a press opens the text entry with its caption as the prompt.
class MKU_Field : public Obj {
 public:
  int type = kCampoTexto;
  /// The caption shown while empty, also the prompt of its text entry.
  std::string str_default;
  std::string str_saved;
  std::string str_show;
  /// Grey, or the warning colour while the text breaks its rule.
  engine::Color cdraw = kGris;
  /// The request id of its open text entry.
  std::int64_t msg = -1;
  /// 1 once it has faded in: it takes presses from then on.
  int ok = 0;
  engine::InstanceId myCTRL = engine::noone;
  /// What a button or link posts to the form.
  std::string value;
  /// The box, from (x, y).
  double ancho = 208, alto = 26;
  bool pulsado = false;

  static constexpr engine::Color kGris{110, 110, 110};
  static constexpr engine::Color kAviso{236, 200, 40};

  enum Evento : int {
    kEventoQuitar = 0,    // it fades out and is destroyed
    kEventoEscribir = 1,  // its text entry opens
  };

  void on_create() override;
  /// The fade in, and the fade out kEventoQuitar starts.
  void on_step() override;
  void on_user(int n) override;
  void on_global_press() override;
  void on_global_held() override;
  void on_dialog(const platform::DialogEvent& e) override;
  void on_draw_screen(engine::Canvas& c) override;

  /// Takes a text as entered: the text stored, the colour reset, the rule of its type applied.
  void poner_texto(const std::string& t);
  /// The pointer lies inside its box.
  bool bajo_puntero() const;
  /// A release on it while selected: a field opens its entry, a button or link posts its value.
  virtual void actuar();

 protected:
  virtual void dibujar(engine::Canvas& c, double a);

 private:
  bool saliendo_ = false;
};

/// A button: its caption on the button face.
class MKU_Button : public MKU_Field {
 public:
  void on_create() override;
  void actuar() override;

 protected:
  void dibujar(engine::Canvas& c, double a) override;
};

/// A link: blue text, grey while pressed.
class MKU_Clickable : public MKU_Field {
 public:
  void on_create() override;
  void actuar() override;

 protected:
  void dibujar(engine::Canvas& c, double a) override;
};

/// The loading overlay: the view darkened and a turning loader that grows in; kEventoQuitar fades it out.
class IcoLoading final : public Obj {
 public:
  enum Evento : int { kEventoQuitar = 0 };

  double escala = 0.1;
  /// The turning layer's angle in degrees, clockwise.
  double angulo = 0;
  bool activo = true;

  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw_screen(engine::Canvas& c) override;
};

class MKU_Form final : public Obj {
 public:
  /// The pages.
  enum Paso : int {
    kEntrar = 0,
    kVincular = 1,
    kEstrella = 2,
    kTerminos = 10,
    kRegistro = 11,
    kErrorRegistro = -11,
    kNombre = 12,
  };
  enum Timer : int {
    kTimerAbre = 0,           // the panel turns in
    kTimerCierra = 1,         // the contents go and the form closes
    kTimerQuitaCarga = 2,     // the loading overlay fades out
    kTimerCambio = 3,         // a page change begins: the contents go
    kTimerEntraPagina = 4,    // the new page's panel turns in
    kTimerErrorRegistro = 5,  // the sign-up's error page comes
  };
  enum Evento : int {
    kEventoWidgets = 0,  // the page's fields and buttons are built
    kEventoPagina = 1,   // the page waiting becomes the page, with its header
    kEventoValor = 10,   // a button or link posted its value (returnValue)
  };

  int paso = kVincular;
  int p_paso = kVincular;
  std::string str_header;
  std::string pref_username, pref_email, pref_nick;
  std::string error;
  std::int64_t _sy_new_account = -1;
  engine::InstanceId _f_username = engine::noone, _f_email = engine::noone, _f_pwd = engine::noone,
                     _f_displayname = engine::noone;
  std::string returnValue;
  /// 1 once the first page is built: posted values are acted on from then on.
  int ok = 0;
  /// The form's alpha (the veil), the panel's angle and alpha, the contents' alpha.
  double a_form = 0, angulo = 90, a_panel = 0, a_contenido = 0;

  /// The loading overlay, the form closed on the screen layer, and kTimerAbre a second later.
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void on_user(int n) override;
  /// A release acts on the widget the press selected, if the pointer is still on it.
  void on_global_release() override;
  void on_http(const platform::HttpEvent& e) override;
  void on_draw_screen(engine::Canvas& c) override;

  /// The panel's top edge.
  double cima() const;

 private:
  enum class Fase { quieta, panel_entra, contenido_entra, contenido_sale, panel_sale, cierre_contenido, cierre };
  void cambiar_a(int destino, int retraso = 1);
  void quitar_widgets();
  void enviar();
  void cargando();
  MKU_Field& campo(double x, double y, int type, const std::string& caption, const std::string& texto);
  MKU_Button& boton(double x, double y, const std::string& caption, const std::string& valor);
  MKU_Clickable& enlace(double y, const std::string& caption, const std::string& valor);
  std::string texto_de(engine::InstanceId campo) const;

  Fase fase_ = Fase::quieta;
};

}  // namespace qm
