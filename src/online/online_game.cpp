// The online screen.
#include "online/online_game.hpp"

#include <algorithm>
#include <cmath>

#include "creature/care.hpp"
#include "data/online_game_texts.hpp"
#include "data/online_status_texts.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "items/refuge_links.hpp"
#include "online/creature_transfer.hpp"
#include "online/error_boxes.hpp"
#include "online/game_export.hpp"
#include "online/transfer_code.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "platform/text_dialog.hpp"
#include "save/gamedata_file.hpp"
#include "save/pending_send.hpp"
#include "save/secure_hash.hpp"
#include "shell/achievements.hpp"
#include "shell/automatic_orders.hpp"
#include "shell/creature_figures.hpp"
#include "shell/panel_frame.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosOnline& T() { return data::online_game_texts(); }

// Over the refuge and the bar, under the creature portrait it shows.
constexpr int kProfundidad = -40;
// The letter pads play their cancel sound whatever the effects setting.
constexpr int kPrioridadEfecto = 2;
constexpr const char* kRutaTerminos = "/tos";

// In the order of sel10: 0 sends a creature, 1 receives one by code, 2 exchanges one, 3 transfers
// the whole game. pulsar_principal, etiqueta_no_disponible and the texts in on_draw use the same
// numbers, so a reordering has to touch them all.
constexpr const char* kIconosPrincipal[] = {"icon_gift", "icon_mail", "icon_unknown", "icon_transfer"};
constexpr const char* kIconosTerminos[] = {"icon_book", "icon_check"};

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, whose top two bits are
// 10. "Ñ" is the bytes C3 91: C3 is counted, 91 is skipped, and the result is 1.
std::size_t cuenta_caracteres(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// The size is compared in bytes, which is enough because the second test lets only the one-byte
// letters A to Z through.
bool ocho_letras(const std::string& s) {
  if (s.size() != Teclado::mlen) return false;
  return std::all_of(s.begin(), s.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

// A code the service gives as a text (or, being all digits, as a number).
std::optional<std::string> codigo_servicio(const nlohmann::json& r) {
  // A missing "result", a null or any type other than string and number gives no code, which the
  // callers read as an empty box or a reply without a code.
  auto it = r.find("result");
  if (it == r.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return qx_texto(it->get<double>());
  return std::nullopt;
}

// Trailing slashes of the setting are dropped because kRutaTerminos brings its own: "host//"
// becomes "host/tos".
std::string host_terminos(const platform::Settings& s) {
  std::string host = s.get("service.host");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + kRutaTerminos;
}

}  // namespace

// Sets the shared ok flag to 0 before the panel exists. The closing timer sets it back to 1, as do
// the error page and the replies that end a wait.
void abrir_online_game(Game& game) {
  game.g.pantalla.ok = 0;
  game.engine().create<OnlineGame>(0, 0);
}

// ---- Creation and closing

void OnlineGame::build() {
  depth = kProfundidad;
  pantalla().importante = 1;
  G().arranque.export_key_.clear();
  error.clear();
  // An id_code below 1 means no account yet, so the terms come first. On that path
  // respuesta_cuenta calls asentar_envio itself once the account exists.
  paso = G().cuenta.id_code < 1 ? kTerminos : kPrincipal;
  // Without a network the screen closes on its first frame, and the record waits for the next opening.
  if (paso == kPrincipal && game().device.network) asentar_envio();
}

void OnlineGame::asentar_envio() {
  // A send a kill interrupted: the box tells whether the creature reached the service.
  Archivos a = archivos(game());
  envio_pendiente = cargar_envio(a, G().ficha.IDR);
  if (envio_pendiente) comprobar_caja();
}

// The panel is destroyed by kTimerCierre one frame later, not here, so the object is still alive
// while the press that closed it finishes.
void OnlineGame::cerrar(int sonido) {
  close_gate();
  play_FX(game(), sonido);
  set_timer(kTimerCierre, 1);
}

// Holding the gate keeps the tap that changed the page from also pressing a button drawn at the
// same place on the new page.
void OnlineGame::cambiar_pagina(int p) {
  paso = p;
  hold_gate_one_frame();
}

// The pages on which an order is out or its result is still being shown; handle_press drops every
// press on them. A new waiting page has to be listed here, or its player could tap during the
// wait.
bool OnlineGame::esperando() const {
  return paso == kActivando || paso == kConectando || paso == kEnviando || paso == kCambiando ||
         paso == kRecibiendo || paso == kTransfiriendo;
}

void OnlineGame::on_timer(int n) {
  EstadoPantalla& p = pantalla();
  switch (n) {
    case kTimerCierre:
      p.ok = 1;
      p.vista = p.avista;
      p.sel = engine::noone;
      p.importante = 0;
      destroy();
      break;
    // Set by respuesta_envio after the code has arrived. The sending animation stays up until this
    // fires, then the code page opens for input.
    case kTimerCodigoEnviado:
      paso = kCodigoAmigo;
      p.ok = 1;
      break;
    case kTimerRecibido:
      paso = kRecibido;
      poner_retrato();
      p.ok = 1;
      break;
    case kTimerTrasExportacion:
      // The room is left only if the export page is still the current one when the timer fires.
      if (paso == kTransfiriendo) {
        game().audio().stop_all();
        engine().goto_room(sala::kCandado);
      }
      break;
    case kTimerPlazo:
      // final is 0 while an order is waiting and 1 once it is settled. A deadline left running
      // after its reply came therefore does nothing.
      if (final != 0) break;
      // Must come before destroy(): for an exchange, the creature taken out of the refuge is held
      // in this object's copia.
      sin_respuesta();
      final = 1;
      engine().create<ErrorC>(0, 0);
      destroy();
      break;
    default:
      PlantillaPanel::on_timer(n);
      break;
  }
}

void OnlineGame::on_step() {
  if (game().device.network) return;
  // Whatever the page: the order waiting is given up, and a box takes the screen's place.
  if (final == 0) sin_respuesta();
  // Marks the order as settled, so an HTTP event or deadline arriving afterwards is ignored.
  final = 1;
  engine().create<ErrorNo>(0, 0);
  destroy();
}

// ---- The acting creature and its copy

const FichaMascota* OnlineGame::actuante() const {
  // Returns a pointer into the refuge's own slots, or nullptr when avista lies outside the
  // occupied ones. Adding or removing a creature can put another one behind that pointer, so
  // callers copy what they need before they change the refuge.
  const Refugio& r = G().refugio;
  const int a = pantalla().avista;
  if (a < 0 || a >= r.mascotas || a >= Refugio::max_slots) return nullptr;
  return &r.slot[static_cast<std::size_t>(a)];
}

void OnlineGame::devolver() {
  // restart_morvel_wait is 1 only while copia is out of the refuge with its order unsettled.
  // Clearing it below makes a second call do nothing, so the creature cannot come back twice.
  if (restart_morvel_wait != 1) return;
  // A send wrote a record along with the removal and is undone through it; an exchange has no
  // record, only the copy in memory.
  if (copia_registrada) devolver_envio(game(), copia);
  else devolver_criatura(game(), copia);
  restart_morvel_wait = 0;
}

void OnlineGame::sin_respuesta() {
  // A send may have reached the box: its record waits for the next opening, which asks the box. An exchange
  // has nothing to ask, and its creature comes back.
  if (restart_morvel_wait == 1 && copia_registrada) restart_morvel_wait = 0;
  else devolver();
}

void OnlineGame::envio_en_duda() {
  // The flag is cleared before the box is asked. If that question fails too, fallar calls
  // devolver, which would otherwise put the creature back while the service may still hold it. Its
  // record then stays for a later opening.
  restart_morvel_wait = 0;
  envio_pendiente = copia;
  envio_en_duda_ = true;
  // Stops the send's own deadline first, because esperar starts a new one only when the order has
  // a limit above 0 frames.
  set_timer(kTimerPlazo, 0);
  comprobar_caja();
}

// Settles a recorded send from the box's answer: a code means the creature arrived, no code means
// it did not. Reached from respuesta_caja only while envio_pendiente is set.
void OnlineGame::resolver_envio(const std::optional<std::string>& codigo) {
  if (codigo) {
    // It reached the service: settled as a send whose reply came, its code shown at once.
    envio_entregado(game());
    envio_pendiente.reset();
    G().online.batalla_public = toQX(*codigo);
    paso = kCodigoAmigo;
    return;
  }
  // The box is empty, so the service never took it: back into the refuge once there is room.
  const Refugio& r = G().refugio;
  // The lower of the player's limit and the slot array's size counts. With 5 creatures and a limit
  // of 6 the creature returns; with 6 it stays in envio_pendiente, and entry 0 remains unavailable
  // meanwhile.
  if (r.mascotas < std::min(r.maxMascotas, Refugio::max_slots)) {
    devolver_envio(game(), *envio_pendiente);
    envio_pendiente.reset();
    pedir_carrusel(game());
  }
  if (envio_en_duda_) {
    // The send just made failed after all: said as a reply the game cannot read is.
    error = tr(data::texto_estado_online(""));
    paso = kError;
    return;
  }
  paso = kPrincipal;
}

void OnlineGame::poner_retrato() {
  // Removes an earlier portrait first, since retrato can hold only one instance and the old one
  // would stay on the screen.
  quitar_retrato();
  retrato = crear_retrato(game(), pantalla().avista, 144, hv - 66);
}

void OnlineGame::quitar_retrato() {
  if (retrato != engine::noone) engine().destroy(retrato);
  retrato = engine::noone;
}

// ---- The main page's entries

bool OnlineGame::disponible(int entrada) const {
  // Derived from the label, so what a press accepts and what on_draw shows cannot disagree.
  return etiqueta_no_disponible(entrada) == nullptr;
}

const char* OnlineGame::etiqueta_no_disponible(int entrada) const {
  const Refugio& r = G().refugio;
  const FichaMascota* m = actuante();
  // No creature at avista, a dead one, or one below level 1: none of these can be sent or
  // exchanged.
  const bool incapaz = !m || m->muerto != 0 || m->nivel < 1;
  switch (entrada) {
    case 0:
      // The tests run in order and the first that applies gives the text. A refuge with a single
      // dead creature says it is the only one, not that it is unable.
      if (r.mascotas < 2) return tr(T().unico);
      if (incapaz) return tr(T().no_puede);
      // A creature whose send was interrupted waits for room; a new send would take its record's place.
      if (envio_pendiente) return tr(T().refugio_lleno);
      return nullptr;
    case 1:
      return r.mascotas >= r.maxMascotas ? tr(T().refugio_lleno) : nullptr;
    case 2:
      // Neither the count nor the refuge's limit matters for an exchange, as one creature leaves
      // before another is added.
      return incapaz ? tr(T().no_puede) : nullptr;
    default:
      return nullptr;
  }
}

// ---- Input

void OnlineGame::handle_press() {
  if (esperando()) return;
  const Controles kk = k();
  switch (paso) {
    case kTerminos:
      pulsar_terminos();
      break;
    case kPrincipal:
      pulsar_principal();
      break;
    case kCodigo:
    case kClave:
      pulsar_pad();
      break;
    case kConfirmarEnvio:
    case kConfirmarCambio:
    case kConfirmarTransferencia:
      pulsar_confirmacion();
      break;
    case kCodigoAmigo:
      if (kk.left_button().hit(*this)) {
        cerrar(sfx::kClose);
      } else if (kk.right_button().hit(*this)) {
        play_FX(game(), sfx::kOpen);
        // The dialog's id is not kept in stpl, so on_dialog ignores whatever comes back. The
        // dialog only offers the code as text to copy.
        game().dialog.open(tr(T().copiar_prompt), G().online.batalla_public);
      }
      break;
    case kRecibido:
      if (kk.right_button().hit(*this)) {
        quitar_retrato();
        cerrar(sfx::kOpen);
      }
      break;
    case kError:
      if (kk.right_button().hit(*this)) cerrar(sfx::kOpen);
      break;
    default:
      break;
  }
}

void OnlineGame::pulsar_terminos() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    cerrar(sfx::kClose);
  } else if (kk.panel_right_button().hit(*this)) {
    if (sel2 == 0) {
      // Choosing to read the terms leaves the page as it is; on_draw shows the failure text if the
      // browser then reports one. Only the second cell goes on to create the account.
      hold_gate_one_frame();
      game().browser.open(host_terminos(game().settings));
      terminos_pedidos = true;
    } else {
      play_FX(game(), sfx::kOpen);
      nuevo_rescatador();
    }
  } else {
    for (int c = 0; c < 2; ++c) {
      if (!kk.cell(c).hit(*this)) continue;
      sel2 = c;
      // Also removes the browser failure text, which is drawn only while terminos_pedidos is set.
      terminos_pedidos = false;
      play_FX(game(), sfx::kSelect);
    }
  }
}

void OnlineGame::pulsar_principal() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    cerrar(sfx::kClose);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // Forgets the transfer key of an earlier attempt, whichever entry is chosen; exportar sets a
    // new one.
    G().arranque.export_key_.clear();
    pad.pagina = 0;
    pad.sel = 0;
    if (!disponible(sel10)) return;
    play_FX(game(), sfx::kOpen);
    switch (sel10) {
      case 0:
        // Sending does not go straight to its confirmation: the box may still hold a creature sent
        // earlier. respuesta_caja opens the confirmation if it is empty, or shows the old code
        // again.
        comprobar_caja();
        break;
      case 1:
        cambiar_pagina(kCodigo);
        break;
      case 2:
        cambiar_pagina(kConfirmarCambio);
        poner_retrato();
        break;
      default:
        cambiar_pagina(kConfirmarTransferencia);
        break;
    }
    return;
  }
  for (int c = 0; c < 4; ++c) {
    if (!kk.cell(c).hit(*this)) continue;
    sel10 = c;
    play_FX(game(), sfx::kSelect);
  }
}

