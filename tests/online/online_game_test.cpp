// The online screen played against the test service: the account, sending, receiving, the exchange, the
// export, the time-out and the loss of the network.
#include <gtest/gtest.h>

#include "data/online_game_texts.hpp"
#include "online/error_boxes.hpp"
#include "online/game_export.hpp"
#include "online/online_game.hpp"
#include "online/transfer_code.hpp"
#include "online_fixture.hpp"
#include "platform/http.hpp"
#include "save/album_file.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/pending_send.hpp"
#include "save/secure_hash.hpp"
#include "save/settings_file.hpp"
#include "shell/creature_figures.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"
#include "shell/startup_screens.hpp"

namespace {

using nlohmann::json;
using qm::OnlineGame;
using Reply = test::TestService::Reply;

// Adds pad typing and two views of the refuge to the shared scene. slot reads the state in memory
// and guardado reads the file, so a test can tell a change that was only made from one that would
// outlast a restart.
struct OnlineGameScreen : test::OnlineGameScene {
  /// Types letters on the screen's pad (turning its pages).
  void teclear(const std::string& letras) {
    for (char ch : letras) {
      // The pad shows four letters a page, so the index from 'A' gives the page as i / 4 and the
      // cell as i % 4. For 'G', i is 6: page 1, cell 2. The pad stays on the page of the last
      // letter, which is why the arrows may have to turn either way. The letters must be capitals,
      // as the count starts at 'A'.
      const int i = ch - 'A';
      while (pantalla()->pad.pagina < i / 4) pulsar(k().next_arrow(), 1);
      while (pantalla()->pad.pagina > i / 4) pulsar(k().previous_arrow(), 1);
      pulsar(k().cell(i % 4), 1);
    }
  }
  /// The creature in slot i, as a copy.
  qm::FichaMascota slot(int i) { return g().refugio.slot[static_cast<std::size_t>(i)]; }
  /// The game data as saved.
  std::optional<json> guardado() {
    // Empty both when there is no file and when its text does not decode, so a test that needs the
    // contents checks the optional first. The exchange test uses the empty result itself as proof
    // that nothing was written.
    auto text = t->save().read(qm::kDatosFile);
    return text ? qm::qx_map_decode(*text) : std::nullopt;
  }
};

// ---- The account

TEST_F(OnlineGameScreen, WithoutAnAccountTheTermsPageCreatesOne) {
  refugio({test::criatura_de_rosa(5, 2, "PLUMA")});
  // A figure other than the default, so that finding 12 in the request shows it was read from the
  // player's record.
  g().ficha.rescates = 12;
  service.set_next_account(31337);
  auto& o = abrir();
  EXPECT_EQ(o.paso, OnlineGame::kTerminos);
  EXPECT_EQ(p().importante, 1);
  EXPECT_EQ(p().ok, 1) << "the gate opens a frame after the hub's hand-over";
  foto("online_terms_read");

  // Read opens the service's terms page, with no sound and no change of page.
  game().audio().clear_log();
  leer_terminos();
  ASSERT_EQ(game().browser.opened().size(), 1u);
  EXPECT_EQ(game().browser.opened()[0], service.host() + "/tos");
  EXPECT_EQ(o.paso, OnlineGame::kTerminos);
  EXPECT_TRUE(game().audio().log().empty());

  elegir(kAceptar);
  foto("online_terms_accept");
  pulsar(k().panel_right_button(), 1);
  EXPECT_EQ(o.paso, OnlineGame::kActivando);
  EXPECT_EQ(o.final, 0);
  EXPECT_EQ(p().ok, 0);
  foto("online_activating");
  // final is 0 while a request is out and becomes 1 once its reply has been handled. The service
  // answers in its own time, so the tests wait on this flag and not on a fixed number of frames.
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kPrincipal);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(g().cuenta.id_code, 31337);
  EXPECT_EQ(g().cuenta.sec_code, service.sec_code(31337));
  EXPECT_EQ(g().cuenta.account_confirmed, 1);
  // Read back from the file, because the account has to be on disk as soon as it is granted: if it
  // were only in memory, a restart would open on the terms page again.
  auto saved = guardado();
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["hvn_usr"], 31337);

  const auto req = service.requests("new rescuer").at(0);
  EXPECT_TRUE(req.hash_ok);
  EXPECT_EQ(req.map["rescuer"], "ROSA");
  EXPECT_EQ(req.map["rescues"], 12);
  EXPECT_TRUE(req.map["rank"].is_number());
  EXPECT_EQ(req.map["test"].get<std::string>().size(), 40u);
  EXPECT_EQ(o.timer(OnlineGame::kTimerPlazo), -1) << "the time-out is disarmed";
}


