// The creature figures: Mascota (one refuge slot in the carousel), NuevaMascota (starts an egg's breaking),
// Corazon (a petting heart), MascotaP and MascotaC (portraits inside dialogs and panels).
#pragma once
#include <vector>

#include "core/obj.hpp"
#include "engine/sprite.hpp"

namespace qm {

struct FichaMascota;

inline constexpr const char* kSpriteHuevoRoto = "creature_egg_hatch";
inline constexpr const char* kSpriteComida = "food";
inline constexpr const char* kSpriteCorazon = "heart";

/// The pictures a figure of the slot shows first: its look, and an egg's breaking.
std::vector<engine::SpriteId> imagenes_figura(const FichaMascota& m);

/// One refuge slot's creature: its pictures, idling and walking by happiness, eating, sick, the tomb, an egg's
/// breaking and, once hatched, the naming pad two seconds later.
class Mascota final : public Obj {
 public:
  enum Timer : int {
    kTimerImagenes = 0,  // the pictures are loaded
    kTimerIdea = 5,      // the creature decides to walk or rest
    kTimerPasito = 6,    // one more walk step
    kTimerNombre = 11,   // the naming pad opens for the hatchling
  };

  /// The refuge slot shown; set by the creator right after creation.
  int id_mascota = -1;
  engine::SpriteId sp = engine::no_sprite, sp_mal = engine::no_sprite, sp_comer = engine::no_sprite;
  /// -1 standing, 0 walking right, 180 walking left.
  int dir = -1;
  /// Walk offset from the carousel position (a multiple of 3 between -57 and 57) and hop offset (0 or -3).
  double dx = 0, dy = 0;

  /// Pictures on the next frame; the first idle decision.
  void on_create() override;
  void on_timer(int n) override;
  /// Eating or sick creatures stand still at their place.
  void on_step() override;
  /// A breaking egg hatches; the look follows the state; a walk step.
  void on_animation_end() override;
  void on_draw(engine::Canvas& c) override;

  /// The pictures have been loaded.
  bool cargada() const { return sp != engine::no_sprite; }
  /// Shows the whole egg (loaded, not breaking).
  bool huevo_entero() const;
  bool rompiendo() const;
  bool es_tumba() const;
  /// Reloads the pictures on the next frame (after an evolution).
  void recargar() { set_timer(kTimerImagenes, 1); }
  /// The tomb for all three pictures.
  void tumba();
  /// Starts the breaking animation.
  void romper();
  /// One rub: the egg rocks one picture on.
  void frotar();
  /// Back to the egg's first picture.
  void primer_cuadro() { frame = 0; }
  /// Where the creature is drawn: its place plus the walk offset.
  double x_dibujada() const { return x + dx; }

 private:
  FichaMascota* ficha() const;
  void cargar_imagenes();
  void paso_caminar();
  int frames_de(double segundos) const;
};

/// Switches its figure to the breaking animation two frames after its creation, then goes.
class NuevaMascota final : public Obj {
 public:
  enum Timer : int { kTimerRomper = 0 };
  /// The figure of the egg; set by the creator right after creation.
  engine::InstanceId ob = engine::noone;
  void on_create() override;
  void on_timer(int n) override;
};

/// A heart that rises from a petted creature and goes once it reaches 64 px above mid-height.
class Corazon final : public Obj {
 public:
  enum Timer : int { kTimerSube = 0 };  // a step up, every four frames
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
};

/// The window of a portrait: 144 × 126 px of the picture, from 72 px left of and above its origin, with the
/// origin landing at (x, y + 9).
void dibujar_retrato(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, double x, double y);

/// A portrait of a refuge slot inside a dialog or panel.
class MascotaP final : public Obj {
 public:
  enum Timer : int { kTimerImagenes = 0 };  // the slot's pictures are loaded
  /// The slot shown, as a rule the acting slot; set by the creator right after creation.
  int id_mascota = -1;
  engine::SpriteId sp = engine::no_sprite, sp_mal = engine::no_sprite;
  /// Loads the slot's pictures one frame later.
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
};

/// A portrait of a picture its creator sets (with its animation speed, 0.1 unless set otherwise).
class MascotaC final : public Obj {
 public:
  void on_create() override;
  void on_draw(engine::Canvas& c) override;
};

}  // namespace qm
