// The two screen templates every panel and dialog follows: PlantillaPanel (full-screen panels over the refuge)
// and PlantillaAviso (small modal dialogs). A screen adds only its pages; the gate, the timers and the closing
// road live here.
#pragma once
#include <initializer_list>

#include "core/obj.hpp"
#include "data/texts.hpp"
#include "shell/ui.hpp"

namespace qm {

/// Closes the input gate and says whether it was open. An action that pays, grants, spends, takes, writes a file
/// or leaves the room begins with `if (!take_gate(p)) return;`: the engine hands every press of a frame to the
/// handlers in that frame, and only the next frame's timers (or the room entered) open the gate again, so a
/// second press of the same frame finds it closed.
inline bool take_gate(EstadoPantalla& p) {
  const bool abierta = p.ok == 1;
  p.ok = 0;
  return abierta;
}

/// What panels and dialogs share: the page step, the anchors and the input gate.
class Plantilla : public Obj {
 public:
  /// The timers the templates own. A screen's own timers are numbered from kPrimerTimerPropio up, and each
  /// screen's header checks that at compile time: static_assert(timers_propios({...})).
  enum TimerPlantilla : int {
    kTimerCierre = 0,  // the panel or dialog closes
    kTimerPuerta = 1,  // the input gate opens again
  };
  static constexpr int kPrimerTimerPropio = 2;
  static constexpr bool timers_propios(std::initializer_list<int> timers) {
    for (int t : timers)
      if (t < kPrimerTimerPropio || t >= engine::kTimers) return false;
    return true;
  }

  /// The first page of every panel and dialog.
  static constexpr int kPasoInicial = 0;
  /// The step of the page machine.
  int paso = kPasoInicial;
  double hv = 0, hv2 = 0;
  Controles k() const { return Controles(hv, hv2); }
  /// The language setting (0 Spanish).
  int qlang() const;
  const char* tr(const Texto& t) const { return t.in(qlang()); }

 protected:
  bool gate_open() const { return pantalla().ok == 1; }
  void close_gate() { pantalla().ok = 0; }
  /// take_gate on the shared screen state.
  bool take_gate() { return qm::take_gate(pantalla()); }
  /// Closes the gate now and reopens it on the next frame.
  void hold_gate_one_frame() {
    close_gate();
    set_timer(kTimerPuerta, 1);
  }
  void compute_anchors();
};

class PlantillaPanel : public Plantilla {
 public:
  /// Anchors, step 0, and the gate reopened one frame after creation; then build().
  void on_create() override;
  /// kTimerCierre closes the panel; kTimerPuerta reopens the gate. Derived panels call this for other timers too.
  void on_timer(int n) override;
  /// Back performs the panel's bar button; the arrow keys turn the first page's list.
  void on_key(const engine::KeyEvent& k) override;
  void on_global_press() override;
  void on_secondary_press() override { on_global_press(); }

 protected:
  /// Builds the page data on creation.
  virtual void build() {}
  /// A press (or secondary press) while the gate is open.
  virtual void handle_press() {}
  /// The list the arrow keys turn on the first step, if any.
  virtual PagedList* page_list() { return nullptr; }
  /// The exit button: gate closed, close sound, and the panel closes on the next frame.
  void exit_panel();
  /// The bar button whose press toggles this panel (the highlighted one by default).
  virtual engine::InstanceId own_button() const { return pantalla().sel; }

 public:
  /// The header shows the purse in place of the clock while this panel stands at this page.
  virtual bool muestra_monedero() const { return false; }
};

class PlantillaAviso : public Plantilla {
 public:
  /// How a dialog hands control back when it closes.
  enum class Cierre {
    /// importante 0, gate open, the creature view restored.
    Refugio,
    /// The run's map shown again and its controller's resume timer armed for 2 frames.
    Run,
    /// The dialog's own road (close_own).
    Propio,
  };

  explicit PlantillaAviso(Cierre cierre = Cierre::Refugio, bool sets_importante = true)
      : cierre_(cierre), sets_importante_(sets_importante) {}

  /// Hides the run's pad, anchors, step 0, the gate reopened one frame later, slow animation, importante,
  /// the notice sound; then build().
  void on_create() override;
  /// kTimerCierre closes; kTimerPuerta reopens the gate.
  void on_timer(int n) override;
  void on_global_press() override;
  /// The dialog's card; dialogs that draw more call this first.
  void on_draw_screen(engine::Canvas& c) override;

 protected:
  virtual void build() {}
  /// A press while the gate is open.
  virtual void handle_press() {}
  /// Its own road, for Cierre::Propio.
  virtual void close_own() { destroy(); }
  /// A button was chosen: gate closed, the affirmative or negative sound, closing on the next frame. The
  /// caller does the button's work after this call, within its handler; nothing of that work opens the gate.
  void choose(bool affirmative);
  void close_now();

 private:
  Cierre cierre_;
  bool sets_importante_;
};

}  // namespace qm
