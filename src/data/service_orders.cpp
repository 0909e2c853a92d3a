// The orders of the online service with their words, time-outs and whether they carry a hash.
#include "data/service_orders.hpp"

#include <array>

namespace qm::data {

namespace {
constexpr std::array<FilaOrden, 11> filas{{
    {Orden::update_stats, "update stats", 0, true},
    {Orden::check_gifts, "check gifts", 0, false},
    {Orden::new_rescuer, "new rescuer", 10, true},
    {Orden::check_box, "check box", 0, true},
    {Orden::send_morvel, "send morvel", 30, true},
    {Orden::magical_change, "magical change", 15, true},
    {Orden::check_code, "check code", 25, true},
    {Orden::commit_code, "commit code", 0, true},
    {Orden::export_data, "export data", 30, true},
    {Orden::import_data, "import data", 30, true},
    {Orden::create_account, "create account", 0, true},
}};
}  // namespace

std::span<const FilaOrden> service_orders() { return filas; }

const FilaOrden& fila_orden(Orden o) { return filas[static_cast<std::size_t>(o)]; }

}  // namespace qm::data
