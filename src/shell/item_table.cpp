// Building the item table map and reading one row of it.
#include "shell/item_table.hpp"

#include <cmath>

#include "data/item_table.hpp"
#include "platform/checked_number.hpp"
#include "save/secure_hash.hpp"

namespace qm {

using nlohmann::json;

// Flattens the item table into one JSON map and reads single rows back out of it. ob_start writes
// one entry per column and id, and ob_info rebuilds the same keys with qx_key, so a column name
// has to match in both. Texts and the pass's price are fixed when the map is built, so a change of
// language or deaths shows only after another ob_start.
void ob_start(TablaObjetos& t, double qlang, double muertes) {
  int lang = qlang == 0 ? 0 : 1;
  json map = json::object();
  auto filas = data::item_table();
  // Both limits count: ids past the end of a shorter table get no entries, and ob_info gives them
  // its fallbacks.
  for (int id = 0; id < t.maxObjetosE && id < static_cast<int>(filas.size()); ++id) {
    const data::FilaObjeto& f = filas[id];
    auto key = [&](const char* column) { return qx_key(column, id); };
    map[key("name")] = f.nombre.in(lang);
    map[key("desc")] = f.desc.in(lang);
    map[key("accion")] = f.accion;
    map[key("ico")] = f.ico;
    map[key("tipo")] = f.tipo;
    map[key("precio")] = id == data::kObjetoPaseParaiso ? data::precio_pase(muertes) : f.precio;
    map[key("precio_v")] = f.precio_v;
    map[key("cantm")] = f.cantm;
    map[key("venta")] = f.venta;
    map[key("ida")] = f.ida;
    map[key("public")] = f.publico;
  }
  // Replacing the whole map leaves no entries from an earlier build.
  t.bdObjetos = std::move(map);
}

FichaObjeto ob_info(const TablaObjetos& t, double id) {
  FichaObjeto o;
  // Written as a negation so that NaN is refused too; the floor test refuses fractions such as
  // 2.5.
  if (!(id >= 0 && id < t.maxObjetosE) || id != std::floor(id)) return o;
  const json& m = t.bdObjetos;
  auto number = [&](const char* column, double fallback) {
    auto it = m.find(qx_key(column, id));
    // A missing entry or one of another type yields the fallback, and find adds nothing to the
    // map.
    return it != m.end() && it->is_number() ? it->get<double>() : fallback;
  };
  auto text = [&](const char* column) {
    auto it = m.find(qx_key(column, id));
    return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  o.nombre = text("name");
  o.desc = text("desc");
  o.accion = platform::to_int(number("accion", -1));
  std::string ico = text("ico");
  o.ico = ico.empty() ? engine::no_sprite : engine::sprite(ico);
  o.tipo = platform::to_int(number("tipo", 0));
  o.precio = number("precio", 0);
  o.precio_v = number("precio_v", 0);
  o.cantm = platform::to_int(number("cantm", 0));
  o.venta = platform::to_int(number("venta", 0));
  o.idac = platform::to_int(number("ida", -1));
  o.publico = platform::to_int(number("public", 0));
  return o;
}

}  // namespace qm