void OnlineGame::pulsar_pad() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    // borrar returns false when there was nothing to erase, and then the same button leaves the
    // pad. on_draw follows this by labelling it as back when pad.len is 0.
    if (!pad.borrar(*this)) {
      game().audio().play(sfx::kClose, false, kPrioridadEfecto);
      cambiar_pagina(kPrincipal);
    }
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // On the code page an incomplete pad turns the right button into paste. On the key page it
    // does nothing until the pad is full, and on_draw draws no button there before that.
    if (paso == kCodigo) {
      if (pad.lleno()) recibir();
      else stpl = game().dialog.open(tr(T().pegar_prompt), "");
    } else if (pad.lleno()) {
      exportar();
    }
    return;
  }
  pad.pulsar(*this, kk);
}

void OnlineGame::pulsar_confirmacion() {
  const Controles kk = k();
  if (kk.left_button().hit(*this)) {
    quitar_retrato();
    play_FX(game(), sfx::kClose);
    cambiar_pagina(kPrincipal);
  } else if (kk.right_button().hit(*this)) {
    // The portrait goes before the order starts, because enviar and cambiar take the creature out
    // of the refuge.
    quitar_retrato();
    play_FX(game(), sfx::kOpen);
    if (paso == kConfirmarEnvio) {
      enviar();
    } else if (paso == kConfirmarCambio) {
      cambiar();
    } else {
      pad.pagina = 0;
      pad.sel = 0;
      cambiar_pagina(kClave);
    }
  }
}

