// Plain forms of the refuge's dialogs: each shows its title and buttons and takes its road back.
#include "shell/refuge_notices.hpp"

#include "creature/care.hpp"
#include "creature/new_egg.hpp"
#include "data/damaged_save_notice.hpp"
#include "engine/engine.hpp"
#include "save/backups.hpp"
#include "save/gamedata_file.hpp"
#include "shell/resizer.hpp"
#include "shell/templates.hpp"

namespace qm {

namespace {

const Texto kTituloNombre{"\u00a1Ha nacido!", "It hatched!"};
const Texto kTituloCerrar{"Cerrar juego", "Close the game"};
const Texto kTituloSeguro{"Seguro Morvel", "Morvel Insurance"};
const Texto kTituloTodos{"Oh, no...", "Oh, no..."};
const Texto kNo{"No", "No"};
const Texto kSi{"S\u00ed", "Yes"};
const Texto kVale{"Vale", "Ok"};

/// A refuge dialog with a title, an optional body, a right button and optionally a left one.
class AvisoSimple : public PlantillaAviso {
 public:
  const char* titulo = "";
  const char* cuerpo = "";
  const char* derecho = "";
  const char* izquierdo = nullptr;

  void on_draw_screen(engine::Canvas& c) override {
    PlantillaAviso::on_draw_screen(c);
    draw_title_body(c, hv, titulo, cuerpo);
    draw_button(c, *this, 150, hv + 12, derecho);
    if (izquierdo) draw_button(c, *this, 48, hv + 12, izquierdo);
  }

 protected:
  explicit AvisoSimple(Cierre cierre = Cierre::Refugio) : PlantillaAviso(cierre) {}
  void handle_press() override {
    if (k().right_button().hit(*this)) {
      choose(true);
      si();
    } else if (izquierdo && k().left_button().hit(*this)) {
      choose(false);
    }
  }
  /// The right button's work, after the gate closed.
  virtual void si() {}
  /// Takes the creature view, for the notices that do so themselves.
  void tomar_vista() {
    auto& p = pantalla();
    p.avista = p.vista;
    p.vista = -1;
    p.ok = 0;
  }
};

class PonerNombre final : public AvisoSimple {
 public:
  int slot = -1;
  void build() override {
    titulo = tr(kTituloNombre);
    derecho = tr(kVale);
  }
};

class AvisoCerrar final : public AvisoSimple {
 public:
  AvisoCerrar() : AvisoSimple(Cierre::Propio) {}
  void build() override {
    titulo = tr(kTituloCerrar);
    derecho = tr(kSi);
    izquierdo = tr(kNo);
  }
  void on_key(const engine::KeyEvent& key) override {
    if ((key.key == engine::Key::Back || key.key == engine::Key::Escape) && gate_open()) choose(false);
  }

 protected:
  void si() override {
    actualizar(game(), 0);
    guardar_datos(game());
    guardar_bk(game());
    // The notice stays under the fading cover.
    set_timer(0, -1);
    if (auto* r = engine().first<Resizer>()) r->set_timer(9, 1);
  }
  void close_own() override {
    auto& p = pantalla();
    p.importante = 0;
    p.ok = 1;
    p.vista = p.avista;
    destroy();
  }
};

class AvisoSeguro final : public AvisoSimple {
 public:
  void build() override {
    tomar_vista();
    titulo = tr(kTituloSeguro);
    derecho = tr(kVale);
  }

 protected:
  void si() override {
    G().ficha.aviso_seguro = 0;
    actualizar(game(), 0);
    guardar_datos(game());
  }
};

class AvisoTosM final : public AvisoSimple {
 public:
  AvisoTosM() : AvisoSimple(Cierre::Propio) {}
  void build() override {
    titulo = tr(kTituloTodos);
    derecho = tr(kVale);
  }

 protected:
  void si() override {
    ParametrosHuevo p;
    p.tipo = tipo_huevo_reinicio(game().random());
    p.solo = true;
    p.cansancio = 20;
    anadir_huevo(game(), p);
    actualizar(game(), 0);
    guardar_datos(game());
  }
  void close_own() override {
    auto& p = pantalla();
    p.importante = 0;
    p.vista = 0;
    p.ok = 1;
    destroy();
    engine().restart_room();
  }
};

class AvisoDatosDanados final : public AvisoSimple {
 public:
  void build() override {
    tomar_vista();
    const auto& t = data::damaged_save_notice(qlang());
    titulo = t.titulo;
    cuerpo = t.cuerpo;
    derecho = t.boton;
  }
};

}  // namespace

void abrir_poner_nombre(Game& game, int slot) { game.engine().create<PonerNombre>(0, 0).slot = slot; }

void abrir_aviso_cerrar(Game& game) { game.engine().create<AvisoCerrar>(0, 0); }

void abrir_aviso_seguro(Game& game) { game.engine().create<AvisoSeguro>(0, 0); }

void abrir_aviso_tos_m(Game& game) { game.engine().create<AvisoTosM>(0, 0); }

void abrir_aviso_datos_danados(Game& game) {
  game.g.control.aviso_datos_danados = 0;
  game.engine().create<AvisoDatosDanados>(0, 0);
}

}  // namespace qm
