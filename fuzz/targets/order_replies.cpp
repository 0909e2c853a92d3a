// Fuzz target: each order's reply handed to the screen that waits for it: the online screen's five (new rescuer,
// check box, send, the creature orders, export), the data transfer's import and the account form's sign-up.
#include "engine/engine.hpp"
#include "fuzz/fuzz_game.hpp"
#include "online/account_form.hpp"
#include "online/data_transfer.hpp"
#include "online/online_game.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::HttpEvent e = fuzz::reply(data, size);
  fuzz::both_ways([&] {
    engine::Engine& eng = fuzz::game().engine();
    for (int caso = 0; caso < 6; ++caso) {
      auto& o = eng.create<qm::OnlineGame>(0, 0);
      std::int64_t* ids[] = {&o.sync_n, &o.hp_csesionp, &o.hp_csesion, &o.misterioso, &o.recibido, &o.hp_exportgame};
      *ids[caso] = e.id;
      o.final = 0;
      o.on_http(e);
      o.destroy();
    }
    auto& d = eng.create<qm::DataTransferCTRL>(0, 0);
    d.hp_importgame = e.id;
    d.final = 0;
    d.on_http(e);
    d.destroy();
    auto& f = eng.create<qm::MKU_Form>(0, 0);
    f._sy_new_account = e.id;
    f.on_http(e);
    f.destroy();
    eng.run_frame();
  });
  return 0;
}
