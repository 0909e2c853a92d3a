// The game import's screen.
#include "online/data_transfer.hpp"

#include "data/data_transfer_texts.hpp"
#include "engine/engine.hpp"
#include "online/game_import.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "save/secure_hash.hpp"
#include "shell/first_run.hpp"
#include "shell/service_protocol.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {
const data::TextosTransferencia& T() { return data::data_transfer_texts(); }
constexpr int kEsperaError = 2;  // seconds before the error page
constexpr int kEsperaExito = 3;  // seconds before the success page
}  // namespace

void DataTransferCTRL::on_create() {
  compute_anchors();
  paso = kId;
  depth = -100;
  // importante stays at 1 for as long as this screen lives; each way out (cancelling, leaving the
  // error page, finishing) sets it back to 0.
  pantalla().importante = 1;
  set_timer(kTimerPuerta, 1);
}

void DataTransferCTRL::on_timer(int n) {
  switch (n) {
    case kTimerPuerta:
      pantalla().ok = 1;
      break;
    case kTimerExito:
      paso = kExito;
      break;
    case kTimerPlazo:
      // A reply that came first has set final, and the deadline then does nothing. Otherwise
      // setting it here makes on_http ignore a reply that arrives late.
      if (final != 0) break;
      final = 1;
      error = tr(T().conexion);
      pantalla().ok = 1;
      paso = kError;
      break;
    case kTimerError:
      paso = kError;
      break;
    default:
      break;
  }
}

void DataTransferCTRL::on_global_press() {
  if (!gate_open()) return;
  const Controles kk = k();
  // The waiting page has no branch here, so presses do nothing while it shows, even once the gate
  // is open again.
  if (paso == kId || paso == kClave) {
    pulsar_pad();
  } else if (paso == kError && kk.right_button().hit(*this)) {
    play_FX(game(), sfx::kOpen);
    devolver_eleccion();
  } else if (paso == kExito && kk.right_button().hit(*this)) {
    play_FX(game(), sfx::kOpen);
    close_gate();
    pantalla().importante = 0;
    engine().next_room();
  }
}

void DataTransferCTRL::pulsar_pad() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    // One button does both jobs: it removes the last character and, when there is none left,
    // cancels the import. The label drawn follows the same rule through pad.len.
    if (!pad.borrar(*this)) cancelar();
    return;
  }
  if (pad.lleno() && kk.panel_right_button().hit(*this)) {
    // The gate closes first so that one press cannot confirm twice. After the id it opens again 2
    // frames later; after the key it stays closed until a reply or the deadline opens it.
    close_gate();
    play_FX(game(), sfx::kOpen);
    if (paso == kId) {
      G().online.transfer_id = qx_numero(pad.texto()).value_or(0);
      // The new pad replaces the text typed, so the id has to be read out before this.
      pad = Teclado::alfabeto();
      paso = kClave;
      set_timer(kTimerPuerta, 2);
    } else {
      G().online.transfer_key = pad.texto();
      enviar();
    }
    return;
  }
  pad.pulsar(*this, kk);
}

void DataTransferCTRL::on_key(const engine::KeyEvent& key) {
  if (!gate_open()) return;
  // Back leaves at once even with characters typed, unlike the button on the panel, which deletes
  // them one by one first.
  if (key.key == engine::Key::Back && (paso == kId || paso == kClave)) {
    cancelar();
  } else if (paso == kId) {
    if (key.key == engine::Key::Right) pad.siguiente();
    else if (key.key == engine::Key::Left) pad.anterior();
  }
}

void DataTransferCTRL::enviar() {
  const EstadoOnline& o = G().online;
  // The id goes as the number typed: leading zeros drop out of the field and of the proof alike.
  const std::string id = parte_entera(o.transfer_id);
  hp_importgame = enviar_orden(game(), Orden::import_data, {{"rescuer_id", o.transfer_id}, {"export_key", o.transfer_key}},
                               {id, o.transfer_key, game().settings.get("salt.import")});
  // Clearing final arms the order: from here either the reply or the deadline settles it,
  // whichever comes first.
  final = 0;
  er_estado.clear();
  paso = kEsperando;
  set_timer(kTimerPlazo, plazo_frames(Orden::import_data, engine().room_speed()));
}

