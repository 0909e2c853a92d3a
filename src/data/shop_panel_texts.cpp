// The shop panel's texts.
#include "data/shop_panel_texts.hpp"

namespace qm::data {

namespace {
// Holds the shop panel's wording in both languages, from the menu through the lists and quantity
// pages to the results and the refuge extension. Many entries are fragments that end in a space or
// colon because a name, price or count follows. A purchase of 3 units reads "You kept " + name + "
// (x" + 3 + ") in inventory!", and a sale for 40 reads "You received " + 40 + " coins in return!".
// The 50% sales and the 9 extensions are plain words here, so changing the shop's rules means
// editing these sentences too.
const TextosTienda textos{
    .comprar = {"Comprar", "Buy"},
    .vender = {"Vender", "Sell"},
    .ampliar = {"Ampliar refugio", "Refuge extension"},
    .desc_comprar = {"Cada día hay artículos diferentes en la tienda y a veces ofertas del 50%.",
                     "There are different items at the shop and sometimes 50% sales every day."},
    .desc_vender = {"Deshazte de lo que no quieres. Hoy pagamos el doble por: ",
                    "We buy what you don't want. Today we pay double for: "},
    .desc_ampliar = {"Amplía el refugio para que un Morvel más quepa dentro.",
                     "Extends the refuge to take care of more Zezorav."},
    .salir = {"Salir", "Exit"},
    .elegir = {"Aceptar", "Select"},

    .menu = {"Menú", "Menu"},
    .boton_comprar = {"Comprar", "Buy"},
    .al_maximo = {"(Al máximo)", "(Max.)"},
    .inv_max = {"(Inv. Max.)", "(Inv. Max.)"},
    .sin_monedas = {"(Monedero)", "(Coins)"},
    .precio = {"Precio: ", "Price: "},
    .oferta = {"OFERTA HOY: ", "TODAY'S DEAL: "},
    .boton_vender = {"Vender", "Sell"},
    .valor = {"Valor: ", "Value: "},
    .hoy = {"HOY: ", "TODAY: "},
    .vacio_titulo = {"Inventario vacío", "Empty inventory"},
    .vacio_texto = {"¡No tienes nada en el inventario!", "You have nothing in your inventory!"},

    .cuantas_comprar = {{"¿Cuántas unidades de ", "How many "}, {" deseas?", " do you want to buy?"}},
    .decides_comprar = {{"¿Decides comprar ", "Do you decide to buy "}, {"?", "?"}},
    .cuantas_vender = {{"¿Cuántas unidades de ", "How many "}, {" vender?", " do you want to sell?"}},
    .total = {"Total: ", "Total: "},
    .cancelar = {"Cancelar", "Cancel"},
    .aceptar = {"Aceptar", "Select"},

    .guardado_antes = {"¡Has guardado ", "You kept "},
    .guardado_x = {" (x", " (x"},
    .guardado_despues = {") en el inventario!", ") in inventory!"},
    .recibido = {{"¡Has recibido ", "You received "}, {" monedas a cambio!", " coins in return!"}},
    .ok = {"Aceptar", "OK"},

    .ampliacion = {"Cada ampliación es un poco más cara. Se permiten un máximo de 9 ampliaciones.",
                   "Each extension is more expensive. Up to 9 extensions allowed."},
    .coste = {"##Coste: ", "##Cost: "},
    .maxima = {"##Has alcanzado la máxima ampliación.", "##You have reached the maximum."},
    .boton_ampliar = {"Aceptar", "Extend"},
    .boton_maximo = {"(Máx.)", "(Max)"},
    .ampliado_titulo = {"¡Refugio ampliado!", "Refuge extended!"},
    .ampliado_texto = {"¡Has ampliado el refugio! Ya puedes cuidar a una criatura más.",
                       "You expanded the refuge! You can now take care of one more creature."},
};
}  // namespace

// Returns the single table by reference. Menu entries and buttons with equal wording, such as
// comprar and boton_comprar, are separate members and can be reworded independently.
const TextosTienda& textos_tienda() { return textos; }

}  // namespace qm::data
