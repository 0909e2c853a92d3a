// The hub panel the bar's game button opens: the main page with its eight entries, the adventure pages and their
// launch, the missions, the Final Rescue and the dragons, the Morvelary, the incubator, the keepers, giving a
// creature to the rescue centre and the hand-offs to the online and code screens. Its name is the game's own,
// `Game`; it lives in qm::hub so it does not meet the running game, qm::Game.
#pragma once
#include <array>
#include <string>

#include "creature/species.hpp"
#include "dungeon/mission_table.hpp"
#include "hub/morvelary.hpp"
#include "save/keepers_file.hpp"
#include "shell/templates.hpp"

namespace qm::hub {

class Game final : public PlantillaPanel {
 public:
  // ---- Pages (paso)
  static constexpr int kPrincipal = -1;
  static constexpr int kAventuras = 70;
  static constexpr int kLanzaMazmorra = 10;
  static constexpr int kLanzaTorre = 10000;
  static constexpr int kMisiones = 80, kInfoMision = 81, kLanzaMision = 82, kReglaMision = 2581;
  static constexpr int kFinal = 200, kLanzaFinal = 201;
  static constexpr int kDragones = 400, kInfoDragon = 401, kLanzaDragon = 402, kReglaDragon = 2582;
  static constexpr int kMorvelary = 20, kFormas = 21, kCargaMorvelary = 501;
  static constexpr int kIncubadora = 40;
  static constexpr int kCuidadores = 60, kExplicaCuidadores = 61, kCustodiado = 62, kConfirmaCuidadores = 63;
  static constexpr int kRecogido = 65, kCargaCuidadores = 502;
  static constexpr int kDarPregunta = 30, kDarDefinitivo = 31, kDarDespedida = 32;
  static constexpr int kAvisoTransfer = 1200, kAvisoCodigos = 1400, kEspera = 500;
  /// The step of the keepers page, while which the header shows the purse.
  static constexpr int kPasoCuidadores = kCuidadores;
  bool muestra_monedero() const override { return paso == kPasoCuidadores; }

  // ---- Main page
  /// Selected entry 0-7 and its page 0-1.
  int sel2 = 0;
  int pagina3 = 0;
  int maxP = 2;
  /// The Adventure entry blinks (the new player's hint).
  int avisando_ = 0;
  /// The Morvelary's cache and the keepers list have been loaded in this opening.
  int cons = 0;
  int ccons = 0;

  // ---- Adventure pages
  /// 0 Explorer, 1 Tower of Time, 2 Missions, 3 the Final Rescue, 4 the Dragonfall.
  int sel7 = 0;
  int paginaAA = 0;
  int maxPAA = 1;
  /// The dungeon element codes, and today's element number (the icon's image).
  static constexpr std::array<const char*, 6> tipd = {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC"};
  int elemento_hoy = 0;
  /// The launch page's title.
  std::string nomi;

  // ---- Missions, the Final Rescue, the dragons
  TablaMisiones misiones;
  int sel8 = 0;
  int pagina8 = 0;
  int maxP8 = 1;
  int maxP84 = 1;
  /// The information page's cell: 0 the mission, 1 rewards, 2 Silver, 3 Gold.
  int sel9 = 0;

  // ---- Morvelary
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

  // ---- Incubator
  int sel4 = 0;
  int pagina4 = 0;
  int maxP4 = 1;

  // ---- Keepers
  ListaCrias lista;
  std::array<double, kMaxCrias> coste{};
  std::array<engine::SpriteId, kMaxCrias> bd_spc{};
  std::array<std::string, kMaxCrias> ra_nombre;
  int sel6 = 0;
  int pagina6 = 0;
  int maxP6 = 1;
  /// The name told after a boarding or a gift.
  std::string kien;

  /// The portrait of the acting creature, while a page shows it.
  engine::InstanceId retrato = engine::noone;
  /// The panel's animation image: 0.1 a frame.
  double anim = 0;

  /// Timers: 0 closes, 1 reopens the gate, 4 the code screen, 7 loads the keepers, 8 the Morvelary, 9 the online
  /// screen.
  void on_timer(int n) override;
  /// The day watch of the adventure page; the animation.
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void on_destroy() override;

  /// The mission table's row of the mission being started (the context's number).
  int fila_actual() const;
  /// The information page's title and text for its selected cell.
  std::string titulo_info_mision(bool dragones) const;
  std::string texto_info_mision(bool dragones) const;

 protected:
  void build() override;
  void handle_press() override;
  engine::InstanceId own_button() const override;

 private:
  // Shared
  /// Changes the page with the gate closed for `frames` frames.
  void ir(int paso_nuevo, int frames = 1);
  void poner_retrato();
  void quitar_retrato();
  void elemento_del_dia();
  const char* t(const Texto& x) const { return tr(x); }

  // Main page and hand-offs (hub_panel.cpp)
  void pulsar_principal();
  void aceptar_entrada();
  void pulsar_aviso();
  void dibujar_principal(engine::Canvas& c);
  void dibujar_aviso(engine::Canvas& c);

  // Adventures (adventure_pages.cpp)
  bool aventura_visible(int e) const;
  void pulsar_aventuras();
  void pulsar_lanzamiento();
  void lanzar();
  void vigilar_dia();
  void dibujar_aventuras(engine::Canvas& c);
  void dibujar_lanzamiento(engine::Canvas& c);

  // Missions (mission_pages.cpp)
  void pulsar_lista_misiones(bool dragones);
  void pulsar_info_mision(bool dragones);
  void pulsar_final();
  void comenzar_mision(int fila, int paso_lanza);
  void dibujar_lista_misiones(engine::Canvas& c, bool dragones);
  void dibujar_info_mision(engine::Canvas& c, bool dragones);
  void dibujar_final(engine::Canvas& c);
  void dibujar_regla(engine::Canvas& c);

  // Morvelary (morvelary_pages.cpp)
  void entrar_morvelary();
  void cargar_morvelary();
  void elegir_especie();
  void pulsar_morvelary();
  void pulsar_formas();
  void dibujar_morvelary(engine::Canvas& c);
  void dibujar_formas(engine::Canvas& c);

  // Incubator (incubator_page.cpp)
  void entrar_incubadora();
  void pulsar_incubadora();
  void dibujar_incubadora(engine::Canvas& c);

  // Keepers (keepers_pages.cpp)
  void entrar_cuidadores();
  void cargar_cuidadores();
  void recalcular_crias();
  void pulsar_cuidadores();
  void pulsar_dialogo_cuidadores();
  void custodiar_activa();
  void recoger_cria(int k);
  void dibujar_cuidadores(engine::Canvas& c);
  void dibujar_dialogo_cuidadores(engine::Canvas& c);

  // Giving to the rescue centre (rescue_gift_pages.cpp)
  void entrar_dar();
  void pulsar_dar();
  void dar_activa();
  void dibujar_dar(engine::Canvas& c);
};

}  // namespace qm::hub
