// The result texts of the care items, family by family.
#include "data/care_item_texts.hpp"

namespace qm::data {

namespace {
// Holds what the player is told after using a care item, whether it was refused or took effect.
// Most entries are a title and a body, each in Spanish and then English; where a name or number
// belongs in the body, it is split into a part before and a part after the value. Pill texts are
// indexed by stat in the order HP, attack, defence, speed, which must match between the refusal
// and success tables. The gap texts run from ready to farthest: a level gap of 5 is over 3 but
// under 8 and takes the third text, while a happiness gap of 5 is under 8 and takes the second.
const TextosCuidado textos{
    // Food.
    .comida_no_hambre_s = {{"¡Ups!", "Oops!"}, {"Parece que no tiene hambre...", "Looks like it's not hungry..."}},
    .comida_no_hambre_ml = {{"¡Ups!", "Oops!"}, {"Parece que no tiene hambre...", "Looks like it isn't hungry..."}},
    .comida_enfermo = {{"¡Ups!", "Oops!"},
                       {"Está demasiado enfermo. ¡Necesita medicina urgentemente!",
                        "It's too sick. It urgently needs some medicine!"}},
    .comida_muerto_s = {{"¿Qué?", "What?"}, {"No creo que vaya a comer...", "I don't think it wants to eat..."}},
    .comida_muerto_ml = {{"¿Qué?", "What?"}, {"No creo que vaya a comer...", "I don't think it wants to eat..."}},
    .comida_exito = {{"¡Ñam, ñam!", "Yum!"}, {"¡Parece que le gusta mucho!", "It likes it a lot!"}},
    // Medicine and the energy fruit.
    .medicina_no_enfermo = {{"¿Qué?", "What?"},
                            {"No es adecuado dar medicina si no está enfermo.",
                             "It's not sick. I can't let you do that."}},
    .medicina_exito = {{"¡Auch!", "Ouch!"},
                       {"Le has dado la medicina. Ha puesto cara extraña, pero parece que está más animado.",
                        "You gave it the medicine. It has a strange face now, but appears to be more lively."}},
    .fruta_no_cansado = {{"¿Qué?", "What?"},
                         {"Tiene energía de sobra.", "It has an amazing energy. It doesn't work."}},
    .fruta_exito = {{"¡Glup!", "Gulp!"}, {"¡La energía está al máximo!", "Its energy is maxed out!"}},
    .medicina_fruta_muerto = {{"No funcionará", "..."}, {"Es demasiado tarde para eso.", "It's too late for that."}},
    // Potions.
    .pocima_lleno = {{"Vaya...", "What?"},
                     {"Sus HP están al máximo, no servirá de nada.", "Its HP are maxed out, it will not help."}},
    .pocima_tarde = {{"¿Qué haces?", "..."}, {"Es demasiado tarde para eso...", "It's too late for that..."}},
    .pocima_exito = {{"¡Qué bien!", "Great!"},
                     {"¡Parece que se encuentra bastante mejor!", "It seems to be better!"}},
    // Pills: HP, attack, defence, speed.
    .gragea_rechazo = {{
        {{"¡Ups!", "Oops!"},
         {"Sus HP no pueden mejorarse más.", "It didn't work. Its HP are already increased to the max."}},
        {{"¡Ups!", "Oops!"},
         {"Su ataque no puede mejorarse más.",
          "It didn't work. Its attack power is already increased to the max."}},
        {{"¡Ups!", "Oops!"},
         {"Su defensa no puede mejorarse más.",
          "It didn't work. Its defense points are already increased to the max."}},
        {{"¡Ups!", "Oops!"},
         {"Su velocidad no puede mejorarse más.",
          "It didn't work. Its velocity points are already increased to the max."}},
    }},
    .gragea_exito = {{
        {{"¡Qué bien!", "Great!"}, {"¡Sus HP máximos han mejorado!", "Its maximum HP has been increased!"}},
        {{"¡Qué bien!", "Great!"}, {"¡Su ataque ha mejorado!", "Its attack power has been increased!"}},
        {{"¡Qué bien!", "Great!"}, {"¡Su defensa ha mejorado!", "Its defense points have been increased!"}},
        {{"¡Qué bien!", "Great!"}, {"¡Su velocidad ha mejorado!", "Its velocity points have been increased!"}},
    }},
    .gragea_muerto = {{"¿Qué?", "What?"}, {"No creo que haga efecto...", "I don't think it takes effect..."}},
    // Candy and heart candy.
    .caramelo_lleno = {{"Vaya...", "Oh!"},
                       {"Su felicidad es increíble. ¡No lo quiere!", "Its happiness is amazing. It doesn't want it!"}},
    .caramelo_tarde = {{"¿?", "?"}, {"Es demasiado tarde para eso...", "It's too late for that..."}},
    .caramelo_exito = {{"¡Qué bien!", "Great!"}, {"¡Se ha puesto más contento!", "It has become happier!"}},
    .golosina_exito = {{"¡Qué bien!", "Great!"}, {"¡Se ha puesto un poco más contento!", "It has become happier!"}},
    // Happiness test and analyzers.
    .analisis_tarde = {{"...", "..."}, {"Es demasiado tarde para que eso funcione.", "It's too late for that..."}},
    .resultados = {"Resultados", "Results"},
    .test_valor = {{"Indica que su felicidad está cerca del ", "Indicates that its happiness is hovering around "},
                   {"%", "%"}},
    .bandas_nivel = {{
        {"Indica que su nivel está en condiciones para cambiar de etapa.",
         "Indicates that the level is right to change stage."},
        {"¡Indica que su nivel está a un paso para cambiar de etapa!",
         "Indicates that the level is just one step to change stage!"},
        {"Indica que su nivel está cerca para cambiar de etapa.", "Indicates that the level is close to change stage."},
        {"Indica que su nivel está bastante bajo para cambiar de etapa.",
         "Indicates that the level is pretty low to change stage."},
        {"Indica que su nivel está demasiado bajo para cambiar de etapa.",
         "Indicates that the level is too low to change stage."},
    }},
    .bandas_felicidad = {{
        {"Indica que su felicidad está en condiciones para cambiar de etapa.",
         "Indicates that its happiness is right to change stage."},
        {"¡Indica que su felicidad está a un paso para cambiar de etapa!",
         "Indicates that its happiness is just one step to change stage!"},
        {"Indica que su felicidad está cerca para cambiar de etapa.",
         "Indicates that its happiness is close to change stage."},
        {"Indica que su felicidad está bastante baja para cambiar de etapa.",
         "Indicates that its happiness is pretty low to change stage."},
        {"Indica que su felicidad está muy baja para cambiar de etapa.",
         "Indicates that its happiness is too low to change stage."},
    }},
    .etapa_maxima = {"Indica que esta criatura ha alcanzado su etapa máxima.",
                     "Indicates that this creature has reached its highest stage."},
    // Protection star.
    .estrella_tarde = {{"¿Qué haces?", "..."}, {"Es demasiado tarde para eso...", "It's too late for that..."}},
    .estrella_ya = {{"Vaya...", "What?"},
                    {"Este Morvel ya está protegido. No funcionará.",
                     "This Zezorav is already protected. It won't work on it."}},
    .estrella_exito = {{"¡Genial!", "Great!"},
                       {{"¡", ""},
                        {" es ahora inmortal y su felicidad no desciende!",
                         " will never die and its happiness will never go down!"}}},
    // Paradise pass.
    .pase_vivo = {{"¿Qué haces?", "What?"}, {{"¡", ""}, {" aún está vivo!", " is still alive!"}}},
    .pase_exito = {{"¡Buen viaje!", "Bon Voyage!"},
                   {{"", ""},
                    {" se ha marchado a otra vida. ¡Cuídate y perdóname!",
                     " is gone to another life. Take care and forgive me!"}}},
    // Salvation card.
    .salvacion_vivo = {{"¿Qué haces?", "What?"}, {{"¡", ""}, {" aún está vivo!", " is still alive!"}}},
    .salvacion_exito = {{"¡Qué bien!", "Great!"},
                        {{"¡", ""},
                         {" está de vuelta! Cuídalo bien esta vez.", " is back! Take good care of him this time."}}},
    // Name card.
    .nombre_muerto = {{"...", "..."}, {"¡Es demasiado tarde!", "It's too late!"}},
};
}  // namespace

// Shares the single read-only table, so callers should keep the reference instead of copying so
// large a struct. The table names its members, which C++ requires to be in the order of their
// declaration: a new text goes at the same place in both. A member left out there still compiles
// and is merely default-filled, so adding it to the struct alone raises no error. Inside each
// entry the values go by position, so title before body and Spanish before English have to be kept
// by hand. For texts split around a value, the caller supplies the name or number between the two
// parts; when the first part is empty, as in pase_exito, the sentence starts with the name.
const TextosCuidado& textos_cuidado() { return textos; }

}  // namespace qm::data