void OnlineGame::on_dialog(const platform::DialogEvent& e) {
  if (e.id != stpl || stpl < 0) return;
  // Cleared before the other tests, so each dialog is answered at most once, even when its text is
  // refused.
  stpl = -1;
  if (!e.ok || e.text.empty() || paso != kCodigo || !gate_open()) return;
  const std::string t = mayusculas(e.text);
  // A text of the wrong length leaves the pad as it was; one of the right length with anything but
  // A to Z empties it. Lower case is accepted, since the text was capitalised first.
  if (cuenta_caracteres(t) != Teclado::mlen) return;
  if (ocho_letras(t)) pad.poner(t);
  else pad.vaciar();
}

// ---- Orders

void OnlineGame::esperar(data::Orden orden) {
  // Reopens on_http and the deadline to the new order. The order methods call this before
  // enviar_orden, so the reply finds final at 0. A limit of 0 frames starts no deadline.
  final = 0;
  if (const int f = plazo_frames(orden, engine().room_speed()); f > 0) set_timer(kTimerPlazo, f);
}

void OnlineGame::nuevo_rescatador() {
  Globals& g = G();
  close_gate();
  paso = kActivando;
  esperar(Orden::new_rescuer);
  const std::string nonce = nonce_orden(game().random());
  const nlohmann::ordered_json campos = {
      {"rescuer", g.ficha.rescatador},     {"rescues", g.ficha.rescates},
      {"deaths", g.ficha.muertes},         {"bonus", g.ficha.recordCombo},
      {"maxRecord", g.progreso.maxRecord}, {"rank", rango_rescatador(g).rango},
      {"test", nonce},
  };
  // There is no sec_code yet, as it comes with this order's reply. The last part is therefore
  // taken from the settings, where the other orders use the account's own.
  sync_n = enviar_orden(game(), Orden::new_rescuer, campos,
                        {g.ficha.rescatador, nonce, game().settings.get("salt.new_rescuer")});
}

