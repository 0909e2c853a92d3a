// The hub panel the bar's game button opens: the main page with its eight entries and the hand-offs to the online
// and code screens, and one class per family of pages behind it: the adventures and their launch, the missions
// with the Final Rescue and the dragons, the Morvelary, the incubator, the keepers and giving a creature to the
// rescue centre. Its name is the game's own, `Game`; it lives in qm::hub so it does not meet the running game,
// qm::Game.
#pragma once
#include <array>
#include <string>

#include "creature/species.hpp"
#include "dungeon/mission_table.hpp"
#include "hub/morvelary.hpp"
#include "save/keepers_file.hpp"
#include "shell/templates.hpp"

namespace qm::hub {

class Game;

/// What every page of the hub shares: the page numbers, the portrait, the animation, the name told after a
/// boarding or a gift, and the change of page. Each family of pages is one of these (the one the panel is).
class PanelHub : public PlantillaPanel {
 public:
  /// The pages, by their step (paso).
  enum Paso : int {
    kPrincipal = -1,
    kAventuras = 70,
    kLanzaMazmorra = 10,
    kLanzaTorre = 10000,
    kMisiones = 80,
    kInfoMision = 81,
    kLanzaMision = 82,
    kReglaMision = 2581,
    kFinal = 200,
    kLanzaFinal = 201,
    kDragones = 400,
    kInfoDragon = 401,
    kLanzaDragon = 402,
    kReglaDragon = 2582,
    kMorvelary = 20,
    kFormas = 21,
    kCargaMorvelary = 501,
    kIncubadora = 40,
    kCuidadores = 60,
    kExplicaCuidadores = 61,
    kCustodiado = 62,
    kConfirmaCuidadores = 63,
    kRecogido = 65,
    kCargaCuidadores = 502,
    kDarPregunta = 30,
    kDarDefinitivo = 31,
    kDarDespedida = 32,
    kAvisoTransfer = 1200,
    kAvisoCodigos = 1400,
    kEspera = 500,
  };
  /// The panel's own timers, armed by its pages.
  enum Timer : int {
    kTimerCodigos = 4,           // the code screen opens and the panel goes
    kTimerCargaCuidadores = 7,   // the keepers' list loads behind the loading page
    kTimerCargaMorvelary = 8,    // the Morvelary's cache loads behind the loading page
    kTimerOnline = 9,            // the online screen opens and the panel goes
  };
  static_assert(timers_propios({kTimerCodigos, kTimerCargaCuidadores, kTimerCargaMorvelary, kTimerOnline}));
  /// The step of the keepers page, while which the header shows the purse.
  static constexpr int kPasoCuidadores = kCuidadores;

  /// The name told after a boarding or a gift.
  std::string kien;
  /// The portrait of the acting creature, while a page shows it.
  engine::InstanceId retrato = engine::noone;
  /// The panel's animation image: 0.1 a frame.
  double anim = 0;

  /// The mission table's row of the mission being started (the context's number).
  int fila_actual() const;

 protected:
  /// Changes the page with the gate closed for `frames` frames.
  void ir(int paso_nuevo, int frames = 1);
  void poner_retrato();
  void quitar_retrato();
  const char* t(const Texto& x) const { return tr(x); }
  /// The whole panel, for what one family reads of another.
  Game& hub();
  const Game& hub() const;
};

/// A family of pages: which steps are its, and its presses and drawing on them.
class Paginas {
 public:
  virtual ~Paginas() = default;
  virtual bool tiene(int paso) const = 0;
  virtual void pulsar(int paso) = 0;
  virtual void dibujar(engine::Canvas& c, int paso) = 0;
};

/// The adventures page and the launch page of every adventure.
class PaginasAventuras : public virtual PanelHub, public Paginas {
 public:
  /// 0 Explorer, 1 Tower of Time, 2 Missions, 3 the Final Rescue, 4 the Dragonfall.
  int sel7 = 0;
  int paginaAA = 0;
  int maxPAA = 1;
  /// The dungeon element codes, and today's element number (the icon's image).
  static constexpr std::array<const char*, 6> tipd = {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC"};
  int elemento_hoy = 0;
  /// The launch page's title.
  std::string nomi;

  bool tiene(int paso) const override;
  void pulsar(int paso) override;
  void dibujar(engine::Canvas& c, int paso) override;

 protected:
  /// Today's element of the daily dungeon, and its icon.
  void elemento_del_dia();
  /// The day watch of the adventures page.
  void vigilar_dia();

 private:
  bool aventura_visible(int e) const;
  void pulsar_aventuras();
  void pulsar_lanzamiento();
  void lanzar();
  void dibujar_aventuras(engine::Canvas& c);
  void dibujar_lanzamiento(engine::Canvas& c);
};

/// The missions and the dragons (their lists, information and rules) and the Final Rescue.
class PaginasMisiones : public virtual PanelHub, public Paginas {
 public:
  TablaMisiones misiones;
  int sel8 = 0;
  int pagina8 = 0;
  int maxP8 = 1;
  int maxP84 = 1;
  /// The information page's cell: 0 the mission, 1 rewards, 2 Silver, 3 Gold.
  int sel9 = 0;