TEST_F(OnlineGameScreen, ReadSaysInOneLineWhenNoBrowserCouldOpenTheTerms) {
  refugio({test::criatura_de_rosa(5, 2, "PLUMA")});
  auto& o = abrir();
  ASSERT_EQ(o.paso, OnlineGame::kTerminos);
  auto tinta = [&] { return test::tinta_del_aviso(*t, o.hv); };
  game().browser.set_launch(true);
  // Launching is switched on but the opener is a path that does not exist, so the attempt to open
  // the page really fails and the notice has a reason to appear.
  game().browser.set_opener("/nonexistent/opener");
  EXPECT_EQ(tinta(), 0);
  // The language changes under the same open screen, so the notice must follow the setting at the
  // time it is drawn and not the one in force when the screen opened.
  for (int ql : {0, 1}) {
    g().config.qlang = ql;
    leer_terminos();
    EXPECT_EQ(o.paso, OnlineGame::kTerminos);
    EXPECT_GT(tinta(), 0) << "language " << ql;
    foto(ql == 0 ? "online_terms_no_browser_es" : "online_terms_no_browser_en");
  }
  // The other entry shows its own text only, and the line has gone when Read's entry comes back.
  elegir(kAceptar);
  EXPECT_EQ(tinta(), 0);
  elegir(kLeer);
  EXPECT_EQ(tinta(), 0);
  platform::Art art("");
  // Both translations are measured in the notice's font, so a longer wording in either language
  // fails here even if nobody looks at the pictures.
  engine::Canvas c(art, 288, 512);
  c.set_font(engine::Font::font1);
  const qm::Texto& linea = qm::data::online_game_texts().sin_navegador;
  for (const char* s : {linea.es, linea.en}) EXPECT_LE(c.string_width(s) + 3, 200) << s;
}
TEST_F(OnlineGameScreen, AnAccountOpensOnTheMainPage) {
  con_cuenta();
  refugio({test::criatura_de_rosa(5, 2, "PLUMA")});
  auto& o = abrir();
  EXPECT_EQ(o.paso, OnlineGame::kPrincipal);
  foto("online_main");
  pulsar(k().panel_left_button());
  EXPECT_EQ(pantalla(), nullptr) << "Exit closes the screen";
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().ok, 1);
}

// The cases run one after another in the same game. Each must leave id_code at 0, since that is
// what makes the next opening start again on the terms page, and each closes its error page before
// the next one opens.
TEST_F(OnlineGameScreen, AnAccountReplyIsTakenOnlyWithItsHashAndCode) {
  refugio({test::criatura_de_rosa(5, 2, "PLUMA")});
  struct Caso {
    const char* que;
    Reply como;
    const char* texto;
  };
  Reply ma;
  ma.status = "MA";
  Reply sin_codigo;
  sin_codigo.omit = {"code"};
  // Carries both fields the reply needs, so this case is decided by the status and not by
  // something missing. The "MA" case is the reverse: its status is a known one, but without the
  // hash and code it gets the text for a broken reply and not the maintenance text.
  Reply zz;
  zz.status = "ZZ";
  zz.extra = {{"hash", "x"}, {"code", 5}};
  Reply basura;
  basura.shape = Reply::Shape::Garbage;
  const Caso casos[] = {
      {"maintenance without hash and code", ma, "Seems like there is a problem"},
      {"OK without code", sin_codigo, "Seems like there is a problem"},
      {"an unlisted status", zz, "An error has occurred. Try again later."},
      {"a reply that is not base64", basura, "Seems like there is a problem"},
  };
  for (const auto& c : casos) {
    service.reply_to("new rescuer", c.como);
    auto& o = abrir();
    aceptar_terminos(1);
    ASSERT_TRUE(esperar([&] { return o.final == 1; })) << c.que;
    EXPECT_EQ(o.paso, OnlineGame::kError) << c.que;
    // rfind with position 0 gives 0 only when the error begins with the text, so the cases fix the
    // opening words and leave the rest of the message free.
    EXPECT_EQ(o.error.rfind(c.texto, 0), 0u) << c.que << ": " << o.error;
    EXPECT_EQ(g().cuenta.id_code, 0) << c.que;
    if (std::string(c.que) == "an unlisted status") foto("online_error");
    pulsar(k().right_button());
    EXPECT_EQ(pantalla(), nullptr) << c.que;
  }
}

// ---- The main page