// Serves three cases: the send entry, a recorded send found on opening, and a send whose reply was
// unclear. respuesta_caja tells the first from the other two by envio_pendiente.
void OnlineGame::comprobar_caja() {
  Globals& g = G();
  hold_gate_one_frame();
  paso = kConectando;
  esperar(Orden::check_box);
  const std::string nonce = nonce_orden(game().random());
  hp_csesionp = enviar_orden(game(), Orden::check_box, {{"rescuer_id", g.cuenta.id_code}, {"test", nonce}},
                             {parte_entera(g.cuenta.id_code), nonce, g.cuenta.sec_code});
}

void OnlineGame::enviar() {
  Globals& g = G();
  const FichaMascota* m = actuante();
  if (!m) return;
  hold_gate_one_frame();
  paso = kEnviando;
  esperar(Orden::send_morvel);
  nlohmann::ordered_json campos = {{"rescuer_id", g.cuenta.id_code}};
  const nlohmann::ordered_json ficha = ficha_envio(*m);
  // Copies the creature's fields after rescuer_id; ordered_json keeps them in the order they were
  // inserted.
  for (const auto& [k, v] : ficha.items()) campos[k] = v;
  const std::vector<std::string> partes = {parte_entera(g.cuenta.id_code), parte_entera(m->hora_conseguido),
                                           m->mas_nombre, g.cuenta.sec_code};
  // Everything needed from m, the fields, the parts and the copy, is taken before the removal,
  // since m points into the slots that the removal changes.
  copia = *m;
  copia_registrada = true;
  // Set before the removal is tried, so that if it fails, fallar finds the flag and puts the
  // creature back from copia.
  restart_morvel_wait = 1;
  // The order goes only once the removal and the creature's record are on disk together.
  if (!retirar_para_envio(game(), copia)) {
    fallar("*");
    // The error page takes taps from the next frame, not the rest of this one's.
    hold_gate_one_frame();
    return;
  }
  hp_csesion = enviar_orden(game(), Orden::send_morvel, campos, partes);
}