  bool tiene(int paso) const override;
  void pulsar(int paso) override;
  void dibujar(engine::Canvas& c, int paso) override;

  /// The information page's title and text for its selected cell.
  std::string titulo_info_mision(bool dragones) const;
  std::string texto_info_mision(bool dragones) const;

 private:
  void pulsar_lista_misiones(bool dragones);
  void pulsar_info_mision(bool dragones);
  void pulsar_final();
  void comenzar_mision(int fila, int paso_lanza);
  void dibujar_lista_misiones(engine::Canvas& c, bool dragones);
  void dibujar_info_mision(engine::Canvas& c, bool dragones);
  void dibujar_final(engine::Canvas& c);
  void dibujar_regla(engine::Canvas& c);
};

/// The Morvelary: the kinds seen and a kind's forms.
class PaginasMorvelary : public virtual PanelHub, public Paginas {
 public:
  CacheMorvelary bd;
  int pagina = 0;
  int sel = 0;
  int maxPa = 1;
  int pagina2 = 0;
  int sel3 = 0;
  int maxPa2 = 1;
  std::string welem;
  int sioque = 0;
  int totalVistasf = 0;
  /// The cache has been loaded in this opening.
  int cons = 0;

  bool tiene(int paso) const override;
  void pulsar(int paso) override;
  void dibujar(engine::Canvas& c, int paso) override;

 protected:
  void entrar_morvelary();
  void cargar_morvelary();

 private:
  void elegir_especie();
  void pulsar_morvelary();
  void pulsar_formas();
  void dibujar_morvelary(engine::Canvas& c);
  void dibujar_formas(engine::Canvas& c);
};

/// The incubator: the stored eggs and the move of one into the refuge.
class PaginasIncubadora : public virtual PanelHub, public Paginas {
 public:
  int sel4 = 0;
  int pagina4 = 0;
  int maxP4 = 1;

  bool tiene(int paso) const override;
  void pulsar(int paso) override;
  void dibujar(engine::Canvas& c, int paso) override;

 protected:
  void entrar_incubadora();

 private:
  void pulsar_incubadora();
  void dibujar_incubadora(engine::Canvas& c);
};

/// The keepers: the boarded creatures, boarding the acting one and taking one back, and their dialogs.
class PaginasCuidadores : public virtual PanelHub, public Paginas {
 public:
  ListaCrias lista;
  std::array<double, kMaxCrias> coste{};
  std::array<engine::SpriteId, kMaxCrias> bd_spc{};
  std::array<std::string, kMaxCrias> ra_nombre;
  int sel6 = 0;
  int pagina6 = 0;
  int maxP6 = 1;
  /// The list has been loaded in this opening.
  int ccons = 0;

  bool tiene(int paso) const override;
  void pulsar(int paso) override;
  void dibujar(engine::Canvas& c, int paso) override;

 protected:
  void entrar_cuidadores();
  void cargar_cuidadores();

 private:
  void recalcular_crias();
  void pulsar_cuidadores();
  void pulsar_dialogo_cuidadores();
  void custodiar_activa();
  void recoger_cria(int k);
  void dibujar_cuidadores(engine::Canvas& c);
  void dibujar_dialogo_cuidadores(engine::Canvas& c);
};

/// Giving the acting creature to the rescue centre: the question, the final question and the farewell.
class PaginasDar : public virtual PanelHub, public Paginas {
 public:
  bool tiene(int paso) const override;
  void pulsar(int paso) override;
  void dibujar(engine::Canvas& c, int paso) override;

 protected:
  void entrar_dar();

 private:
  void pulsar_dar();
  void dar_activa();
  void dibujar_dar(engine::Canvas& c);
};

class Game final : public PaginasAventuras,
                   public PaginasMisiones,
                   public PaginasMorvelary,
                   public PaginasIncubadora,
                   public PaginasCuidadores,
                   public PaginasDar {
 public:
  // ---- Main page
  /// Selected entry 0-7 and its page 0-1.
  int sel2 = 0;
  int pagina3 = 0;
  int maxP = 2;
  /// The Adventure entry blinks (the new player's hint).
  int avisando_ = 0;

  /// kTimerCierre also takes the portrait away.
  void on_timer(int n) override;
  /// The day watch of the adventure page; the animation.
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void on_destroy() override;
  bool muestra_monedero() const override { return paso == kPasoCuidadores; }

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;

 private:
  /// The family whose page is showing; null on the main page and the hand-off notices.
  Paginas* familia();
  void pulsar_principal();
  void aceptar_entrada();
  void pulsar_aviso();
  void dibujar_principal(engine::Canvas& c);
  void dibujar_aviso(engine::Canvas& c);
};

}  // namespace qm::hub
