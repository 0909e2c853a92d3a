// The bottom bar: every bar button's look and guards, and the four refuge buttons that toggle the full-screen
// panels (their screens live in higher folders; the bar reaches them through the shell's hand-offs). The run
// rooms' buttons are the run menus' own (battle/run_buttons.hpp).
#pragma once
#include "core/creators.hpp"
#include "core/obj.hpp"

namespace qm {

/// One bar button: its picture as a silhouette along the bottom of the view, solid while its panel or menu is
/// open. Drawn in the screen layer; its press box follows the view.
class BotonBarra : public Obj {
 public:
  /// The picture and the place at the view's bottom (x is the creator's).
  void on_create() override;
  /// Nothing in the world layer: the picture is only ever the silhouette of the screen layer.
  void on_draw(engine::Canvas&) override {}
  void on_draw_screen(engine::Canvas& c) override;
  bool hit_box(double& left, double& top, double& right, double& bottom) override;

  /// The bottom edge's distance below the button's top.
  static constexpr double kAlto = 44;

 protected:
  virtual const char* imagen() const = 0;
  /// The hint applies (the button blinks unless highlighted or the gate is closed).
  virtual bool pista() const { return false; }
  /// Not frozen, no notice up, the gate open.
  bool guardas_comunes() const;
};

/// A refuge button: opens its panel in place of any other, or closes its own.
class BotonRefugio : public BotonBarra {
 public:
  /// The user event a bar button answers: the tutorial moved on, so it reads its hint step again.
  enum EventoBoton : int { kEventoPista = 0 };

  void on_press() override;

 protected:
  /// The button's own panel.
  virtual const Creador& panel() const = 0;
  /// After the panel is created.
  virtual void al_abrir() {}
};

class Bot_Inventario final : public BotonRefugio {
 public:
  /// The hint step is that of a named first creature not yet fed.
  int hint = 0;
  void on_create() override;
  /// kEventoPista reads the hint step again.
  void on_user(int n) override;

 protected:
  const char* imagen() const override { return "bar_inventory"; }
  bool pista() const override;
  const Creador& panel() const override;
  void al_abrir() override;
};

class Bot_Game final : public BotonRefugio {
 public:
  /// The hint step is that of a fed creature before the first daily dungeon.
  int hint = 0;
  void on_create() override;
  /// kEventoPista reads the hint step again.
  void on_user(int n) override;

 protected:
  const char* imagen() const override { return "bar_hub"; }
  bool pista() const override { return hint == 1; }
  const Creador& panel() const override;
};

class Bot_Tienda final : public BotonRefugio {
 protected:
  const char* imagen() const override { return "bar_shop"; }
  const Creador& panel() const override;
};

class Bot_Perfil final : public BotonRefugio {
 protected:
  const char* imagen() const override { return "bar_profile"; }
  const Creador& panel() const override;
};

/// The x of the refuge buttons, left to right: inventory, hub, shop, profile.
double x_boton_refugio(int i);
/// Places the four refuge buttons.
void poner_barra_refugio(engine::Engine& e);
/// The five panels that cover the refuge, one at a time: whether one is open.
bool algun_panel_abierto(Game& game);

}  // namespace qm
