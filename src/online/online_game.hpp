// OnlineGame, the online screen the hub opens: the terms page and the service account, the main page's four
// entries (send a creature, receive one by its code, the magical change, the transfer of the game), the pages
// of each, the wait for the service's replies, the error page, and the loss of the network.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "creature/creature_record.hpp"
#include "data/service_orders.hpp"
#include "shell/letter_pad.hpp"
#include "online/online_handoff.hpp"
#include "save/album_file.hpp"
#include "shell/templates.hpp"

namespace qm {


class OnlineGame final : public PlantillaPanel {
 public:
  /// The pages (paso).
  enum Paso : int {
    kTerminos = -1,
    kActivando = 0,  // the new rescuer's order waits
    kPrincipal = 10,
    kConectando = 100,  // "check box" waits
    kConfirmarEnvio = 20,
    kEnviando = 21,
    kCodigoAmigo = 23,  // the code of the creature sent
    kConfirmarCambio = 3020,
    kCambiando = 3021,
    kCodigo = 31,
    kRecibiendo = 32,
    kRecibido = 35,
    kConfirmarTransferencia = 2900,
    kClave = 2901,
    kTransfiriendo = 2902,
    kError = 200,
  };
  /// Its own timers; kTimerCierre closes the screen (the creature view back).
  enum Timer : int {
    kTimerCodigoEnviado = 5,    // the code of the creature sent shows
    kTimerRecibido = 6,         // the creature received shows
    kTimerTrasExportacion = 7,  // the game exported, the screen leaves for the lock room
    kTimerPlazo = 9,            // the order waiting gets no reply in time
  };
  static_assert(timers_propios({kTimerCodigoEnviado, kTimerRecibido, kTimerTrasExportacion, kTimerPlazo}));

  /// The terms page's entry (0 read, 1 accept) and the main page's (0 send, 1 receive, 2 change, 3 transfer).
  int sel2 = 0;
  /// Read asked the browser for the terms since their entry was chosen: a failure shows on the page.
  bool terminos_pedidos = false;
  int sel10 = 0;
  /// 0 while an order of the screen waits for its reply.
  int final = 1;
  std::string error;
  /// Request ids, -1 until sent.
  std::int64_t sync_n = -1, hp_csesionp = -1, hp_csesion = -1, misterioso = -1, recibido = -1, recibido2 = -1,
               hp_exportgame = -1;
  /// 1 while a creature sent or exchanged is away and its copy may have to give it back.
  int restart_morvel_wait = 0;
  FichaMascota copia;
  /// The creature away was sent, so its record is on disk and goes when it comes back.
  bool copia_registrada = false;
  /// A creature whose send a kill interrupted, found on opening, or whose reply was lost: "check box" tells
  /// whether it reached the service. It stays while the refuge has no room for it, and no other creature can be
  /// sent meanwhile.
  std::optional<FichaMascota> envio_pendiente;
  /// The send just made got no reply that settles it, so the box is being asked about it.
  bool envio_en_duda_ = false;
  /// The letter pad of the code and key pages.
  Teclado pad = Teclado::alfabeto();
  /// The open paste dialog, -1 none.
  std::int64_t stpl = -1;
  /// The album a received creature and the export rebuild.
  Album album;
  engine::InstanceId retrato = engine::noone;

  void on_timer(int n) override;
  /// No key acts on the screen.
  void on_key(const engine::KeyEvent&) override {}
  /// The network test, every frame.
  void on_step() override;
  void on_http(const platform::HttpEvent& e) override;
  void on_dialog(const platform::DialogEvent& e) override;
  void on_draw(engine::Canvas& c) override;

  /// Whether the main page's entry can be chosen now, and the bracketed label when it cannot.
  bool disponible(int entrada) const;
  const char* etiqueta_no_disponible(int entrada) const;

 protected:
  void build() override;
  void handle_press() override;

 private:
  bool esperando() const;
  void cerrar(int sonido);
  void cambiar_pagina(int p);
  void esperar(data::Orden orden);
  /// The end of a wait that did not succeed: the creature back, the error page with the status's text.
  void fallar(const std::string& estado);
  /// The service refused: the creature on its way out comes back.
  void devolver();
  /// The order waiting is given up without a reply (time-out, no network).
  void sin_respuesta();
  /// A send whose reply neither brought its code nor refused it: the box is asked.
  void envio_en_duda();
  /// Loads the record of a send a kill interrupted and, when there is one, asks the box about it.
  void asentar_envio();
  /// The reply of "check box" for a send a kill interrupted or whose reply was lost: the box holds it, or it
  /// comes back.
  void resolver_envio(const std::optional<std::string>& codigo);
  void poner_retrato();
  void quitar_retrato();
  const FichaMascota* actuante() const;

  void pulsar_terminos();
  void pulsar_principal();
  void pulsar_pad();
  void pulsar_confirmacion();

  void nuevo_rescatador();
  void comprobar_caja();
  void enviar();
  void cambiar();
  void recibir();
  void exportar();

  void respuesta_cuenta(const platform::HttpEvent& e);
  void respuesta_caja(const platform::HttpEvent& e);
  void respuesta_envio(const platform::HttpEvent& e);
  void respuesta_criatura(const platform::HttpEvent& e, bool con_confirmacion);
  void respuesta_exportacion(const platform::HttpEvent& e);

  void dibujar_espera(engine::Canvas& c, const char* titulo, const char* texto, int animacion);
};

}  // namespace qm
