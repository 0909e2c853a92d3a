// The refuge notices.
#include "shell/refuge_notices.hpp"

#include "creature/care.hpp"
#include "data/damaged_save_notice.hpp"
#include "data/refuge_notice_texts.hpp"
#include "engine/engine.hpp"
#include "save/backups.hpp"
#include "save/gamedata_file.hpp"
#include "shell/naming_pads.hpp"
#include "shell/new_egg.hpp"
#include "shell/resizer.hpp"

namespace qm {

namespace {

const data::TextosAvisosRefugio& textos() { return data::refuge_notice_texts(); }

}  // namespace

// ---- Every notice

void AvisoRefugio::on_draw_screen(engine::Canvas& c) {
  // The base draws first so that the title, text and buttons lie over it.
  PlantillaAviso::on_draw_screen(c);
  draw_title_body(c, hv, titulo(), cuerpo());
  draw_button(c, *this, 150, hv + 12, derecho());
  // A null left text means a notice with one button; handle_press makes the same test, so a press
  // on the empty place does nothing.
  if (const char* l = izquierdo()) draw_button(c, *this, 48, hv + 12, l);
}

void AvisoRefugio::handle_press() {
  // Presses count only in the first step of the notice, so an answer already given can't be given
  // again.
  if (paso != kPasoInicial) return;
  if (k().right_button().hit(*this)) {
    // The choice is registered before si() runs, so si() has the last word on the closing timer,
    // as AvisoCerrar needs.
    choose(true);
    si();
  } else if (izquierdo() && k().left_button().hit(*this)) {
    choose(false);
  }
}

// Keeps the view in `avista`, hides it and closes the gate. A second call before the view is
// restored would overwrite `avista` with -1 and lose the slot.
void AvisoRefugio::tomar_vista() {
  auto& p = pantalla();
  p.avista = p.vista;
  p.vista = -1;
  p.ok = 0;
}

// ---- AvisoCerrar

const char* AvisoCerrar::titulo() const { return tr(textos().cerrar.titulo); }
const char* AvisoCerrar::cuerpo() const { return tr(textos().cerrar.cuerpo); }
const char* AvisoCerrar::derecho() const { return tr(textos().cerrar.derecho); }
const char* AvisoCerrar::izquierdo() const { return tr(textos().cerrar.izquierdo); }

void AvisoCerrar::on_key(const engine::KeyEvent& key) {
  // The refuge asks with the escape key too, so it answers No as the back key does.
  const bool atras = key.key == engine::Key::Back || key.key == engine::Key::Escape;
  if (atras && gate_open()) choose(false);
}

void AvisoCerrar::si() {
  // The creatures are brought up to date, then saved, then backed up, so that both copies hold the
  // state at the moment of leaving.
  actualizar(game(), 0);
  guardar_datos(game());
  guardar_bk(game());
  // The notice stays under the fading cover until the game ends.
  set_timer(kTimerCierre, -1);
  if (auto* r = engine().first<Resizer>()) r->set_timer(Resizer::kTimerCubrir, 1);
}

// ---- AvisoSeguro

const char* AvisoSeguro::titulo() const { return tr(textos().seguro.titulo); }
const char* AvisoSeguro::cuerpo() const { return tr(textos().seguro.cuerpo); }
const char* AvisoSeguro::derecho() const { return tr(textos().seguro.derecho); }

void AvisoSeguro::si() {
  // Cleared before the save, so the file keeps it cleared; while it is 1, cola_avisos would open
  // this notice again.
  G().ficha.aviso_seguro = 0;
  actualizar(game(), 0);
  guardar_datos(game());
}

// ---- AvisoTosM

const char* AvisoTosM::titulo() const { return tr(textos().todos_muertos.titulo); }
const char* AvisoTosM::cuerpo() const { return tr(textos().todos_muertos.cuerpo); }
const char* AvisoTosM::derecho() const { return tr(textos().todos_muertos.derecho); }

void AvisoTosM::si() {
  // Only the creatures start over: unlike the refuge's empty start, this leaves the bag and the
  // money as they are.
  ParametrosHuevo p;
  p.tipo = tipo_huevo_reinicio(game().random());
  // Slot 0 alone: the dead of the other slots are dropped.
  p.solo = true;
  p.cansancio = 20;
  anadir_huevo(game(), p);
  actualizar(game(), 0);
  guardar_datos(game());
}

void AvisoTosM::close_own() {
  auto& p = pantalla();
  // Closing restarts the room instead of just giving the view back, so the entry sequence builds
  // the carousel around the new egg in slot 0 and counts the dead afresh. `importante` has to be
  // released here, or the notice queue would stay blocked.
  p.importante = 0;
  p.vista = 0;
  // The refuge opens the gate when it starts again.
  destroy();
  engine().restart_room();
}

// ---- AvisoDatosDanados

const char* AvisoDatosDanados::titulo() const { return data::damaged_save_notice(qlang()).titulo; }
const char* AvisoDatosDanados::cuerpo() const { return data::damaged_save_notice(qlang()).cuerpo; }
const char* AvisoDatosDanados::derecho() const { return data::damaged_save_notice(qlang()).boton; }

// ---- Openers

void abrir_poner_nombre(Game& game, int slot) {
  // The pad takes no slot argument, so the slot is left in `avista` before the pad is created.
  game.g.pantalla.avista = slot;
  game.engine().create<PonerNombre>(0, 0);
}

void abrir_aviso_cerrar(Game& game) { game.engine().create<AvisoCerrar>(0, 0); }

void abrir_aviso_seguro(Game& game) { game.engine().create<AvisoSeguro>(0, 0); }

void abrir_aviso_tos_m(Game& game) { game.engine().create<AvisoTosM>(0, 0); }

void abrir_aviso_datos_danados(Game& game) {
  // Cleared on opening, not on closing, so that the notice queue, which tests it on each step,
  // opens the notice once.
  game.g.control.aviso_datos_danados = 0;
  game.engine().create<AvisoDatosDanados>(0, 0);
}

}  // namespace qm