TEST_F(OnlineGameScreen, TheEntriesSayWhyTheyCannotBeChosen) {
  con_cuenta();
  // The last three members are the labels expected on the send, receive and exchange entries. A
  // null one means that the entry can be chosen and so has no label.
  struct Caso {
    const char* que;
    std::vector<qm::FichaMascota> refugio;
    int capacidad;
    const char* envio;
    const char* recibir;
    const char* cambio;
  };
  auto huevo = test::criatura_de_rosa(3, -1, " ");
  auto muerto = test::criatura_de_rosa(3, 1, "RIP");
  muerto.muerto = 1;
  const auto a = test::criatura_de_rosa(5, 2, "PLUMA"), b = test::criatura_de_rosa(7, 1, "NUBE");
  // The creature acting is the first of each list, as avista is set to 0 below. A lone creature
  // cannot be sent but can be exchanged, since an exchange brings one back. With two creatures and
  // room for two, receiving is refused, while sending and exchanging stay open because neither
  // raises the count.
  const Caso casos[] = {
      {"one living creature", {a}, 6, "(Alone)", nullptr, nullptr},
      {"an egg acting", {huevo, a}, 6, "(Unable)", nullptr, "(Unable)"},
      {"a dead one acting", {muerto, a}, 6, "(Unable)", nullptr, "(Unable)"},
      {"a full refuge", {a, b}, 2, nullptr, "(Full R.)", nullptr},
  };
  for (const auto& c : casos) {
    auto& r = g().refugio;
    r = {};
    // Set after the reset, which would wipe it, and before the slots are filled. mascotas counts
    // up as the list is copied, so it ends as the number of creatures in the case.
    r.maxMascotas = c.capacidad;
    for (const auto& m : c.refugio) r.slot[static_cast<std::size_t>(r.mascotas++)] = m;
    p().avista = 0;
    auto& o = abrir();
    // The label is a null pointer when the entry is available, and a std::string cannot be built
    // from one, so null becomes an empty string first.
    auto etiqueta = [&](int e) { return o.etiqueta_no_disponible(e) ? std::string(o.etiqueta_no_disponible(e)) : ""; };
    EXPECT_EQ(etiqueta(kEnviar), c.envio ? c.envio : "") << c.que;
    EXPECT_EQ(etiqueta(kRecibir), c.recibir ? c.recibir : "") << c.que;
    EXPECT_EQ(etiqueta(kCambiar), c.cambio ? c.cambio : "") << c.que;
    EXPECT_TRUE(o.disponible(kTransferir)) << c.que;
    // Only a refused entry is pressed. In the full-refuge case sending is allowed, and the press
    // would start a real send.
    if (c.envio) {
      elegir(kEnviar);
      if (std::string(c.que) == "an egg acting") foto("online_main_unable");
      pulsar(k().panel_right_button());
      EXPECT_EQ(o.paso, OnlineGame::kPrincipal) << c.que << ": the bracketed label does nothing";
    }
    // The screen is removed directly and a frame is run, so the next case opens a new one that
    // works out its labels from the new refuge.
    o.destroy();
    t->advance(1);
  }
}

// ---- Sending

TEST_F(OnlineGameScreen, ASendShowsItsCodeAndTheCreatureIsGone) {
  con_cuenta();
  refugio({test::criatura_de_rosa(5, 2, "PLUMA"), test::criatura_de_rosa(7, 1, "NUBE", 2)});
  auto& o = abrir();
  enviar();
  EXPECT_EQ(o.paso, OnlineGame::kConectando);
  foto("online_connecting");
  // A send takes two requests, and this waits for the first, which asks whether the account's box
  // is empty. The wait after the confirmation is for the send itself.
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  ASSERT_EQ(o.paso, OnlineGame::kConfirmarEnvio) << "an empty box";
  t->advance(2);
  EXPECT_NE(t->find<qm::MascotaP>(), nullptr);
  foto("online_confirm_send");
  pulsar(k().right_button(), 1);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(o.paso, OnlineGame::kEnviando);
  EXPECT_EQ(g().refugio.mascotas, 1) << "the creature leaves as soon as the player confirms";
  EXPECT_EQ(slot(0).mas_nombre, "NUBE");
  // The file is read while the reply is still outstanding. Saving the refuge without the creature
  // at this point keeps a restart from finding it at home when the service has already stored it.
  auto saved = guardado();
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["zezorav_n"], 1) << "and the saved game no longer holds it";
  foto("online_sending");

  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kEnviando) << "the code comes 3 seconds later";
  // The game runs 60 frames a second, so this is 180 frames. The reply has been handled by now,
  // but the page waits before it shows the code.
  t->advance(3 * 60);
  EXPECT_EQ(o.paso, OnlineGame::kCodigoAmigo);
  EXPECT_EQ(p().ok, 1);
  const std::string caja = service.box_code(kCuenta);
  ASSERT_EQ(caja.size(), 8u);
  EXPECT_EQ(g().online.batalla_public, qm::toQX(caja));
  foto("online_code_to_share");
  EXPECT_EQ(service.creature(caja)["name"], "PLUMA");
  EXPECT_EQ(service.creature(caja)["time"], 63000001);
  const auto req = service.requests("send morvel").at(0);
  EXPECT_TRUE(req.hash_ok);
  EXPECT_EQ(req.map["rescuer"], "ROSA");
  EXPECT_EQ(req.map["stage"], 2);

  // Copy shows the code in the text-entry dialog; its answer changes nothing.
  pulsar(k().right_button());
  ASSERT_TRUE(game().dialog.is_open());
  EXPECT_EQ(game().dialog.text(), g().online.batalla_public);
  // The dialog is answered as cancelled and with an empty text. The page and its code must survive
  // that, as the dialog serves here only to let the player copy the code.
  t->answer_dialog("", false);
  t->advance(1);
  EXPECT_EQ(o.paso, OnlineGame::kCodigoAmigo);
  pulsar(k().left_button());
  EXPECT_EQ(pantalla(), nullptr);
  EXPECT_EQ(p().vista, 0) << "the refuge shows the creature left";
}