// The error page comes 2 seconds later, so the waiting page stays up meanwhile: at 60 frames a
// second the timer is set to 120. The deadline timer may still run, but final is already 1 and it
// passes without effect.
void DataTransferCTRL::fallar(const std::string& texto) {
  error = texto;
  pantalla().ok = 1;
  set_timer(kTimerError, kEsperaError * engine().room_speed());
}

void DataTransferCTRL::on_http(const platform::HttpEvent& e) {
  // Replies to other orders, progress events and anything after the order is settled are dropped
  // here.
  if (e.id != hp_importgame || final != 0 || e.status == platform::HttpEvent::Status::Running) return;
  // Set before the reply is read, so that every failure below also counts as the end of the order.
  final = 1;
  error.clear();
  auto r = leer_respuesta(e);
  if (!r) return fallar(tr(T().servidor));
  er_estado = estado_respuesta(*r);
  if (er_estado != "OK") {
    const auto& t = T();
    if (er_estado == "CO") return fallar(tr(t.credenciales));
    if (er_estado == "MA") return fallar(tr(t.mantenimiento));
    if (er_estado == "UP") return fallar(tr(t.actualizacion));
    return fallar(tr(t.desconocido));
  }
  // The files are outside input: each must pass its own reader before any replaces what the device holds.
  auto partida = leer_importacion(game(), *r);
  if (!partida) return fallar(tr(T().desconocido));
  // Reached only with a complete import in hand; until this call the failures above have left the
  // device's own game as it was.
  escribir_importacion(game(), album, *partida);
  set_timer(kTimerPlazo, 0);
  pantalla().ok = 1;
  set_timer(kTimerExito, kEsperaExito * engine().room_speed());
}

void DataTransferCTRL::cancelar() {
  play_FX(game(), sfx::kClose);
  if (auto* primera = engine().first<Config_In>()) primera->paso = Config_In::kEleccion;
  pantalla().importante = 0;
  pantalla().ok = 1;
  destroy();
}

void DataTransferCTRL::devolver_eleccion() {
  // The gate is closed here and the first-run screen's own timer is set to 2 frames, so the press
  // that dismissed the error is not also taken as a choice. cancelar instead leaves the gate open.
  pantalla().ok = 0;
  if (auto* primera = engine().first<Config_In>()) {
    primera->paso = Config_In::kEleccion;
    primera->set_timer(Config_In::kTimerPuerta, 2);
  }
  pantalla().importante = 0;
  destroy();
}

void DataTransferCTRL::on_draw_screen(engine::Canvas& c) {
  const auto& t = T();
  const Controles kk = k();
  const auto keep = c.halign();
  draw_card(c, 8, hv - 184, 280, hv2 + 22);
  switch (paso) {
    case kId:
    case kClave:
      draw_title_body(c, hv, tr(paso == kId ? t.introduce_id : t.introduce_clave), "");
      pad.dibujar(c, *this, kk, Teclado::x_centrada(), hv - 110);
      draw_button(c, *this, 48, hv - 48, tr(pad.len > 0 ? t.borrar : t.cancelar));
      if (pad.lleno()) draw_button(c, *this, 150, hv - 48, tr(t.aceptar));
      break;
    case kEsperando: {
      draw_title_body(c, hv, tr(t.transferir), tr(t.recibiendo));
      // The dots step every 15 frames from none to three and start over: frame 50 gives 3, frame
      // 60 gives 0.
      const int fase = static_cast<int>(engine().frame_number() / 15) % 4;
      draw(c, *this, engine::sprite("icon_clock"), 0, 128, hv - 60);
      c.set_font(engine::Font::font1);
      c.set_halign(engine::HAlign::Center);
      drawText(c, 144, hv - 20, std::string(static_cast<std::size_t>(fase), '.'), -1);
      break;
    }
    case kExito:
      draw_title_body(c, hv, tr(t.exito), tr(t.exito_texto));
      draw_button(c, *this, 150, hv + 12, tr(t.ok));
      break;
    case kError:
      draw_title_body(c, hv, tr(t.error), error);
      draw_button(c, *this, 150, hv + 12, tr(t.ok));
      break;
    default:
      break;
  }
  c.set_halign(keep);
}

}  // namespace qm
