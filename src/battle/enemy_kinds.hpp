// The enemy kinds as routines chosen by number: each writes its kind's record onto the battle.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/enemy_kinds.hpp"
#include "engine/sprite.hpp"

namespace qm {

/// What a kind's routine writes: the look, the element and the base figures.
struct FichaEnemigo {
  engine::SpriteId e_sp = engine::no_sprite;
  /// The element's name in Spanish, and its code.
  std::string e_tipn;
  std::string e_tipo;
  int e_hp = 0, e_at = 0, e_def = 0, e_vel = 0;
  int e_exp = 0;
};

using RutinaEnemigo = void (*)(FichaEnemigo&);
using TablaEnemigos = std::array<RutinaEnemigo, data::kTiposEnemigo>;

/// Fills `enemy` with each kind's routine, kinds 0-84.
void carga_enemigos(TablaEnemigos& enemy);
/// The picture a kind shows in battle: its own, or the one the decoy eggs and the dragons share.
std::string nombre_sprite_enemigo(int kind);
/// Each kind's element index 0-8, by kind 0-84 (the colours of their pictures).
std::vector<int> enemy_elements();

void en_agua1(FichaEnemigo& e);
void en_agua10(FichaEnemigo& e);
void en_agua2(FichaEnemigo& e);
void en_agua3(FichaEnemigo& e);
void en_agua4(FichaEnemigo& e);
void en_agua5(FichaEnemigo& e);
void en_agua6(FichaEnemigo& e);
void en_agua7(FichaEnemigo& e);
void en_agua8(FichaEnemigo& e);
void en_agua9(FichaEnemigo& e);
void en_alma1(FichaEnemigo& e);
void en_alma2(FichaEnemigo& e);
void en_alma3(FichaEnemigo& e);
void en_alma4(FichaEnemigo& e);
void en_alma5(FichaEnemigo& e);
void en_alma6(FichaEnemigo& e);
void en_cosmos1(FichaEnemigo& e);
void en_cosmos2(FichaEnemigo& e);
void en_cosmos3(FichaEnemigo& e);
void en_dragon_agua(FichaEnemigo& e);
void en_dragon_alma(FichaEnemigo& e);
void en_dragon_cosmos(FichaEnemigo& e);
void en_dragon_fuego(FichaEnemigo& e);
void en_dragon_luz(FichaEnemigo& e);
void en_dragon_materia(FichaEnemigo& e);
void en_dragon_osc(FichaEnemigo& e);
void en_dragon_tierra(FichaEnemigo& e);
void en_dragon_viento(FichaEnemigo& e);
void en_final(FichaEnemigo& e);
void en_fuego1(FichaEnemigo& e);
void en_fuego2(FichaEnemigo& e);
void en_fuego3(FichaEnemigo& e);
void en_fuego4(FichaEnemigo& e);
void en_fuego5(FichaEnemigo& e);
void en_fuego6(FichaEnemigo& e);
void en_fuego7(FichaEnemigo& e);
void en_fuego8(FichaEnemigo& e);
void en_fuego9(FichaEnemigo& e);
void en_huevo_agua(FichaEnemigo& e);
void en_huevo_fuego(FichaEnemigo& e);
void en_huevo_luz(FichaEnemigo& e);
void en_huevo_osc(FichaEnemigo& e);
void en_huevo_tierra(FichaEnemigo& e);
void en_huevo_viento(FichaEnemigo& e);
void en_luz1(FichaEnemigo& e);
void en_luz2(FichaEnemigo& e);
void en_luz3(FichaEnemigo& e);
void en_luz4(FichaEnemigo& e);
void en_luz5(FichaEnemigo& e);
void en_luz6(FichaEnemigo& e);
void en_luz7(FichaEnemigo& e);
void en_luz8(FichaEnemigo& e);
void en_materia1(FichaEnemigo& e);
void en_materia2(FichaEnemigo& e);
void en_materia3(FichaEnemigo& e);
void en_materia4(FichaEnemigo& e);
void en_materia5(FichaEnemigo& e);
void en_osc1(FichaEnemigo& e);
void en_osc2(FichaEnemigo& e);
void en_osc3(FichaEnemigo& e);
void en_osc4(FichaEnemigo& e);
void en_osc5(FichaEnemigo& e);
void en_osc6(FichaEnemigo& e);
void en_osc7(FichaEnemigo& e);
void en_osc8(FichaEnemigo& e);
void en_osc9(FichaEnemigo& e);
void en_tierra1(FichaEnemigo& e);
void en_tierra10(FichaEnemigo& e);
void en_tierra2(FichaEnemigo& e);
void en_tierra3(FichaEnemigo& e);
void en_tierra4(FichaEnemigo& e);
void en_tierra5(FichaEnemigo& e);
void en_tierra6(FichaEnemigo& e);
void en_tierra7(FichaEnemigo& e);
void en_tierra8(FichaEnemigo& e);
void en_tierra9(FichaEnemigo& e);
void en_viento1(FichaEnemigo& e);
void en_viento2(FichaEnemigo& e);
void en_viento3(FichaEnemigo& e);
void en_viento4(FichaEnemigo& e);
void en_viento5(FichaEnemigo& e);
void en_viento6(FichaEnemigo& e);
void en_viento7(FichaEnemigo& e);
void en_viento8(FichaEnemigo& e);
void en_viento9(FichaEnemigo& e);

}  // namespace qm