// The box is asked before anything is taken from the refuge. A box already in use therefore ends
// the send at its first request, without a confirmation page and with both creatures still at
// home.
TEST_F(OnlineGameScreen, ACreatureStillInTheBoxShowsItsCodeAndNothingLeaves) {
  con_cuenta();
  refugio({test::criatura_de_rosa(5, 2, "PLUMA"), test::criatura_de_rosa(7, 1, "NUBE")});
  service.put_in_box(kCuenta, "2a07beef", test::TestService::sample_creature());
  auto& o = abrir();
  enviar();
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kCodigoAmigo);
  // The code is shown in letters only: a to f become capitals, and the digits from 0 upwards
  // become the letters from G upwards. In "2a07beef" 2 gives I, 0 gives G and 7 gives N, hence
  // IAGNBEEF.
  EXPECT_EQ(g().online.batalla_public, "IAGNBEEF");
  EXPECT_EQ(g().refugio.mascotas, 2);
  EXPECT_TRUE(service.requests("send morvel").empty());
}

// A refusal is an answer: the service kept nothing, so the creature can come back at once. A send
// with no answer, as in the time-out test, must not do this, because the service may have stored
// it.
TEST_F(OnlineGameScreen, AFailedSendGivesTheCreatureBackWhole) {
  con_cuenta();
  const auto pluma = test::criatura_de_rosa(5, 2, "PLUMA"), nube = test::criatura_de_rosa(7, 1, "NUBE", 2);
  Reply ma;
  ma.status = "MA";
  ma.extra = {{"result", "00aa11bb"}};
  // The same refusal without its "result" is not a whole reply: it still says the service kept nothing.
  Reply ma_sin_result;
  ma_sin_result.status = "MA";
  for (const auto& [como, texto] : {std::pair{ma, "The service is under maintenance"},
                                    std::pair{ma_sin_result, "Seems like there is a problem"}}) {
    // Each pass starts from the same two creatures with PLUMA in slot 0. When it leaves, NUBE
    // moves down to slot 0, so PLUMA comes back in slot 1 and avista has to follow it there.
    refugio({pluma, nube});
    service.reply_to("send morvel", como);
    auto& o = abrir();
    enviar();
    ASSERT_TRUE(esperar([&] { return o.final == 1; }));
    pulsar(k().right_button(), 1);
    ASSERT_TRUE(esperar([&] { return o.final == 1; }));
    EXPECT_EQ(o.paso, OnlineGame::kError);
    EXPECT_EQ(o.error.rfind(texto, 0), 0u) << o.error;
    ASSERT_EQ(g().refugio.mascotas, 2);
    auto vuelta = slot(1);
    EXPECT_EQ(vuelta.maxFrot, 10) << "the rubs at the start become 10";
    vuelta.maxFrot = pluma.maxFrot;
    EXPECT_EQ(vuelta.mas_nombre, "PLUMA") << "back as the last slot";
    EXPECT_EQ(vuelta.HP, pluma.HP);
    EXPECT_EQ(vuelta.nv, pluma.nv);
    EXPECT_EQ(vuelta.mas_idr, pluma.mas_idr);
    EXPECT_EQ(vuelta.hora_conseguido, pluma.hora_conseguido);
    EXPECT_EQ(p().avista, 1) << "and acting";
    EXPECT_EQ(o.restart_morvel_wait, 0);
    auto saved = guardado();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["zezorav_n"], 2);
    pulsar(k().right_button());
    ASSERT_EQ(pantalla(), nullptr);
    EXPECT_EQ(p().vista, 1);
  }
}

