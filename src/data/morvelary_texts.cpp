// The Morvelary's texts.
#include "data/morvelary_texts.hpp"

namespace qm::data {

namespace {
// Supplies the wording as one constant record of Spanish and English pairs. Field names follow the
// Spanish labels, so su shows "LU" and maz "DUN" in English. The two unknown marks differ in
// length, seven signs for desconocido and six for desconocida_cifra, so they are kept apart.
const TextosMorvelary textos{
    .cargando = {"Cargando...", "Loading..."},
    .cargando_texto = {"La base de datos está cargando...##Espera un momento, por favor...",
                       "The database is loading...##Wait a moment, please..."},
    .actuales = {"Datos actuales", "Current data"},
    .especies = {"Especies Morvel: ", "Morvel's kinds: "},
    .formas = {"#Formas totales: ", "#Total stages: "},
    .hp = {"HP", "HP"},
    .ve = {"VE", "SP"},
    .at = {"AT", "AT"},
    .df = {"DF", "DF"},
    .ra = {"RA", "RA"},
    .su = {"SU", "LU"},
    .el = {"EL", "TY"},
    .maz = {"MAZ", "DUN"},
    .numero = {"Nº ", "Nº "},
    .desconocido = {"???????", "???????"},
    .desconocida_cifra = {"??????", "??????"},
    .ver = {"Ver", "View"},
    .atras = {"Atrás", "Return"},
    .etapa = {"Etapa ", "Stage "},
};
}  // namespace

// Every caller reads the same record.
const TextosMorvelary& textos_morvelary() { return textos; }

}  // namespace qm::data