void OnlineGame::cambiar() {
  Globals& g = G();
  const FichaMascota* m = actuante();
  if (!m) return;
  hold_gate_one_frame();
  paso = kCambiando;
  esperar(Orden::magical_change);
  nlohmann::ordered_json campos = {{"rescuer_id", g.cuenta.id_code}};
  const nlohmann::ordered_json ficha = ficha_envio(*m);
  for (const auto& [k, v] : ficha.items()) campos[k] = v;
  campos["last_mission"] = g.progreso.misiones_c;
  const std::vector<std::string> partes = {parte_entera(g.cuenta.id_code), parte_entera(m->hora_conseguido),
                                           m->mas_nombre, g.cuenta.sec_code};
  copia = *m;
  // Makes devolver use the path without a record, and makes sin_respuesta bring the creature back
  // instead of leaving it for the box to settle.
  copia_registrada = false;
  // Unlike a send, nothing is saved here: the saved game keeps the creature until the next save.
  eliminar_mascota(g);
  misterioso = enviar_orden(game(), Orden::magical_change, campos, partes);
  restart_morvel_wait = 1;
}

void OnlineGame::recibir() {
  Globals& g = G();
  close_gate();
  play_FX(game(), sfx::kOpen);
  // Kept beyond this order: respuesta_criatura reads the same code again to confirm the receipt,
  // so it must not change in between.
  g.online.batalla_public = pad.texto();
  paso = kRecibiendo;
  esperar(Orden::check_code);
  // The player sees and types codes in the toQX form, while the service gets them in the toHVN
  // form.
  const std::string codeget = toHVN(g.online.batalla_public);
  recibido = enviar_orden(game(), Orden::check_code, {{"rescuer_id", g.cuenta.id_code}, {"codeget", codeget}},
                          {parte_entera(g.cuenta.id_code), codeget, g.cuenta.sec_code});
}

void OnlineGame::exportar() {
  Globals& g = G();
  hold_gate_one_frame();
  play_FX(game(), sfx::kOpen);
  g.arranque.export_key_ = pad.texto();
  paso = kTransfiriendo;
  esperar(Orden::export_data);
  // The game is brought up to date and saved before the export fields are built, so the exported
  // data includes what happened up to this moment.
  actualizar(game(), 0);
  guardar_datos(game());
  const nlohmann::ordered_json campos = campos_exportacion(game(), album, g.arranque.export_key_);
  // campos is const, so reading "game_data" with [] requires the key to exist: campos_exportacion
  // has to supply it, and as a string.
  hp_exportgame = enviar_orden(game(), Orden::export_data, campos,
                               {parte_entera(g.cuenta.id_code), campos["game_data"].get<std::string>(),
                                g.cuenta.sec_code});
}

// ---- Replies

void OnlineGame::on_http(const platform::HttpEvent& e) {
  // Progress events are skipped, and once final is 1 nothing more is accepted, so an order that
  // was given up on cannot change the game with a late reply.
  if (e.status == platform::HttpEvent::Status::Running || final != 0) return;
  if (es_orden_automatica(G().ordenes, e.id)) return;
  if (e.id == sync_n) respuesta_cuenta(e);
  else if (e.id == hp_csesionp) respuesta_caja(e);
  else if (e.id == hp_csesion) respuesta_envio(e);
  else if (e.id == misterioso) respuesta_criatura(e, false);
  else if (e.id == recibido) respuesta_criatura(e, true);
  else if (e.id == hp_exportgame) respuesta_exportacion(e);
}

