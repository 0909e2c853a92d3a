// The 85 enemy kind routines and the table that chooses them by kind number.
#include "battle/enemy_kinds.hpp"

#include "creature/elements.hpp"

namespace qm {

namespace {

void escribir(FichaEnemigo& e, int kind) {
  const data::FilaEnemigo& f = data::enemy_kinds()[static_cast<std::size_t>(kind)];
  e.e_sp = engine::sprite(nombre_sprite_enemigo(kind));
  e.e_tipn = f.e_tipn;
  e.e_tipo = f.e_tipo;
  e.e_hp = f.e_hp;
  e.e_at = f.e_at;
  e.e_def = f.e_def;
  e.e_vel = f.e_vel;
  e.e_exp = f.e_exp;
}

}  // namespace

std::string nombre_sprite_enemigo(int kind) {
  if (kind < 0 || kind >= data::kTiposEnemigo) return "enemy_unknown";
  switch (data::enemy_kinds()[static_cast<std::size_t>(kind)].grupo) {
    case data::GrupoEnemigo::senuelo: return "enemy_egg";
    case data::GrupoEnemigo::dragon: return "enemy_dragon";
    default: return "enemy_" + std::to_string(kind);
  }
}

void en_tierra1(FichaEnemigo& e) { escribir(e, 0); }
void en_osc1(FichaEnemigo& e) { escribir(e, 1); }
void en_agua1(FichaEnemigo& e) { escribir(e, 2); }
void en_fuego1(FichaEnemigo& e) { escribir(e, 3); }
void en_viento1(FichaEnemigo& e) { escribir(e, 4); }
void en_luz1(FichaEnemigo& e) { escribir(e, 5); }
void en_osc2(FichaEnemigo& e) { escribir(e, 6); }
void en_viento2(FichaEnemigo& e) { escribir(e, 7); }
void en_viento3(FichaEnemigo& e) { escribir(e, 8); }
void en_viento4(FichaEnemigo& e) { escribir(e, 9); }
void en_viento5(FichaEnemigo& e) { escribir(e, 10); }
void en_tierra2(FichaEnemigo& e) { escribir(e, 11); }
void en_tierra3(FichaEnemigo& e) { escribir(e, 12); }
void en_tierra4(FichaEnemigo& e) { escribir(e, 13); }
void en_agua2(FichaEnemigo& e) { escribir(e, 14); }
void en_agua3(FichaEnemigo& e) { escribir(e, 15); }
void en_fuego2(FichaEnemigo& e) { escribir(e, 16); }
void en_fuego3(FichaEnemigo& e) { escribir(e, 17); }
void en_fuego4(FichaEnemigo& e) { escribir(e, 18); }
void en_osc3(FichaEnemigo& e) { escribir(e, 19); }
void en_osc4(FichaEnemigo& e) { escribir(e, 20); }
void en_osc5(FichaEnemigo& e) { escribir(e, 21); }
void en_luz2(FichaEnemigo& e) { escribir(e, 22); }
void en_luz3(FichaEnemigo& e) { escribir(e, 23); }
void en_luz4(FichaEnemigo& e) { escribir(e, 24); }
void en_agua4(FichaEnemigo& e) { escribir(e, 25); }
void en_agua5(FichaEnemigo& e) { escribir(e, 26); }
void en_agua6(FichaEnemigo& e) { escribir(e, 27); }
void en_tierra5(FichaEnemigo& e) { escribir(e, 28); }
void en_tierra6(FichaEnemigo& e) { escribir(e, 29); }
void en_fuego5(FichaEnemigo& e) { escribir(e, 30); }
void en_luz5(FichaEnemigo& e) { escribir(e, 31); }
void en_osc6(FichaEnemigo& e) { escribir(e, 32); }
void en_huevo_agua(FichaEnemigo& e) { escribir(e, 33); }
void en_huevo_fuego(FichaEnemigo& e) { escribir(e, 34); }
void en_huevo_viento(FichaEnemigo& e) { escribir(e, 35); }
void en_huevo_tierra(FichaEnemigo& e) { escribir(e, 36); }
void en_huevo_luz(FichaEnemigo& e) { escribir(e, 37); }
void en_huevo_osc(FichaEnemigo& e) { escribir(e, 38); }
void en_tierra7(FichaEnemigo& e) { escribir(e, 39); }
void en_tierra8(FichaEnemigo& e) { escribir(e, 40); }
void en_tierra9(FichaEnemigo& e) { escribir(e, 41); }
void en_tierra10(FichaEnemigo& e) { escribir(e, 42); }
void en_fuego6(FichaEnemigo& e) { escribir(e, 43); }
void en_fuego7(FichaEnemigo& e) { escribir(e, 44); }
void en_fuego8(FichaEnemigo& e) { escribir(e, 45); }
void en_fuego9(FichaEnemigo& e) { escribir(e, 46); }
void en_agua7(FichaEnemigo& e) { escribir(e, 47); }
void en_agua8(FichaEnemigo& e) { escribir(e, 48); }
void en_agua9(FichaEnemigo& e) { escribir(e, 49); }
void en_agua10(FichaEnemigo& e) { escribir(e, 50); }
void en_viento6(FichaEnemigo& e) { escribir(e, 51); }
void en_viento7(FichaEnemigo& e) { escribir(e, 52); }
void en_viento8(FichaEnemigo& e) { escribir(e, 53); }
void en_viento9(FichaEnemigo& e) { escribir(e, 54); }
void en_luz6(FichaEnemigo& e) { escribir(e, 55); }
void en_luz7(FichaEnemigo& e) { escribir(e, 56); }
void en_luz8(FichaEnemigo& e) { escribir(e, 57); }
void en_osc7(FichaEnemigo& e) { escribir(e, 58); }
void en_osc8(FichaEnemigo& e) { escribir(e, 59); }
void en_osc9(FichaEnemigo& e) { escribir(e, 60); }
void en_alma1(FichaEnemigo& e) { escribir(e, 61); }
void en_alma2(FichaEnemigo& e) { escribir(e, 62); }
void en_alma3(FichaEnemigo& e) { escribir(e, 63); }
void en_alma4(FichaEnemigo& e) { escribir(e, 64); }
void en_alma5(FichaEnemigo& e) { escribir(e, 65); }
void en_alma6(FichaEnemigo& e) { escribir(e, 66); }
void en_cosmos1(FichaEnemigo& e) { escribir(e, 67); }
void en_cosmos2(FichaEnemigo& e) { escribir(e, 68); }
void en_cosmos3(FichaEnemigo& e) { escribir(e, 69); }
void en_materia1(FichaEnemigo& e) { escribir(e, 70); }
void en_materia2(FichaEnemigo& e) { escribir(e, 71); }
void en_materia3(FichaEnemigo& e) { escribir(e, 72); }
void en_materia4(FichaEnemigo& e) { escribir(e, 73); }
void en_materia5(FichaEnemigo& e) { escribir(e, 74); }
void en_final(FichaEnemigo& e) { escribir(e, 75); }
void en_dragon_cosmos(FichaEnemigo& e) { escribir(e, 76); }
void en_dragon_luz(FichaEnemigo& e) { escribir(e, 77); }
void en_dragon_osc(FichaEnemigo& e) { escribir(e, 78); }
void en_dragon_alma(FichaEnemigo& e) { escribir(e, 79); }
void en_dragon_materia(FichaEnemigo& e) { escribir(e, 80); }
void en_dragon_agua(FichaEnemigo& e) { escribir(e, 81); }
void en_dragon_fuego(FichaEnemigo& e) { escribir(e, 82); }
void en_dragon_viento(FichaEnemigo& e) { escribir(e, 83); }
void en_dragon_tierra(FichaEnemigo& e) { escribir(e, 84); }

std::vector<int> enemy_elements() {
  std::vector<int> out;
  for (const auto& f : data::enemy_kinds()) out.push_back(get_element(f.e_tipo));
  return out;
}

void carga_enemigos(TablaEnemigos& enemy) {
  enemy = {
      en_tierra1,  // 0
      en_osc1,  // 1
      en_agua1,  // 2
      en_fuego1,  // 3
      en_viento1,  // 4
      en_luz1,  // 5
      en_osc2,  // 6
      en_viento2,  // 7
      en_viento3,  // 8
      en_viento4,  // 9
      en_viento5,  // 10
      en_tierra2,  // 11
      en_tierra3,  // 12
      en_tierra4,  // 13
      en_agua2,  // 14
      en_agua3,  // 15
      en_fuego2,  // 16
      en_fuego3,  // 17
      en_fuego4,  // 18
      en_osc3,  // 19
      en_osc4,  // 20
      en_osc5,  // 21
      en_luz2,  // 22
      en_luz3,  // 23
      en_luz4,  // 24
      en_agua4,  // 25
      en_agua5,  // 26
      en_agua6,  // 27
      en_tierra5,  // 28
      en_tierra6,  // 29
      en_fuego5,  // 30
      en_luz5,  // 31
      en_osc6,  // 32
      en_huevo_agua,  // 33
      en_huevo_fuego,  // 34
      en_huevo_viento,  // 35
      en_huevo_tierra,  // 36
      en_huevo_luz,  // 37
      en_huevo_osc,  // 38
      en_tierra7,  // 39
      en_tierra8,  // 40
      en_tierra9,  // 41
      en_tierra10,  // 42
      en_fuego6,  // 43
      en_fuego7,  // 44
      en_fuego8,  // 45
      en_fuego9,  // 46
      en_agua7,  // 47
      en_agua8,  // 48
      en_agua9,  // 49
      en_agua10,  // 50
      en_viento6,  // 51
      en_viento7,  // 52
      en_viento8,  // 53
      en_viento9,  // 54
      en_luz6,  // 55
      en_luz7,  // 56
      en_luz8,  // 57
      en_osc7,  // 58
      en_osc8,  // 59
      en_osc9,  // 60
      en_alma1,  // 61
      en_alma2,  // 62
      en_alma3,  // 63
      en_alma4,  // 64
      en_alma5,  // 65
      en_alma6,  // 66
      en_cosmos1,  // 67
      en_cosmos2,  // 68
      en_cosmos3,  // 69
      en_materia1,  // 70
      en_materia2,  // 71
      en_materia3,  // 72
      en_materia4,  // 73
      en_materia5,  // 74
      en_final,  // 75
      en_dragon_cosmos,  // 76
      en_dragon_luz,  // 77
      en_dragon_osc,  // 78
      en_dragon_alma,  // 79
      en_dragon_materia,  // 80
      en_dragon_agua,  // 81
      en_dragon_fuego,  // 82
      en_dragon_viento,  // 83
      en_dragon_tierra,  // 84
  };
}

}  // namespace qm
