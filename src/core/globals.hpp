// The global records of one running game. One Globals lives in each Game, so several games can run side by side.
#pragma once
#include "core/achievement_state.hpp"
#include "core/adapt_questions.hpp"
#include "core/adventure_progress.hpp"
#include "core/adventure_state.hpp"
#include "core/automatic_orders_record.hpp"
#include "core/battle_encounter.hpp"
#include "core/creature_record.hpp"
#include "core/dungeon_day.hpp"
#include "core/equipment.hpp"
#include "core/floor_state.hpp"
#include "core/game_time.hpp"
#include "core/header_state.hpp"
#include "core/incubator_record.hpp"
#include "core/inventory_record.hpp"
#include "core/item_table_record.hpp"
#include "core/message_store_record.hpp"
#include "core/mission_context.hpp"
#include "core/online_state.hpp"
#include "core/pending_gift.hpp"
#include "core/public_code.hpp"
#include "core/redeemed_codes.hpp"
#include "core/refuge_state.hpp"
#include "core/refuge_theme.hpp"
#include "core/rescue_center_gifts.hpp"
#include "core/rescuer_account.hpp"
#include "core/rescuer_record.hpp"
#include "core/save_control.hpp"
#include "core/save_state.hpp"
#include "core/screen_state.hpp"
#include "core/settings_record.hpp"
#include "core/shop_stock_record.hpp"
#include "core/social_session.hpp"
#include "core/startup_state.hpp"
#include "core/theme_record.hpp"
#include "core/tutorial_marks.hpp"
#include "core/vista_mapa.hpp"
#include "core/vitamin_boost.hpp"
#include "core/world_seed.hpp"

namespace qm {

// Plain data held by value, with no links between the records: code that changes one must keep
// related ones in step itself. Each record starts from its own member defaults when the Game is
// built. As a member of Game declared before the engine, it outlives the engine and its instances,
// so they can still use it while being destroyed.
struct Globals {
  EstadoPantalla pantalla;
  Refugio refugio;
  EstadoGuardado guardado;
  ConfigUsuario config;
  // Copying a Globals copies the messages but shares the last-write copy, which is held by a
  // shared_ptr.
  BuzonMensajes buzon;
  Huevera huevera;
  FichaRescatador ficha;
  TiempoJuego tiempo;
  ControlGuardado control;
  // Not empty by default: a fresh record already counts four filled slots.
  Mochila mochila;
  TemaRefugio tema;
  Equipamiento equipo;
  ProgresoAventura progreso;
  // The floor number is kept here as piso, while the same floor's id and piece counts are in
  // estado_piso; a change of floor concerns both.
  JornadaMazmorra jornada;
  EstadoPiso estado_piso;
  MundoJuego mundo;
  CodigosCanjeados codigos;
  CodigoPublico codigo_publico;
  CuentaRescatador cuenta;
  OrdenesAutomaticas ordenes;
  EstadoLogros logros;
  SesionSocial sesion;
  EstadoOnline online;
  RegalosCentro regalos;
  RecepcionRegalos recepcion_regalos;
  MarcasTutorial tutorial;
  PreguntasAdaptacion preguntas;
  EncuentroBatalla encuentro;
  VistaMapa vista_mapa;
  TablaObjetos objetos;
  CapasTema capas;
  SurtidoTienda surtido;
  EstadoAventura aventura;
  BonoVitamina bono;
  RegaloPendiente regalo_pendiente;
  ContextoMision mision;
  EstadoRefugio refugio_estado;
  EstadoCabecera cabecera;
  EstadoArranque arranque;
};

}  // namespace qm
