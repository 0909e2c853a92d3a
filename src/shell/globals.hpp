// The global records of one running game. One Globals lives in each Game, so several games can run side by side.
#pragma once
#include "battle/battle_encounter.hpp"
#include "creature/creature_record.hpp"
#include "creature/game_time.hpp"
#include "dungeon/adventure_progress.hpp"
#include "dungeon/adventure_state.hpp"
#include "dungeon/dungeon_day.hpp"
#include "dungeon/floor_state.hpp"
#include "dungeon/mission_context.hpp"
#include "dungeon/vista_mapa.hpp"
#include "dungeon/world_seed.hpp"
#include "hub/public_code.hpp"
#include "hub/redeemed_codes.hpp"
#include "items/equipment.hpp"
#include "items/inventory_record.hpp"
#include "items/item_table.hpp"
#include "items/refuge_theme.hpp"
#include "items/shop_stock.hpp"
#include "items/themes.hpp"
#include "items/vitamin_boost.hpp"
#include "online/achievement_state.hpp"
#include "online/automatic_orders.hpp"
#include "online/online_state.hpp"
#include "online/pending_gift.hpp"
#include "online/rescue_center_gifts.hpp"
#include "online/rescuer_account.hpp"
#include "online/social_session.hpp"
#include "save/incubator_file.hpp"
#include "save/message_store.hpp"
#include "save/rescuer_record.hpp"
#include "save/save_control.hpp"
#include "save/save_state.hpp"
#include "save/settings_file.hpp"
#include "shell/adapt_questions.hpp"
#include "shell/gift_reply.hpp"
#include "shell/header_state.hpp"
#include "shell/refuge_state.hpp"
#include "shell/screen_state.hpp"
#include "shell/startup_state.hpp"
#include "shell/tutorial_marks.hpp"

namespace qm {

// The records are plain values, so they are built and destroyed with this struct. Code in
// different screens works together through them: the gift check writes buzon and regalos, and the
// header reads buzon, pantalla, sesion, ficha and vista_mapa. A change to one record's meaning
// therefore has to be followed through each of its readers.
struct Globals {
  // The header toggles the inbox only while ok is 1 and both bloqueo_t and importante are 0.
  // avista holds the view to return to while a panel has vista at -1.
  EstadoPantalla pantalla;
  Refugio refugio;
  EstadoGuardado guardado;
  ConfigUsuario config;
  BuzonMensajes buzon;
  Huevera huevera;
  FichaRescatador ficha;
  TiempoJuego tiempo;
  ControlGuardado control;
  Mochila mochila;
  TemaRefugio tema;
  Equipamiento equipo;
  ProgresoAventura progreso;
  JornadaMazmorra jornada;
  EstadoPiso estado_piso;
  MundoJuego mundo;
  CodigosCanjeados codigos;
  CodigoPublico codigo_publico;
  CuentaRescatador cuenta;
  // MKU_gif holds the id of the gift request; a finished reply with another id is ignored.
  OrdenesAutomaticas ordenes;
  EstadoLogros logros;
  SesionSocial sesion;
  EstadoOnline online;
  // gift_map is keyed by gift id in decimal text, and a gift found there is not taken again.
  RegalosCentro regalos;
  // The work in en_curso lasts across frames and is dropped once its last step is done.
  RecepcionRegalos recepcion_regalos;
  MarcasTutorial tutorial;
  PreguntasAdaptacion preguntas;
  EncuentroBatalla encuentro;
  VistaMapa vista_mapa;
  // maxObjetosE is the exclusive upper bound for a gift item's element.
  TablaObjetos objetos;
  CapasTema capas;
  SurtidoTienda surtido;
  EstadoAventura aventura;
  BonoVitamina bono;
  RegaloPendiente regalo_pendiente;
  ContextoMision mision;
  EstadoRefugio refugio_estado;
  // hqver flips between 0 and 1 on the header's timer.
  EstadoCabecera cabecera;
  EstadoArranque arranque;
};

}  // namespace qm
