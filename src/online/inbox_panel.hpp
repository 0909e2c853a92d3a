// SocialMenu, the inbox panel the header clock opens, in the refuge and during a run: the main page (rescuer
// account, the inbox, the game service's leaderboards, achievements and sign-in), the list of the 48 newest
// messages, reading a message and taking its attachment once.
#pragma once
#include <array>
#include <string>

#include "engine/sprite.hpp"
#include "online/rescue_center_notices.hpp"
#include "shell/templates.hpp"

namespace qm {

class SocialMenu final : public PlantillaPanel {
 public:
  /// Only the newest messages are listed and counted.
  static constexpr int kListados = 48;
  /// The pages.
  enum Paso : int {
    kEsperando = -1,  // a sign-in or sign-out waits for the game service
    kPrincipal = kPasoInicial,
    kLista = 10,
    kLectura = 11,
    kCogido = 12,  // the attachment taken
  };
  /// Its own timer; kTimerCierre is its own close (the refuge's creature view, or the run's map and pad, come
  /// back).
  enum Timer : int {
    kTimerEsperaSesion = 3,  // a sign-in wait the service never answered ends
  };
  static_assert(timers_propios({kTimerEsperaSesion}));
  /// Its own user events; kSenalSesion (the sign-in changed) also builds the game-service entries again.
  enum Evento : int {
    kEventoAbrirMensaje = 14,  // the selected message opens
    kEventoListar = 15,        // the list and the selected message are built again
  };

  /// What a main-page entry is.
  enum class Entrada { cuenta, buzon, marcadores, logros, servicio };

  // The main page.
  int sel2 = 0;
  int pagina3 = 0;
  int maxP3 = 1;
  int n_elementos2 = 2;
  int nogoogle = 0;
  /// The player is signed in to the game service.
  int conectado = 0;
  int waiting_response = 0;

  // The list.
  int n_mensajes = 0;
  int av_pending = 0;
  int avisando_ = 0;
  std::array<int, kListados> sms_leido{};
  /// The gift icon (an attachment waits) rather than the message icon.
  std::array<int, kListados> sms_regalo{};
  int sel10 = 0;
  int pagina10 = 0;
  int maxP10 = 1;

  // The selected message.
  double sms_tipo = 0;
  int sms_cogido = 0;
  /// Its attachment decodes to the four keys.
  int adj_valido = 0;
  double adj_tipo = -1;
  double adj_elemento = 0;
  std::string adj_nombre;
  engine::SpriteId adj_icono = engine::no_sprite;
  int sms_posible = 0;
  std::string etiqueta_coger;
  std::string cabecera, descripcion, fecha;
  std::string titulo, cuerpo;
  /// What the taken page shows.
  std::string obtenido;

  /// A text as it fits its place on a card, laid out again only when the text changes.
  struct Ajuste {
    std::string fuente, ajustado;
    bool hecho = false;
    /// The lines (joined by the canvas's line mark) of `texto` in font `f`, `ancho` wide, at most `lineas`.
    const std::string& de(engine::Canvas& c, const std::string& texto, engine::Font f, double ancho, int lineas);
  };
  Ajuste descripcion_tarjeta, titulo_tarjeta, cuerpo_tarjeta;

  /// The notice table, in the language of the panel's opening.
  AvisosCentro avisos;

  /// Tells the header the inbox is no longer open.
  void on_destroy() override;
  void on_timer(int n) override;
  /// Back toggles the inbox through the header.
  void on_key(const engine::KeyEvent& k) override;
  /// kSenalSesion also ends a sign-in wait.
  void on_user(int n) override;
  void on_draw(engine::Canvas& c) override;

  /// The message store added messages (at once): the selection follows the one it was on (or moves to the
  /// newest) and is opened.
  void mensaje_nuevo(int nuevos = 1);
  /// The main page's entry at a position, by the current entry count.
  Entrada entrada(int i) const;

 protected:
  /// Hides the run's pad and tells the header the inbox is open; lists the messages and sets the entries.
  void build() override;
  void handle_press() override;

 private:
  void entradas();
  void lista();
  void seleccion();
  void abrir_mensaje();
  void pulsar_principal();
  void pulsar_lista();
  void pulsar_lectura();
  void coger();
  void accion_principal();
  void pasar_pagina(int p);
  double id_de(int pos) const;
  bool servicio_android() const;

  void dibujar_principal(engine::Canvas& c);
  void dibujar_lista(engine::Canvas& c);
  void dibujar_lectura(engine::Canvas& c);
  void dibujar_cogido(engine::Canvas& c);
};

}  // namespace qm