void OnlineGame::fallar(const std::string& estado) {
  // The common end of a failed order. devolver acts only if a creature is out, so failures of the
  // box, code, account or export orders pass through it unchanged.
  devolver();
  final = 1;
  set_timer(kTimerPlazo, 0);
  quitar_retrato();
  error = tr(data::texto_estado_online(estado));
  paso = kError;
  pantalla().ok = 1;
}

void OnlineGame::respuesta_cuenta(const platform::HttpEvent& e) {
  auto r = leer_respuesta(e, {"hash", "code"});
  if (!r) return fallar("");
  const std::string estado = estado_respuesta(*r);
  if (estado != "OK") return fallar(estado);
  const auto& hash = (*r)["hash"];
  auto code = numero_respuesta(*r, "code");
  // Testing !(code > 0) refuses zero and negative numbers and also NaN, for which every comparison
  // is false.
  if (!hash.is_string() || hash.get<std::string>().empty() || !code || !(*code > 0)) return fallar("");
  CuentaRescatador& cuenta = G().cuenta;
  cuenta.sec_code = hash.get<std::string>();
  cuenta.id_code = std::floor(*code);
  cuenta.account_confirmed = 1;
  guardar_datos(game());
  final = 1;
  set_timer(kTimerPlazo, 0);
  paso = kPrincipal;
  pantalla().ok = 1;
  asentar_envio();
}

void OnlineGame::respuesta_caja(const platform::HttpEvent& e) {
  auto r = leer_respuesta(e);
  if (!r) return fallar("");
  const std::string estado = estado_respuesta(*r);
  if (estado != "OK") return fallar(estado);
  // Set before resolver_envio or the confirmation page takes over. The box order's deadline may
  // still be running, but on_timer ignores it while final is 1.
  final = 1;
  pantalla().ok = 1;
  if (envio_pendiente) return resolver_envio(codigo_servicio(*r));
  if (auto codigo = codigo_servicio(*r)) {
    // A creature sent earlier still waits in the box: its code again, and nothing leaves.
    G().online.batalla_public = toQX(*codigo);
    paso = kCodigoAmigo;
  } else {
    paso = kConfirmarEnvio;
    poner_retrato();
  }
}

void OnlineGame::respuesta_envio(const platform::HttpEvent& e) {
  auto r = leer_respuesta(e, {"result"});
  // Only the service's own word other than "OK" says that it kept nothing; a reply that is lost, cut, or not
  // the service's leaves the creature maybe in the box, and the box is asked before it comes back.
  const auto dicho = r ? r : leer_respuesta(e);
  const std::string estado = dicho ? estado_respuesta(*dicho) : "";
  // A status other than "OK" brings the creature back through fallar. No status at all, or "OK"
  // without a usable code, falls through to the question to the box.
  if (!estado.empty() && estado != "OK") return fallar(r ? estado : "");
  auto codigo = r ? codigo_servicio(*r) : std::nullopt;
  if (!codigo) return envio_en_duda();
  G().online.batalla_public = toQX(*codigo);
  // Cleared before the record is dropped: from here the creature belongs to the service, and
  // devolver must not add it to the refuge again.
  restart_morvel_wait = 0;
  envio_entregado(game());
  pedir_carrusel(game());
  final = 1;
  set_timer(kTimerPlazo, 0);
  // Three seconds in frames: at a room speed of 30 this is 90. The page stays kEnviando meanwhile,
  // so presses are still ignored.
  set_timer(kTimerCodigoEnviado, 3 * engine().room_speed());
}

// Shared by the exchange and the receipt by code; con_confirmacion is true only for the latter. In
// an exchange, any failure before the flag is cleared gives the original creature back through
// fallar.
void OnlineGame::respuesta_criatura(const platform::HttpEvent& e, bool con_confirmacion) {
  auto r = leer_respuesta(e);
  if (!r) return fallar("");
  const std::string estado = estado_respuesta(*r);
  if (estado != "OK") return fallar(estado);
  auto nueva = criatura_recibida(*r, ahora_minutos(game().clock()));
  if (!nueva) return fallar("");
  Globals& g = G();
  // The creature sent away in an exchange is gone for good.
  restart_morvel_wait = 0;
  anadir_recibida(game(), album, *nueva);
  if (con_confirmacion) {
    const std::string codeget = toHVN(g.online.batalla_public);
    // Sent only after the creature has been added. Its reply is not waited for: on_http has no
    // branch for recibido2, and final becomes 1 just below.
    recibido2 = enviar_orden(game(), Orden::commit_code, {{"rescuer_id", g.cuenta.id_code}, {"codeget", codeget}},
                             {parte_entera(g.cuenta.id_code), codeget, g.cuenta.sec_code});
  }
  final = 1;
  set_timer(kTimerPlazo, 0);
  set_timer(kTimerRecibido, 5 * engine().room_speed());
}

