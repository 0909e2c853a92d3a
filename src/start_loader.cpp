// The start-up loader.
#include "start_loader.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "creature/care.hpp"
#include "creature/species.hpp"
#include "creature/sprites.hpp"
#include "data/item_table.hpp"
#include "engine/engine.hpp"
#include "hub/legacy_codes.hpp"
#include "items/inventory.hpp"
#include "save/backups.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/legacy_save.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "save/text_bounds.hpp"
#include "shell/item_table.hpp"
#include "shell/new_egg.hpp"
#include "shell/prewarm.hpp"
#include "shell/startup_screens.hpp"
#include "shell/themes.hpp"

namespace qm {

namespace {

// Files of earlier releases that are deleted unread.
constexpr const char* kObsoletos[] = {"shopdungeon.qxp", "initpet", "LABpet23", "LABpet32"};

bool es(const Game& game, platform::Os os) { return game.device.os == os; }

void valores_iniciales(Game& game) {
  Globals& g = game.g;
  const double hoy = fecha_hoy(game.clock());
  FichaRescatador& f = g.ficha;

  // Save control, catch-ups, hint step, message id, connection, final eggs, lifetime counters, version,
  // today's records, the achievement post time.
  g.control.SavingEnabledBK_ = 1;
  g.control.file_av = 1;
  g.control.deactivated_BK = 0;
  g.logros.LeadBAdapter = 0;
  g.logros.LeadBAdapter2 = 0;
  g.tutorial.new_tutorial_morvel = 0;
  g.buzon.vpt_lastID = 0;
  g.ordenes.enablingConnectionMKU = 0;
  g.progreso.final_mision_egg_got = 0;
  g.progreso.final_mision_egg_got_ultimate = 0;
  f.bestRanked = 0;
  f.battle_victories = f.battle_defeated = f.battle_run = 0;
  f.totalDiamonds = 0;
  g.progreso.secret_floors_found = 0;
  // The version (2.99.7, the Windows build 5.0.0) is the service layer's, by system.
  f.todayRecordCombo = 0;
  g.jornada.todayRecordPiso = 0;
  g.logros.qx_achievements_last_update = 0;

  // Gifts, the automatic orders, the pending gift, the frozen flag, the one-time questions.
  g.regalos.gift_map = nlohmann::json::object();
  g.ordenes.updateUserStats = -1;
  g.ordenes.MKU_gif = -1;
  g.ordenes.giftSent = 0;
  g.regalo_pendiente = RegaloPendiente{};
  g.pantalla.bloqueo_t = 0;
  g.preguntas = PreguntasAdaptacion{};
  g.config.avisosEnabled = 0;
  g.config.VirnakEnabled = 0;
  f.recordCombo = 0;
  g.ordenes.statsSent = hoy;

  zezorav_init_species();
  zezorav_init_sprites();

  // The dungeon stamp, the account, insurances, the codes.
  g.jornada.pisoTimeRecord = 0;
  g.cuenta.id_code = 0;
  g.cuenta.sec_code.clear();
  g.cuenta.account_confirmed = 0;
  f.insurances = 0;
  f.aviso_seguro = 0;
  g.codigos = CodigosCanjeados{};

  // (Double taps never become double clicks here.)
  g.control.file_av = 1;
  g.jornada.lastf = hoy;
  g.pantalla.parp_c = 0;
  g.pantalla.iniciado = 0;
}

void borrar_obsoletos(Game& game) {
  for (const char* f : kObsoletos) fil_delete(game.save, f);
}

void valores_de_juego(Game& game) {
  Globals& g = game.g;
  g.equipo = Equipamiento{};
  // Without a settings file (a new device, or after an export) the device's language stays, as the splash chose it.
  g.config.qlang = qlang_de(game.device.language);
  g.progreso.piso_torre = 1;
  g.encuentro = EncuentroBatalla{};
  g.jornada.record_hoy = 0;
  g.progreso.maxRecord = 0;
  g.progreso.misiones_c = 0;
  g.progreso.misiones_t = ProgresoAventura::max_misiones;
  g.objetos.maxObjetosE = 97;
  g.tutorial.tutorial_hinicial = g.tutorial.tutorial_dungeon = g.tutorial.tutorial_misiones = 0;
  g.tutorial.tutorial_info = 0;
  g.bono = BonoVitamina{};
  g.ficha.qzone = 0;
  g.progreso.segunda.fill(0);
  g.pantalla.avista = -1;
  g.ficha.avisos = 0;
  g.vista_mapa.dun_visu = 1;
  g.config.qcontrol = 1;
  g.config.musica = 1;
  g.config.FX = 1;
  g.jornada.dun_tipo = "VIE";
  g.jornada.piso = 1;
}

void semilla_y_numero(Game& game) {
  Globals& g = game.g;
  platform::Random& rnd = game.random();
  const platform::LocalTime t = game.clock().local();
  // The pointer's height on Windows, the device's tilt elsewhere.
  const double J = es(game, platform::Os::Windows) ? game.engine().pointer_y() : game.device.tilt * 10000;
  g.mundo.semilla = std::round(t.day * 10000.0 + t.minute * 100.0 + t.second + t.month + J + rnd.real(999999));
  g.ficha.IDR = 10000 + std::round(rnd.real(9999999));

  if (auto in = file_open_r(game.save, kConfigLegacy)) {
    if (auto s = in->numero_opt()) g.mundo.semilla = std::round(*s);
    if (auto idr = in->numero_opt()) g.ficha.IDR = *idr;
    fil_delete(game.save, kConfigLegacy);
  }
}

void partida_nueva(Game& game) {
  Globals& g = game.g;
  FichaRescatador& f = g.ficha;
  g.pantalla.importante = 0;
  f.monedero = 520;
  f.total_obtained_coins = 520;
  f.rescatador.assign(1, '_');  // not = "_": GCC 12 at -O3 warns falsely of an overlap there
  f.rescates = 0;
  f.muertes = 0;
  f.maxVistos = -1;
  ParametrosHuevo huevo;
  huevo.tipo = tipo_huevo_inicial(game.random());
  huevo.solo = true;
  huevo.cansancio = 20;
  anadir_huevo(game, huevo);

  g.aventura.mon_ac = g.aventura.hue_ac = g.aventura.regalos = 0;
  g.pantalla.desplazamiento = 0;
  g.tiempo.hora_actual = ahora_minutos(game.clock());
  f.ultima_sesion = g.tiempo.hora_actual;

  g.mochila = Mochila{};

  g.huevera.huevera_n = 0;
  g.refugio.maxMascotas = 3;
  f.visto.fill(0);
  f.maxiEvo.fill(1);
  g.progreso.legendarios = ProgresoAventura::max_legendarios;
  g.progreso.legend.fill(0);
  g.tema.tema = 0;
}

// Whether the game data on disk is exactly the game in memory.
bool datos_escritos(Game& game) {
  const std::string text = qx_map_encode(qx_saving_map_create(game));
  return game.save.read(kDatosFile) == text && game.save.read(kDatosBkFile) == text;
}

}  // namespace

void cargar_juego(Game& game, Album& album) {
  Globals& g = game.g;
  const auto& d = game.device;
  if (d.display_w > 0 && d.display_h > 0)
    game.engine().set_view_size(288, static_cast<int>(std::round(288.0 * d.display_h / d.display_w)));

  valores_iniciales(game);
  borrar_obsoletos(game);
  valores_de_juego(game);
  semilla_y_numero(game);
  partida_nueva(game);

  cargar_bk(game);

  Archivos a{game.save, game.settings, g.guardado};
  cargar_config(a, g.config);
  // An earlier release kept the zone with its settings; it reaches the game data with the next save.
  const double zona = g.guardado.qzone_legado;
  if (zona == 0 || zona == 1 || zona == 2) g.ficha.qzone = zona;
  g.guardado.qzone_legado = -1;

  if (fil_exists(game.save, kAyudaVista)) {
    fil_delete(game.save, kAyudaVista);
    g.tutorial.tutorial_info = 1;
  }

  cargar_datos(game, album, carga_legacy);
  guardar_config(a, g.config);

  // The old files whose content only reaches the game through the re-save below; they go once it is on disk.
  std::vector<const char*> tras_guardar;
  bool guardar = false;
  if (fil_exists(game.save, kMarcaCongelado)) {
    g.pantalla.bloqueo_t = 1;
    guardar = true;
    tras_guardar.push_back(kMarcaCongelado);
  }

  aplicar_tema(g.capas, g.tema.tema, g.tema.tema);

  const double IDR = g.ficha.IDR;
  convertir_huevos_legacy(a, g.huevera, IDR);
  convertir_crias_legacy(a, IDR);

  if (fil_exists(game.save, kGlimmetsLegacy)) {
    carga_glimmets_legacy(game.save, g.codigos);
    tras_guardar.push_back(kGlimmetsLegacy);
    guardar = true;
  }
  if (fil_exists(game.save, kRegalosLegacy)) {
    carga_regalos_legacy(game.save, g.codigos);
    tras_guardar.push_back(kRegalosLegacy);
    guardar = true;
  }
  if (fil_exists(game.save, kTareasLegacyFile)) {
    ContextoBuzon buzon{a, g.buzon, IDR, game.clock(), {}};
    Tareas tareas;
    convertir_tareas_legacy(buzon, tareas, g.pantalla.bloqueo_t != 0);
  }
  if (fil_exists(game.save, kCuentaConfirmada)) {
    g.cuenta.account_confirmed = 1;
    tras_guardar.push_back(kCuentaConfirmada);
    guardar = true;
  }
  if (auto in = file_open_r(game.save, kCuentaLegacy)) {
    std::string secreto = acotar_texto(in->texto());
    // Without an account number the file holds no account: it changes nothing of the game's.
    if (auto id = in->numero_opt()) {
      g.cuenta.sec_code = secreto;
      g.cuenta.id_code = *id;
      tras_guardar.push_back(kCuentaLegacy);
      guardar = true;
    } else {
      fil_delete(game.save, kCuentaLegacy);
    }
  }

  g.pantalla.vista = 0;
  g.pantalla.sel = engine::noone;
  g.pantalla.ok = 1;

  construir_bbdd(album, g.guardado);
  cargar_bbdd(a, album);
  guardar_bbdd(a, album);

  if (ob_cantidad(game, data::kObjetoTemaVeilport) == 0) ob_anadirM(game, data::kObjetoTemaVeilport, 1);
  g.objetos.bdObjetos = nlohmann::json::object();
  ob_start(g.objetos, g.config.qlang, g.ficha.muertes);

  if (guardar) {
    if (is_cong(game)) {
      // The frozen time is not applied to the creatures.
      g.pantalla.bloqueo_t = 0;
      g.ficha.ultima_sesion = ahora_minutos(game.clock());
    }
    actualizar(game, 1);
    guardar_datos(game);
    if (datos_escritos(game))
      for (const char* f : tras_guardar) fil_delete(game.save, f);
  }
}

void LOADER::on_create() {
  cargar_juego(game(), album);
  preparar_refugio(game());
  engine().next_room();
}

}  // namespace qm
