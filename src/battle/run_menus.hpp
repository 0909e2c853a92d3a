// The pause menus of a run, opened and closed by the run button of the bar: GoHome (the daily dungeon: State,
// Inventory, Go back to the refuge and Go back to floor 1), GoHomeM (the missions) and GoHomeT (the tower), which
// offer the first three and ask before leaving. Each hands control back through the run controller's
// kTimerReanudar.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "items/item_actions.hpp"
#include "shell/templates.hpp"

namespace qm {

namespace data {
struct VarianteMenu;
}
struct BonoVitamina;
struct FichaMascota;

/// The State page's marks of the attack, defence and speed boosts: "" without rounds left, "++" above the strong
/// multiplier (attack and defence 1.5, speed 1.4), else "+".
std::array<std::string, 3> marcas_bono(const BonoVitamina& b);

/// Going back to the refuge from the daily dungeon: the run's coins paid (past the purse's usual cap), the
/// floor kept with the avatar's square as its start, and the game saved; the floor file and the game data land
/// together. Then the refuge, which opens the gate the caller closed.
void volver_refugio_mazmorra(Game& game);
/// Going back to floor 1: both floor files gone, floor 1, the run's coins paid once (the run's coin count starts
/// again from nothing), the game saved, all as one group of writes. Then the dungeon starts afresh.
void volver_piso_uno(Game& game);

/// What the three menus share: the main page with its option icons, the State figures, the run items list with
/// its use question and result, and the close that shows the map again. No modal flag while open, so the run
/// button can close it, except while a use's result is shown.
class MenuRun : public PlantillaPanel {
 public:
  enum Paso : int {
    kPrincipal = 0,
    kPreguntaPisoUno = 20,
    kLista = 30,
    kPreguntaUso = 31,
    kResultado = 32,
    kPreguntaSalir = 900,
  };
  enum Opcion : int { kEstado = 0, kInventario = 1, kRefugio = 2, kPisoUno = 3 };
  enum Timer : int { kTimerPreguntaUso = 2 };
  static_assert(timers_propios({kTimerPreguntaUso}));

  /// One run item held: name, description, action number, icon, type and its inventory slot.
  struct Entrada {
    std::string nomo;
    std::string des;
    int acc = -1;
    engine::SpriteId sp = engine::no_sprite;
    int tip = 0;
    int idarray = 0;
  };

  /// The option chosen on the main page.
  int sel2 = 0;
  /// The acting creature's kind name and the EXP its whole current level needs.
  std::string raza;
  double expebasica = 0;
  /// The run items held (type 2), the kinds acquired last first.
  std::vector<Entrada> lista;
  /// The list's page, four entries a page, and its selected entry (-1 once the list is empty).
  PagedList paginas;
  /// The result the item's routine left.
  UsoObjeto uso;
  /// The acting creature's portrait on the use question of an item given to it.
  engine::InstanceId retrato = engine::noone;

  int maxobjetos() const { return static_cast<int>(lista.size()); }
  /// 4 in the daily dungeon, 3 in the missions and the tower.
  int opciones() const { return n_opciones_; }
  /// The selected entry, or null.
  const Entrada* elegida() const;
  /// The use question's title for the selected entry.
  std::string pregunta_uso() const;
  /// The EXP bar's ticks drawn on the State page (of 28), or -1 at level 100, which shows "-" and no bar.
  int marcas_exp() const;

  /// kTimerCierre closes and shows the map, kTimerPuerta reopens the gate, kTimerPreguntaUso opens the use
  /// question.
  void on_timer(int n) override;
  /// The arrow keys turn the hidden list on the main page; the back key belongs to the run button.
  void on_key(const engine::KeyEvent& k) override;
  /// The card and its page, under the portrait.
  void on_draw(engine::Canvas& c) override;
  /// The list's page arrows, over the run's side columns.
  void on_draw_screen(engine::Canvas& c) override;
  void on_destroy() override;

 protected:
  MenuRun(int n_opciones, bool limpia_importante, const data::VarianteMenu& variante)
      : n_opciones_(n_opciones), limpia_importante_(limpia_importante), variante_(variante) {}
  void build() override;
  void handle_press() override;
  PagedList* page_list() override { return &paginas; }
  const data::VarianteMenu& variante() const { return variante_; }
  /// The main page's right button on Go back to the refuge.
  virtual void elegir_refugio();
  /// The main page's right button on Go back to floor 1 (only the dungeon's menu has it).
  virtual void elegir_piso_uno() {}
  /// Whether the main page's right button acts on the option (else a label or nothing stands there).
  virtual bool opcion_activa(int op) const { return op == kInventario || op == kRefugio; }
  /// The label in place of the right button of an option that cannot be taken.
  virtual std::string etiqueta_opcion(int /*op*/) const { return ""; }
  void volver_a(int pagina);

 private:
  void construir_lista();
  void pulsar_principal();
  void pulsar_lista();
  void pulsar_pregunta_uso();
  void pulsar_resultado();
  void preparar_pregunta();
  void quitar_retrato();
  /// The acting slot holds a creature that has hatched.
  bool criatura_lista() const;
  const FichaMascota* criatura() const;
  void dibujar_principal(engine::Canvas& c);
  void dibujar_estado(engine::Canvas& c);
  void dibujar_lista(engine::Canvas& c);
  void dibujar_pregunta_uso(engine::Canvas& c);
  void dibujar_resultado(engine::Canvas& c);
  void dibujar_pregunta(engine::Canvas& c, const char* titulo, const char* cuerpo, const char* si);

  int n_opciones_;
  bool limpia_importante_;
  const data::VarianteMenu& variante_;
};

class GoHome final : public MenuRun {
 public:
  GoHome();

 protected:
  /// Leaves at once, paying the run's coins and keeping the floor.
  void elegir_refugio() override;
  /// Asks first, unless already on floor 1.
  void elegir_piso_uno() override;
  bool opcion_activa(int op) const override;
  std::string etiqueta_opcion(int op) const override;
};

class GoHomeT final : public MenuRun {
 public:
  GoHomeT();
};

class GoHomeM final : public MenuRun {
 public:
  GoHomeM();
};

}  // namespace qm