void OnlineGame::respuesta_exportacion(const platform::HttpEvent& e) {
  auto r = leer_respuesta(e);
  if (!r) return fallar("");
  const std::string estado = estado_respuesta(*r);
  if (estado != "OK") return fallar(estado);
  // Reached only on "OK"; a refused or unreadable reply goes to the error page and leaves the game
  // with the player.
  ceder_partida(game());
  set_timer(kTimerPlazo, 0);
  final = 1;
  pantalla().ok = 1;
  set_timer(kTimerTrasExportacion, 3 * engine().room_speed());
}

// ---- Drawing

namespace {

void texto_centrado(engine::Canvas& c, double x, double y, std::string_view t, double ancho = -1) {
  // The alignment is put back for the caller, but font1 stays set, so a caller using another font
  // has to choose it again.
  auto keep = c.halign();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Center);
  drawText(c, x, y, t, ancho);
  c.set_halign(keep);
}

void celdas(engine::Canvas& c, const engine::Instance& self, const Controles& k, const char* const* iconos, int n,
            int elegida) {
  for (int i = 0; i < n; ++i) {
    // Cells are 48 apart, starting at 48: cell 3 begins at 192 and its icon is drawn at 200. The
    // cursor uses the same formula and must match it.
    const double x = 48 + 48.0 * i;
    draw(c, self, engine::sprite(iconos[i]), 0, x + 8, k.hv + 8);
  }
  draw(c, self, engine::sprite("cursor"), -1, 48 + 48.0 * elegida, k.hv);
}

}  // namespace

// animacion chooses the picture: 0 the clock, below 0 the sending egg, above 0 the receiving egg.
void OnlineGame::dibujar_espera(engine::Canvas& c, const char* titulo, const char* texto, int animacion) {
  dibujar_marco_panel(c, *this, titulo, "");
  texto_centrado(c, 144, hv - 130, texto, 210);
  const double t = static_cast<double>(engine().frame_number());
  if (animacion == 0) {
    // The waiting animation: three dots chasing each other under the clock.
    draw(c, *this, engine::sprite("icon_clock"), 0, 128, hv - 60);
    // One step every 15 frames, from no dots to three: frame 50 gives 3 dots, and frame 60 starts
    // again with none.
    const int paso_anim = static_cast<int>(t / 15) % 4;
    texto_centrado(c, 144, hv - 20, std::string(static_cast<std::size_t>(paso_anim), '.'));
  } else {
    // The transfer animation: the egg rising (receiving) or falling (sending, drawn upside down).
    const double y = hv - 80 + std::fmod(t, 60.0);
    const double arriba = hv - 20 - std::fmod(t, 60.0);
    const engine::SpriteId huevo = engine::sprite("icon_egg");
    // A vertical scale of -1 draws the sprite upwards from its position, so 32 is added to make up
    // for the flip.
    if (animacion < 0) c.sprite(huevo, 0, 128, y + 32, 1, -1, engine::white, 1);
    else c.sprite(huevo, 0, 128, arriba, 1, 1, engine::white, 1);
  }
}