TEST_F(OnlineGameScreen, ATimeOutWhileSendingKeepsTheRecordShowsErrorCAndTheNextOpeningSettles) {
  con_cuenta();
  refugio({test::criatura_de_rosa(5, 2, "PLUMA"), test::criatura_de_rosa(7, 1, "NUBE")});
  Reply hold;
  // A held request is kept by the service without an answer until release is called, which lets
  // the test decide whether the reply comes before or after the screen closes.
  hold.shape = Reply::Shape::Hold;
  service.reply_to("send morvel", hold);
  auto& o = abrir();
  enviar();
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  pulsar(k().right_button(), 1);
  ASSERT_EQ(g().refugio.mascotas, 1);
  // A tap during the wait changes neither the page nor the copy.
  pulsar(k().right_button(), 1);
  EXPECT_EQ(o.paso, OnlineGame::kEnviando);
  // That is 1795 frames with the screen still open, and five more make 1800, or 30 seconds.
  // Checking on both sides catches a time-out that comes too early as well as one that never
  // comes.
  t->advance(30 * 60 - 5);
  ASSERT_NE(pantalla(), nullptr);
  t->advance(5);
  EXPECT_EQ(pantalla(), nullptr);
  ASSERT_NE(t->find<qm::ErrorC>(), nullptr);
  // The service may have the creature: it waits in its record rather than being in two places.
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_TRUE(t->save().exists(qm::kEnvioFile));
  EXPECT_EQ(guardado().value()["zezorav_n"], 1);
  t->advance(1);
  foto("online_error_slow");
  // The late reply finds no screen; the service has stored the creature.
  ASSERT_TRUE(test::run_until(*t, [&] { return service.busy() == 1; }));
  // Released only after busy() shows that the request has reached the service, so the creature
  // does get stored. Waiting then for pending() to reach 0 makes sure the late reply is back in
  // the game before the refuge is checked again.
  service.release();
  ASSERT_TRUE(test::run_until(*t, [&] { return game().http().pending() == 0; }));
  t->advance(2);
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(p().importante, 1) << "the box keeps the refuge waiting until OK";
  pulsar(k().right_button());
  EXPECT_EQ(t->find<qm::ErrorC>(), nullptr);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().vista, 0);

  // The next opening asks the box, which holds it: the send went through.
  auto& otra = abrir();
  // The screen of the first half has closed, so its reference o must not be used any more. The new
  // screen starts by asking the box, because a record is waiting.
  ASSERT_TRUE(esperar([&] { return otra.final == 1; }));
  EXPECT_EQ(otra.paso, OnlineGame::kCodigoAmigo);
  EXPECT_EQ(g().online.batalla_public, qm::toQX(service.box_code(kCuenta)));
  EXPECT_FALSE(t->save().exists(qm::kEnvioFile));
  EXPECT_EQ(g().refugio.mascotas, 1);
  // One send in all: the record is settled by looking in the box and not by sending again, which
  // could have put the creature there twice.
  EXPECT_EQ(service.requests("send morvel").size(), 1u);
}

TEST_F(OnlineGameScreen, LosingTheNetworkClosesTheScreenWithErrorNo) {
  con_cuenta();
  refugio({test::criatura_de_rosa(5, 2, "PLUMA"), test::criatura_de_rosa(7, 1, "NUBE")});
  // On a quiet page.
  abrir();
  // The loss is noticed on the next frame, even though this page has no request out.
  game().device.network = false;
  t->advance(1);
  EXPECT_EQ(pantalla(), nullptr);
  ASSERT_NE(t->find<qm::ErrorNo>(), nullptr);
  t->advance(1);
  foto("online_error_no_network");
  pulsar(k().right_button());
  EXPECT_EQ(t->find<qm::ErrorNo>(), nullptr);
  EXPECT_EQ(p().importante, 0);

  // While a send waits: the service may have the creature, so it waits in its record.
  game().device.network = true;
  Reply hold;
  hold.shape = Reply::Shape::Hold;
  service.reply_to("send morvel", hold);
  auto& o = abrir();
  enviar();
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  pulsar(k().right_button(), 1);
  ASSERT_EQ(g().refugio.mascotas, 1);
  // Treated like the time-out: the order may already have arrived, so the refuge stays at one
  // creature and the record keeps the other. Giving it back here could leave it in two places.
  game().device.network = false;
  t->advance(1);
  EXPECT_EQ(pantalla(), nullptr);
  EXPECT_NE(t->find<qm::ErrorNo>(), nullptr);
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_TRUE(t->save().exists(qm::kEnvioFile));
  // The late reply finds no screen to take it.
  ASSERT_TRUE(test::run_until(*t, [&] { return service.busy() == 1; }));
  service.release();
  ASSERT_TRUE(test::run_until(*t, [&] { return game().http().pending() == 0; }));
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_TRUE(t->save().exists(qm::kEnvioFile)) << "settled at the next opening";
}

// The portrait is an object apart from the screen. Here the screen closes without any of its own
// buttons being pressed, so the portrait has to be removed on this path too or it would stay over
// the refuge.
TEST_F(OnlineGameScreen, TheNetworkLostOnAConfirmationTakesThePortraitWithTheBox) {
  con_cuenta();
  refugio({test::criatura_de_rosa(5, 2, "PLUMA"), test::criatura_de_rosa(7, 1, "NUBE")});
  abrir();
  cambiar();
  t->advance(2);
  ASSERT_NE(t->find<qm::MascotaP>(), nullptr);
  game().device.network = false;
  t->advance(2);
  ASSERT_NE(t->find<qm::ErrorNo>(), nullptr);
  pulsar(k().right_button());
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
}

