// Inventario, the inventory panel over the refuge: the items held four to a page behind the inventory's own
// cell, giving an item to the acting creature, switching artifacts, trying on and keeping themes, and sorting.
#pragma once
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "items/item_actions.hpp"
#include "shell/templates.hpp"

namespace qm {

struct Mochila;
struct TablaObjetos;

/// Reorders the slots by type: themes, artifacts, treasures, type 2, type 0, each group in slot order.
void ordenar_por_tipo(Mochila& m, const TablaObjetos& t);

class Inventario final : public PlantillaPanel {
 public:
  /// One position of the list: 0 the inventory itself, p the slot n_objetos - p.
  struct Celda {
    std::string nombre;
    std::string desc;
    int accion = -1;
    engine::SpriteId ico = engine::no_sprite;
    /// -1 for the inventory's own cell.
    int tipo = -1;
    int idac = -1;
  };

  /// The pages, by their step (paso).
  enum Paso : int { kLista = kPasoInicial, kConfirma = 1, kResultado = 2, kCerrando = -1 };
  /// The panel's own timers; the template's kTimerCierre also takes the portrait away.
  enum Timer : int {
    kTimerConfirma = 2,  // the confirmation page is prepared, one frame after the choice
    kTimerRenombra = 3,  // the panel goes and leaves the rename pad in charge
  };
  static_assert(timers_propios({kTimerConfirma, kTimerRenombra}));

  std::vector<Celda> lista;
  /// Page, page count and the selected position.
  PagedList paginas;
  /// The blinking cell of the small feed while the hint step is 1, else -1.
  int id_aviso = -1;
  /// The result the item's routine left.
  UsoObjeto uso;
  /// The coins held when the panel opened.
  double monedas = 0;
  /// The portrait of the acting creature on the confirmation of a care item.
  engine::InstanceId retrato = engine::noone;

  void on_timer(int n) override;
  /// The arrow keys turn the list without a sound.
  void on_key(const engine::KeyEvent& k) override;
  void on_draw(engine::Canvas& c) override;
  void on_destroy() override;

  /// The inventory slot of a position.
  int slot_de(int pos) const;
  /// The selected position's cell.
  const Celda& elegida() const;

 protected:
  void build() override;
  void handle_press() override;
  PagedList* page_list() override { return &paginas; }
  /// The bar's inventory button.
  engine::InstanceId own_button() const override;

 private:
  void construir_lista();
  void pulsar_lista();
  void pulsar_confirmacion();
  void preparar_confirmacion();
  /// The acting slot holds a creature that has hatched (-1 holds none).
  bool criatura_lista() const;
  /// Whether the top right button acts on the selected item.
  bool usable(const Celda& c) const;
  void quitar_retrato();
  void dibujar_lista(engine::Canvas& c);
  void dibujar_confirmacion(engine::Canvas& c);
  void dibujar_resultado(engine::Canvas& c);
  const char* t(const Texto& x) const { return tr(x); }
};

}  // namespace qm
