// CTRL_Mascotas, the refuge's controller and the main loop of play: the entry sequence, the carousel of creature
// figures, the 5-second care tick, the refuge notices, the system pause and resume, and the refuge's touch input.
#pragma once
#include <array>
#include <string>

#include "core/obj.hpp"
#include "save/message_store.hpp"
#include "shell/refuge_tick.hpp"

namespace qm {

class Mascota;

class CTRL_Mascotas final : public Obj, public FigurasRefugio {
 public:
  enum Timer : int {
    kTimerCarruselSiguiente = 0,  // the carousel slides a step on to the next creature
    kTimerCarruselAnterior = 1,   // and back to the one before
    kTimerParpadeo = 2,           // the blinking marks switch, every 10 frames
    kTimerDiaTrasPausa = 3,       // after a pause: the day's dungeon and shop
    kTimerCuidadoTrasPausa = 5,   // after a pause: the care update on resume
    kTimerFrotar = 6,             // the egg's rub animation may run again
    kTimerTodosMuertos = 7,       // the notice that every creature is dead
    kTimerPanelAbre = 8,          // the info panel slides out a step
    kTimerCarrusel = 9,           // the carousel is built again from the slots
    kTimerPanelCierra = 10,       // the info panel slides in a step
    kTimerCuidado = 11,           // the care tick, every 5 seconds
  };

  /// Per slot: its creature figure, its kind's name, its element's display name.
  std::array<engine::InstanceId, Refugio::max_slots> masc{};
  std::array<std::string, Refugio::max_slots> nom, tip_m;
  /// What the refuge tick works on: evo, the album grid, problem, c_muertos.
  CamposTick campos;
  /// The last away update killed a creature.
  int a_muerto = 0;
  /// The language of the controller's own texts.
  int nqlang_ = 0;
  /// round(view height / 2) + 116, and the info panel's top.
  double hv = 0, cima = 0;
  /// This entry is the first since start-up; the day-change test found a new day.
  int inicia_ = 0, restart = 0;
  double rango = 0;
  int myrankg = 1;
  /// The egg hint's blink phase.
  int a = 0;
  // Input and slide state.
  int anim_frot = 1, touch = 0, touch2 = 0, entran = 0;
  double touch_x = 0, touch_y = 0;
  int signo_x = 0, signo_y = 0;
  /// The last slide started by a touch: 1 towards the next slot, 0 towards the previous one.
  int direc_m = 1;
  /// The pending-notice batch the message store's first load works in.
  Tareas tareas;

  /// The entry sequence.
  void on_create() override;
  /// The pause test, a carousel rebuilt once its slots moved, then the notice queue.
  void on_step() override;
  void on_timer(int n) override;
  void on_global_press() override;
  void on_global_held() override;
  void on_global_release() override;
  void on_key(const engine::KeyEvent& k) override;
  void on_draw(engine::Canvas& c) override;

  // What the refuge tick asks of the figures.
  bool huevo_entero(int m) override;
  void recargar(int m) override;
  void iniciar_eclosion(int m) override;
  void tumba(int m) override;

  /// Slot i's figure, or null.
  Mascota* figura(int i) const;
  /// Destroys every figure and builds the carousel again around `vista` (`avista` while `vista` is -1).
  void construir_carrusel();
  /// The refuge's count and removals when the carousel was built: when either moves, its figures are stale.
  int carrusel_mascotas = -1;
  unsigned carrusel_salidas = 0;
  /// The place of slot 0's figure for the viewed slot.
  double lugar_cero() const;

 private:
  void empezar_de_nuevo();
  void tick_cuidado();
  void pausa();
  void tras_pausa_dia();
  void tras_pausa_cuidado();
  void cola_avisos();
  void deslizar(int n);
  void colocar_figuras();
  void mover_figuras(double d);
  void quitar_corazones();
  void deslizar_panel(int n);
  void trazo();
  void pedir_salir();
  bool deslizando() const;
};

}  // namespace qm