// ---- Receiving and exchanging

TEST_F(OnlineGameScreen, ReceivingByCodeBringsTheCreatureAndTheAlbumUpToDate) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  service.put_in_box(555, "0a1b2c3d", test::TestService::sample_creature());
  auto& o = abrir();
  recibir();
  ASSERT_EQ(o.paso, OnlineGame::kCodigo);
  teclear("GAHBIC");
  foto("online_code_pad");
  EXPECT_FALSE(o.pad.lleno());
  // Seven letters still show Paste; the pasted code fills the pad in capitals.
  pulsar(k().panel_right_button());
  ASSERT_TRUE(game().dialog.is_open());
  EXPECT_EQ(game().dialog.prompt(), "Paste your code:");
  t->answer_dialog("gahbicjd");
  t->advance(1);
  EXPECT_EQ(o.pad.texto(), "GAHBICJD");
  foto("online_code_full");
  // The same button has two uses: it opens the paste dialog while the pad is not full, and sends
  // the code once all eight letters are there.
  pulsar(k().panel_right_button(), 1);
  EXPECT_EQ(o.paso, OnlineGame::kRecibiendo);
  foto("online_receiving");
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  // The refuge is filled as soon as the reply is handled, and the page changes only after 300 more
  // frames. Whatever happens during that wait, the creature has already joined.
  ASSERT_EQ(g().refugio.mascotas, 2) << "the creature joins when the reply is handled";
  EXPECT_EQ(o.paso, OnlineGame::kRecibiendo);
  t->advance(5 * 60);
  EXPECT_EQ(o.paso, OnlineGame::kRecibido);
  EXPECT_EQ(p().ok, 1);
  t->advance(2);
  foto("online_received");

  const auto m = slot(1);
  EXPECT_EQ(m.mas_nombre, "Pluma");
  EXPECT_EQ(m.tipo, 5);
  EXPECT_EQ(m.nivel, 2);
  EXPECT_EQ(m.hambre, 300);
  EXPECT_EQ(m.cansancio, 10);
  EXPECT_EQ(m.salud, 95);
  EXPECT_EQ(m.HP, m.maxHP);
  EXPECT_EQ(m.frot, 0);
  EXPECT_EQ(m.maxFrot, 10);
  EXPECT_EQ(m.comida, -1);
  EXPECT_EQ(m.mas_idr, "Ana") << "the first owner comes with it";
  EXPECT_EQ(m.mas_idrn, 77);
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(g().ficha.visto[5], 1);
  EXPECT_GE(g().ficha.maxVistos, 5);
  EXPECT_EQ(o.album.bd_[5][1], 1);
  qm::Album al;
  auto a = qm::archivos(game());
  // A fresh album is built and then filled from the file, so the check cannot be met by the copy
  // the screen holds in memory.
  qm::construir_bbdd(al, g().guardado);
  qm::cargar_bbdd(a, al);
  EXPECT_EQ(al.bd_[5][1], 1) << "the album file holds the new form";
  EXPECT_EQ(guardado().value()["zezorav_n"], 2);

  ASSERT_TRUE(test::run_until(*t, [&] { return service.requests("commit code").size() == 1; }));
  // Receiving takes two requests: "check code" brings the creature and "commit code" then tells
  // the service which code was used, in the service's own form and not in the pad's letters. The
  // second has a wait of its own, as the page does not show when it is sent.
  const auto c = service.requests("commit code")[0];
  EXPECT_EQ(c.map["codeget"], "0a1b2c3d");
  EXPECT_TRUE(c.hash_ok);
  EXPECT_TRUE(service.requests("check code")[0].hash_ok);

  pulsar(k().right_button());
  EXPECT_EQ(pantalla(), nullptr);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  EXPECT_EQ(p().vista, 1) << "the refuge shows the new creature";
}

// Follows the rules of the pad in one sitting, so each step starts from the letters the previous
// one left.
TEST_F(OnlineGameScreen, PastingAndTheLeftButtonOfThePad) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  auto& o = abrir();
  recibir();
  auto pegar = [&](const std::string& texto) {
    pulsar(k().panel_right_button());
    t->answer_dialog(texto);
    t->advance(1);
  };
  teclear("AB");
  pegar("abc");
  EXPECT_EQ(o.pad.texto(), "AB") << "three letters change nothing";
  // Eight characters but not all letters. Unlike the three-letter paste, which leaves AB standing,
  // this one clears what was typed.
  pegar("abcd1234");
  EXPECT_EQ(o.pad.len, 0) << "a code with digits empties the pad";
  teclear("ABCDEFGH");
  teclear("Z");
  EXPECT_EQ(o.pad.texto(), "ABCDEFGH") << "a ninth letter is not written";
  EXPECT_EQ(o.pad.simbolos[static_cast<std::size_t>(o.pad.sel)], 'Z') << "but is highlighted";
  pulsar(k().panel_left_button());
  EXPECT_EQ(o.pad.texto(), "ABCDEFG");
  // One press has already taken the eighth letter, so seven more empty the pad. Only the press
  // after that leaves the page, so deleting one letter at a time cannot close it by accident.
  for (int i = 0; i < 7; ++i) pulsar(k().panel_left_button());
  EXPECT_EQ(o.pad.len, 0);
  EXPECT_EQ(o.paso, OnlineGame::kCodigo);
  pulsar(k().panel_left_button());
  EXPECT_EQ(o.paso, OnlineGame::kPrincipal) << "Return with an empty pad";
}

