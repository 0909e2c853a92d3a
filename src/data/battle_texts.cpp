// The battle's texts.
#include "data/battle_texts.hpp"

namespace qm::data {

// Provides the wording of a battle, from the choice page to victory, level-up or defeat. Fixed
// texts are used as they are, while sentences with a name or a number are stored in pieces that
// Frase1 and Frase2 join around the values with con. The three-row strike tables are ordered
// plain, strong, weak, and must stay so in both.
const TextosBatalla& textos_batalla() {
  static const TextosBatalla t{
      .bloquea = {"\u00a1Un monstruo bloquea el paso!", "A monster blocks your way!"},
      .luchar = {"Luchar", "Fight"},
      .huir = {"Huir", "Flee"},
      .opt = {{"OPT x", "OPT x"}, {"", ""}},
      .prepara = {"Prepara el ataque", "Prepare your attack"},
      .parar = {"Parar", "Stop"},
      .combo = {{"Combo x", "Bonus x"}, {"", ""}},
      .turno_monstruo = {"\u00a1Turno del monstruo!", "Monster's turn!"},
      .golpe_monstruo = {{
          {{"", ""}, {" pierde ", " took "}, {" HP.", " HP damage."}},
          {{"\u00a1Muy eficaz! \u00a1\u00a1\u00a1", "Ouch! "}, {" pierde ", " took "}, {" HP!!!", " HP damage!!!"}},
          {{"Poco eficaz. ", "Not effective. "}, {" pierde ", " took "}, {" HP...", " HP damage..."}},
      }},
      .ataca = {{"\u00a1", ""}, {" ataca!", " attacks!"}},
      .golpe_criatura = {{
          {{"El monstruo pierde ", "The monster took "}, {" HP.", " HP damage."}},
          {{"\u00a1Muy eficaz! \u00a1\u00a1\u00a1El monstruo pierde ", "Nice kick! The monster took "},
           {" HP!!!", " HP damage!!!"}},
          {{"Poco eficaz... El monstruo pierde ", "Not effective. The monster took "}, {" HP...", " HP damage..."}},
      }},
      .agarrado = {"\u00a1El monstruo te ha agarrado!", "The enemy grabbed you!"},
      .no_escapa = {{"", ""}, {" no pudo escapar...", " couldn't escape..."}},
      .aceptar = {"Aceptar", "OK"},
      .victoria = {"\u00a1Victoria!", "Victory!"},
      .recibes = {{"Recibes ", "You got "}, {" P. EXP.", " EXP P."}},
      .recibes_enlace = {{"Recibes ", "You got "}, {" P. EXP debido a Enlace EXP.", " EXP P. due to Link EXP."}},
      .sube_nivel = {{"\u00a1", ""}, {" ha subido al nivel ", " is LV "}, {"!", " now!"}},
      .etiquetas = {{{"NV", "NV"}, {"HP", "HP"}, {"AT", "AT"}, {"DF", "DF"}, {"VE", "SP"}}},
      .se_acabo = {"Se acab\u00f3...", "It's over..."},
      .al_refugio = {{"\u00a1Al refugio! ", "To the refuge! "}, {" no quiere continuar.", " doesn't want to continue."}},
  };
  return t;
}

}  // namespace qm::data