void OnlineGame::on_draw(engine::Canvas& c) {
  const auto& t = T();
  const Controles kk = k();
  const auto keep = c.halign();
  switch (paso) {
    case kTerminos: {
      dibujar_marco_panel(c, *this, tr(t.terminos), tr(t.salir));
      c.set_font(engine::Font::font1);
      drawText(c, 44, hv - 145, sel2 == 0 ? tr(t.leer_terminos) : tr(t.aceptar_terminos), 200);
      celdas(c, *this, kk, kIconosTerminos, 2, sel2);
      draw_button(c, *this, 150, hv - 48, sel2 == 0 ? tr(t.ver) : tr(t.acepto));
      if (sel2 == 0 && terminos_pedidos && game().browser.failed())
        texto_centrado(c, 144, hv - 80, tr(t.sin_navegador));
      break;
    }
    case kActivando:
      dibujar_espera(c, "", tr(t.activando), 0);
      break;
    case kPrincipal: {
      // The clamp keeps the index inside the four entries even if sel10 were out of range.
      const auto& e = t.entradas[static_cast<std::size_t>(std::clamp(sel10, 0, 3))];
      dibujar_marco_panel(c, *this, tr(e.nombre), tr(t.salir));
      c.set_font(engine::Font::font1);
      drawText(c, 44, hv - 145, tr(e.descripcion), 200);
      celdas(c, *this, kk, kIconosPrincipal, 4, sel10);
      // The reason takes the button's place, matching pulsar_principal, which ignores the press
      // for an unavailable entry.
      if (const char* no = etiqueta_no_disponible(sel10)) texto_centrado(c, 195, hv - 40, no);
      else draw_button(c, *this, 150, hv - 48, tr(t.elegir));
      break;
    }
    case kConectando:
      dibujar_espera(c, tr(t.conectando), tr(t.conectando_texto), 0);
      break;
    case kConfirmarEnvio:
    case kConfirmarCambio: {
      dibujar_marco_panel(c, *this, "", "");
      // The creature is looked up again on each frame instead of being kept, and a missing one
      // gives an empty name.
      const FichaMascota* m = actuante();
      const std::string nombre = m ? nombre_en_texto(c, m->mas_nombre, engine::Font::font2) : "";
      c.set_font(engine::Font::font2);
      c.set_halign(engine::HAlign::Center);
      drawText(c, 144, hv - 165, std::string(tr(t.regalar.antes)) + nombre + tr(t.regalar.despues), 210);
      draw_button(c, *this, 48, hv + 12, tr(t.cancelar));
      draw_button(c, *this, 150, hv + 12, tr(t.aceptar));
      break;
    }
    case kEnviando:
      dibujar_espera(c, tr(t.enviando), tr(t.enviando_texto), -1);
      break;
    case kCodigoAmigo: {
      dibujar_marco_panel(c, *this, tr(t.esperando), "");
      const std::string cuerpo =
          std::string(tr(t.codigo_amigo.antes)) + G().online.batalla_public + tr(t.codigo_amigo.despues);
      c.set_font(engine::Font::font1);
      drawText(c, 44, hv - 145, cuerpo, 200);
      draw_button(c, *this, 48, hv + 12, tr(t.salir));
      draw_button(c, *this, 150, hv + 12, tr(t.copiar));
      break;
    }
    case kCodigo:
    case kClave: {
      dibujar_marco_panel(c, *this, paso == kCodigo ? tr(t.codigo) : tr(t.crea_clave), "");
      pad.dibujar(c, *this, kk, Teclado::x_centrada(), hv - 110);
      draw_button(c, *this, 48, hv - 48, pad.len > 0 ? tr(t.borrar) : tr(t.atras));
      if (paso == kCodigo) draw_button(c, *this, 150, hv - 48, pad.lleno() ? tr(t.aceptar) : tr(t.pegar));
      else if (pad.lleno()) draw_button(c, *this, 150, hv - 48, tr(t.aceptar));
      break;
    }
    case kRecibiendo:
      dibujar_espera(c, tr(t.recibiendo), tr(t.recibiendo_texto), 1);
      break;
    case kCambiando:
      dibujar_espera(c, tr(t.cambio), tr(t.cambiando_texto), 0);
      break;
    case kRecibido: {
      dibujar_marco_panel(c, *this, "", "");
      const FichaMascota* m = actuante();
      c.set_font(engine::Font::font2);
      c.set_halign(engine::HAlign::Center);
      const std::string nombre = m ? nombre_en_texto(c, m->mas_nombre, engine::Font::font2) : "";
      drawText(c, 144, hv - 165, std::string(tr(t.recibido.antes)) + nombre + tr(t.recibido.despues), 210);
      draw_button(c, *this, 150, hv + 12, tr(t.aceptar));
      break;
    }
    case kConfirmarTransferencia:
      dibujar_marco_panel(c, *this, tr(t.transferir_pregunta), "");
      c.set_font(engine::Font::font1);
      drawText(c, 44, hv - 145, tr(t.transferir_aviso), 200);
      draw_button(c, *this, 48, hv + 12, tr(t.cancelar));
      draw_button(c, *this, 150, hv + 12, tr(t.ejecutar));
      break;
    case kTransfiriendo:
      dibujar_espera(c, tr(t.transferir), tr(t.transfiriendo_texto), 0);
      break;
    case kError:
      dibujar_marco_panel(c, *this, tr(t.error), "");
      c.set_font(engine::Font::font1);
      drawText(c, 44, hv - 145, error, 200);
      draw_button(c, *this, 150, hv + 12, tr(t.aceptar));
      break;
    default:
      break;
  }
  // Several pages centre their text; putting the alignment back keeps that from reaching whatever
  // is drawn next.
  c.set_halign(keep);
}

}  // namespace qm