TEST_F(OnlineGameScreen, AnUnknownCodeChangesNothing) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  auto& o = abrir();
  recibir();
  pulsar(k().panel_right_button());
  // Eight letters from A to F, so the pad accepts it as a full code and the refusal has to come
  // from the service.
  t->answer_dialog("ABCDEFAB");
  t->advance(1);
  pulsar(k().panel_right_button(), 1);
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kError);
  EXPECT_EQ(o.error, "Code not found.");
  EXPECT_EQ(g().refugio.mascotas, 1);
}

TEST_F(OnlineGameScreen, AReceivedCreatureOfAKindTheGameLacksBringsNothing) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  auto rara = test::TestService::sample_creature();
  // A well-formed reply with a kind that the game has no data for. It must be turned down before
  // it reaches a slot, so the refuge keeps its one creature.
  rara["kind"] = 700;
  service.put_in_box(555, "0a1b2c3d", rara);
  auto& o = abrir();
  recibir();
  pulsar(k().panel_right_button());
  t->answer_dialog("GAHBICJD");
  t->advance(1);
  pulsar(k().panel_right_button(), 1);
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kError);
  EXPECT_EQ(g().refugio.mascotas, 1);
}

TEST_F(OnlineGameScreen, TheMagicalChangeSwapsTheActingCreature) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  auto otra = test::TestService::sample_creature();
  otra["name"] = "OTRA";
  service.set_exchange_creature(otra);
  auto& o = abrir();
  EXPECT_TRUE(o.disponible(2)) << "the only creature may be exchanged";
  cambiar();
  ASSERT_EQ(o.paso, OnlineGame::kConfirmarCambio);
  t->advance(2);
  foto("online_confirm_change");
  pulsar(k().right_button(), 1);
  EXPECT_EQ(o.paso, OnlineGame::kCambiando);
  // A send saves the refuge when the creature leaves, but an exchange does not. This test has
  // written no game data, so any save made during the wait would show up as a file; it would also
  // have recorded an empty refuge.
  EXPECT_EQ(g().refugio.mascotas, 0) << "the refuge is empty while it waits";
  EXPECT_EQ(guardado(), std::nullopt) << "nothing is saved at this point";
  foto("online_exchanging");
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  t->advance(5 * 60);
  EXPECT_EQ(o.paso, OnlineGame::kRecibido);
  ASSERT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(slot(0).mas_nombre, "OTRA");
  const auto req = service.requests("magical change").at(0);
  EXPECT_TRUE(req.hash_ok);
  EXPECT_EQ(req.map["name"], "NUBE");
  EXPECT_EQ(req.map["last_mission"], 0);
}

TEST_F(OnlineGameScreen, AFailedMagicalChangeGivesTheCreatureBack) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  Reply up;
  up.status = "UP";
  service.reply_to("magical change", up);
  auto& o = abrir();
  cambiar();
  pulsar(k().right_button(), 1);
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.error, "You must update Quillmora to use the service.");
  // The refuge was empty while the request was out, so the creature has to be put back from the
  // copy the screen kept, or the player would be left with none.
  ASSERT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(slot(0).mas_nombre, "NUBE");
}

// ---- Export

TEST_F(OnlineGameScreen, TheExportGivesTheGameUpAndLeavesForTheLock) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  // Settings, album and game data are written first, so that the export has real files to send and
  // the check on the deleted folders has something to prove.
  auto a = qm::archivos(game());
  qm::guardar_config(a, g().config);
  qm::Album al;
  qm::construir_bbdd(al, g().guardado);
  al.bd_[7][0] = 1;
  qm::guardar_bbdd(a, al);
  qm::guardar_datos(game());

  auto& o = abrir();
  transferir();
  ASSERT_EQ(o.paso, OnlineGame::kConfirmarTransferencia);
  foto("online_transfer_confirm");
  pulsar(k().right_button());
  ASSERT_EQ(o.paso, OnlineGame::kClave);
  teclear("CLAVEXY");
  foto("online_key_seven");
  game().audio().clear_log();
  pulsar(k().panel_right_button());
  // Unlike the pad for codes, this one offers no paste, so until the eighth letter is in, the
  // button does nothing.
  EXPECT_EQ(o.paso, OnlineGame::kClave) << "no right button with 7 letters";
  teclear("Z");
  foto("online_key_full");
  pulsar(k().panel_right_button(), 1);
  EXPECT_EQ(o.paso, OnlineGame::kTransfiriendo);
  EXPECT_EQ(g().arranque.export_key_, "CLAVEXYZ");
  foto("online_transferring");
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));

  const auto req = service.requests("export data").at(0);
  EXPECT_TRUE(req.hash_ok);
  EXPECT_EQ(req.map["export_key"], "CLAVEXYZ");
  EXPECT_EQ(req.map["config_data"].get<std::string>().size(), 7u);
  auto morvelary = json::parse(req.map["morvelary_data"].get<std::string>());
  // The album has 70 kinds, with indexes 0 to 69; the field test below marks both ends.
  EXPECT_EQ(morvelary["monster_amount"], 70);
  EXPECT_EQ(json::parse(req.map["game_data"].get<std::string>())["hvn_usr"], kCuenta);

  auto recordatorio = t->save().read(qm::kKeyReminder);
  ASSERT_TRUE(recordatorio);
  auto leido = qm::leer_recordatorio(*recordatorio);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->id, std::to_string(kCuenta));
  EXPECT_EQ(leido->clave, "CLAVEXYZ");
  // The reminder is the id and the key, each in base64 on its own line. The key's 8 bytes make two
  // groups of three and one of two, so its text ends in a single '='. Any other last character
  // would mean something was written after it.
  EXPECT_EQ(recordatorio->back(), '=') << "no line end after the key";
  for (const char* carpeta : qm::kCarpetasPartida) EXPECT_FALSE(t->save().exists(carpeta)) << carpeta;
  // With saving switched off, the direct save that follows writes nothing. Otherwise an ordinary
  // save before the room changes would bring back the game that has just been handed over.
  EXPECT_EQ(g().control.SavingEnabledBK_, 0);
  qm::guardar_datos(game());
  EXPECT_FALSE(t->save().exists(qm::kDatosFile)) << "a save in the next seconds writes nothing";

  EXPECT_TRUE(t->engine().room_is("test_blank"));
  // Three seconds on the blank room, or 180 frames, and one more for the change of room. The lock
  // then appears a frame later and shows the key kept in the reminder.
  t->advance(3 * 60 + 1);
  EXPECT_TRUE(t->engine().room_is("R_KeyReminder"));
  t->advance(1);
  auto* lock = t->find<qm::KeyChecker>();
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->bloqueado) << "the lock shows the id and the key";
  EXPECT_EQ(lock->clave, "CLAVEXYZ");
}

TEST_F(OnlineGameScreen, AnExportRefusedDeletesNothing) {
  con_cuenta();
  refugio({test::criatura_de_rosa(7, 1, "NUBE")});
  // Gives the test a file that a wrongly timed deletion would remove. The folders may go, and
  // saving may stop, only after the service has accepted the data.
  qm::guardar_datos(game());
  Reply up;
  up.status = "UP";
  service.reply_to("export data", up);
  auto& o = abrir();
  transferir();
  pulsar(k().right_button());
  teclear("CLAVEXYZ");
  pulsar(k().panel_right_button(), 1);
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kError);
  EXPECT_EQ(o.error, "You must update Quillmora to use the service.");
  EXPECT_FALSE(t->save().exists(qm::kKeyReminder));
  EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  EXPECT_EQ(g().control.SavingEnabledBK_, 1);
}

TEST_F(OnlineGameScreen, TheExportFieldsMatchTheFiles) {
  auto a = qm::archivos(game());
  qm::ConfigUsuario conf;
  conf.qlang = 1;
  conf.FX = 0;
  qm::guardar_config(a, conf);
  EXPECT_EQ(qm::config_data(a), "1011001");
  qm::Album al;
  qm::construir_bbdd(al, g().guardado);
  // The first and the last kind are marked, so a layout that is one entry out at either end shows
  // in the digits.
  al.bd_[0][0] = 1;
  al.bd_[69][1] = 1;
  qm::guardar_bbdd(a, al);
  const std::string digitos = qm::album_data(al);
  // The digits start with the first kind's maximum, followed by its marks, so the 1 set in
  // bd_[0][0] is the second digit.
  EXPECT_EQ(digitos.substr(0, 1), std::to_string(al.bd_max[0]));
  EXPECT_EQ(digitos[1], '1');
  const std::string album = t->save().read(qm::kAlbumFile).value();
  const auto lineas = qm::lineas(album);
  // The code sent with the export must equal the last line of the album file, so the code worked
  // out from the digits agrees with the one written when the album was saved.
  EXPECT_EQ(qm::sec_album_code(a, digitos), lineas.back());
  EXPECT_EQ(qm::texto_recordatorio(1234, "ABCDEFGH"), qm::base64_encode("1234") + "\n" + qm::base64_encode("ABCDEFGH"));
}

}  // namespace
