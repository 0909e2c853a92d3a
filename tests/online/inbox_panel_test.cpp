// The inbox panel played through the harness: the main page and its game-service entries, the list of the 48
// newest messages, reading, taking an attachment once, and a message that arrives while the panel is open.
#include <gtest/gtest.h>

#include "creature/species.hpp"
#include "data/rescue_center_notices.hpp"
#include "items/inventory.hpp"
#include "online/inbox_panel.hpp"
#include "online/rescue_center_notices.hpp"
#include "online_fixture.hpp"
#include "save/album_file.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "shell/header_clock.hpp"
#include "shell/item_table.hpp"
#include "shell/resizer.hpp"
#include "shell/signals.hpp"

namespace {

using nlohmann::json;
using qm::SocialMenu;

// Plays the inbox panel through taps on a headless game whose refuge holds one creature with room
// for two more. The helpers put messages into the store through qx_message_add, the newest at
// position 0, and abrir creates the panel and runs its first frame. The tests then press the
// standard controls and read back the panel's fields, the globals, or a second copy of the store
// loaded from its file.
struct InboxPanel : test::OnlineScene {
  InboxPanel() {
    qm::ob_start(g().objetos, 1, 0);
    refugio({test::criatura_de_rosa(7, 1, "NUBE")}, 3);
    // Must follow refugio(), which sets avista to 0 and vista to -1, the reverse of what is set
    // here.
    p().vista = 0;
    p().avista = -1;
  }
  // The Archivos is kept in the fixture, not on this function's stack, so it outlasts the return.
  // The next call replaces it, so take a fresh context for each use.
  qm::ContextoBuzon buzon() {
    archivos_.emplace(qm::archivos(game()));
    return {*archivos_, g().buzon, g().ficha.IDR, game().clock(), qm::avisos_buzon(game())};
  }
  // An open panel reacts during this call: the tests below see its selection move with no frame
  // run in between.
  void mensaje(const qm::FichaMensaje& m) {
    auto cb = buzon();
    qm::qx_message_add(cb, m);
  }
  void texto(const std::string& titulo) {
    qm::FichaMensaje m;
    m.type = 2;
    m.es = m.en = titulo;
    m.body_es = m.body_en = "Body of " + titulo;
    mensaje(m);
  }
  // A JSON object is dumped and base64-encoded, as the panel expects it, while a JSON string goes
  // in untouched. That is how a test plants an attachment that cannot be decoded, such as "%%%".
  void regalo(const json& adjunto, const std::string& titulo = "Spring") {
    qm::FichaMensaje m;
    m.type = 1;
    m.es = m.en = titulo;
    m.body_es = m.body_en = "A present for you.";
    m.attached = adjunto.is_string() ? adjunto.get<std::string>() : qm::base64_encode(adjunto.dump());
    mensaje(m);
  }
  // A notice carries no text of its own: localid picks the entry of the notice table that supplies
  // its title and body. It is a double, so a test may also pass a number outside the table.
  void aviso(double n) {
    qm::FichaMensaje m;
    m.type = -1;
    m.localid = n;
    m.expires = -1;
    mensaje(m);
  }
  SocialMenu& abrir() {
    auto& s = t->engine().create<SocialMenu>(0, 0);
    t->advance(1);
    return s;
  }
  SocialMenu* panel() { return t->find<SocialMenu>(); }
  // The position is first turned into the message's id, because the read mark is stored under the
  // id and so survives newer messages shifting the positions. A message without a mark makes get
  // throw.
  double leido(int pos) {
    const double id = g().buzon.vpt_messages[static_cast<std::size_t>(pos)];
    return g().buzon.messages_map[qm::qx_key("message_read_", id)].get<double>();
  }
  /// The inbox entry chosen and opened.
  void a_la_lista() {
    // Cell 1 of the main page is the inbox entry; choosing it does not open it, the panel's right
    // button does. The ASSERT after these presses returns from this helper alone, so the calling
    // test runs on even when the list did not open.
    pulsar(k().cell(1));
    pulsar(k().panel_right_button());
    ASSERT_EQ(panel()->paso, SocialMenu::kLista);
  }
  // Empty until the first call of buzon().
  std::optional<qm::Archivos> archivos_;
};

// With no messages the panel starts on the account entry, and pressing the button on the inbox
// entry leaves it on the main page.
TEST_F(InboxPanel, AnEmptyInboxHasNothingToOpen) {
  auto& s = abrir();
  EXPECT_EQ(s.paso, SocialMenu::kPrincipal);
  EXPECT_EQ(s.sel2, 0) << "nothing unread: the rescuer account is selected";
  EXPECT_EQ(p().ok, 1);
  foto("inbox_main_account");
  pulsar(k().cell(1));
  foto("inbox_main_empty");
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, SocialMenu::kPrincipal);
  // On the main page the left button closes the panel. It is looked up again afterwards and not
  // read through s, since the instance is gone.
  pulsar(k().panel_left_button());
  EXPECT_EQ(panel(), nullptr);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().ok, 1);
}

// Fifty messages are added, two more than the list shows, so both the list and the unread count
// must stop at 48.
TEST_F(InboxPanel, OnlyTheNewest48AreListedAndCounted) {
  for (int i = 0; i < 50; ++i) texto("Note " + std::to_string(i));
  auto& s = abrir();
  EXPECT_EQ(s.n_mensajes, 48);
  EXPECT_EQ(s.av_pending, 48);
  // A page holds four entries, so 48 messages make 12 pages.
  EXPECT_EQ(s.maxP10, 12);
  EXPECT_EQ(s.sel2, 1) << "unread messages select the inbox";
  foto("inbox_main_unread");
  // The clock in the header does its own count of unread messages. It is sent the signal directly,
  // without waiting for a frame, and has to agree with the panel.
  auto* r = &t->engine().create<qm::Reloj>(0, 0);
  r->on_user(qm::kSenalMensajes);
  EXPECT_EQ(r->sin_leer, 48);
}

// The notice is added last, so it stands at position 0 and the text at position 1. Both are opened
// in turn, which is why the check of the file at the end expects every message to be marked.
TEST_F(InboxPanel, ReadingMarksTheMessageAndTheStoreKeepsIt) {
  texto("Older");
  aviso(19);
  auto& s = abrir();
  a_la_lista();
  EXPECT_EQ(s.cabecera, "Rescuer Service");
  EXPECT_EQ(s.descripcion, "Message about All kinds! from the Rescue Center.");
  foto("inbox_list");
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, SocialMenu::kLectura);
  EXPECT_EQ(s.titulo, "All kinds!");
  // Opening the message is enough to mark it. Two were unread, so one is left.
  EXPECT_EQ(leido(0), 1);
  EXPECT_EQ(s.av_pending, 1);
  foto("inbox_reading_notice");
  // The messages wrap round: newer to the left, older to the right.
  pulsar(k().previous_arrow());
  // With two messages either arrow leads to the other one: previous goes from 0 round to the last
  // position, 1, and next goes from 1 round to 0.
  EXPECT_EQ(s.sel10, 1);
  EXPECT_EQ(s.titulo, "Older");
  EXPECT_EQ(s.cuerpo, "Body of Older");
  pulsar(k().next_arrow());
  EXPECT_EQ(s.sel10, 0);

  // Loaded into an empty store, so the marks found here can come only from the file and not from
  // the game's memory.
  qm::BuzonMensajes otro;
  auto a = qm::archivos(game());
  ASSERT_TRUE(qm::qx_messages_map_load(a, otro, g().ficha.IDR, qm::kMensajesFile));
  for (double id : otro.vpt_messages) EXPECT_EQ(otro.messages_map[qm::qx_key("message_read_", id)], 1);
}

// The attachment's numbers are not taken over as they stand: element 75 becomes kind 10, and level
// 3 and stage 2 still give an egg with nivel -1 and nv 1.
TEST_F(InboxPanel, AGiftEggIsTakenOnceIntoTheNextSlot) {
  regalo({{"type", 0}, {"element", 75}, {"level", 3}, {"stage", 2}});
  auto& s = abrir();
  a_la_lista();
  EXPECT_EQ(s.cabecera, "New CR gift!");
  EXPECT_EQ(s.descripcion, "Event Spring by the Rescue Center.");
  // One flag for each row of the list, set while the message has an attachment waiting. It drops
  // to 0 once the gift is taken.
  EXPECT_EQ(s.sms_regalo[0], 1);
  pulsar(k().panel_right_button());
  ASSERT_EQ(s.adj_valido, 1);
  EXPECT_EQ(s.etiqueta_coger, "Take");
  EXPECT_EQ(s.adj_nombre, qm::datos_especie(10).nombre_r) << "a kind above 69 is kind 10";
  foto("inbox_reading_gift");
  pulsar(k().panel_right_button());
  EXPECT_EQ(s.paso, SocialMenu::kCogido);
  EXPECT_EQ(s.obtenido, qm::datos_especie(10).nombre_r + " Egg");
  foto("inbox_taken");
  // The refuge held one creature, so the egg goes into slot 1, the first free one, and belongs to
  // the player.
  ASSERT_EQ(g().refugio.mascotas, 2);
  const auto& huevo = g().refugio.slot[1];
  EXPECT_EQ(huevo.tipo, 10);
  EXPECT_EQ(huevo.nivel, -1);
  EXPECT_EQ(huevo.hambre, 80);
  EXPECT_EQ(huevo.felicidad, 20);
  EXPECT_EQ(huevo.cansancio, 10);
  EXPECT_EQ(huevo.nv, 1);
  EXPECT_EQ(huevo.mas_idr, "ROSA");
  EXPECT_EQ(huevo.frot, huevo.maxFrot);
  // The take itself writes the saved game; nothing else in this test asks for a save.
  EXPECT_TRUE(t->save().exists("user/gamedata"));

  pulsar(k().right_button());
  EXPECT_EQ(s.paso, SocialMenu::kLectura);
  EXPECT_EQ(s.adj_valido, 0) << "the taken attachment shows no line and no button";
  EXPECT_EQ(s.sms_regalo[0], 0);
  game().audio().clear_log();
  pulsar(k().panel_right_button());
  EXPECT_EQ(g().refugio.mascotas, 2) << "and cannot be taken again";

  // Also after a restart: the store read back from its file.
  qm::BuzonMensajes otro;
  auto a = qm::archivos(game());
  ASSERT_TRUE(qm::qx_messages_map_load(a, otro, g().ficha.IDR, qm::kMensajesFile));
  // The live store is replaced by the one read from the file, and the old panel is destroyed and a
  // frame run before another opens, so that panel() finds the new one.
  g().buzon = otro;
  s.destroy();
  t->advance(1);
  auto& s2 = abrir();
  a_la_lista();
  pulsar(k().panel_right_button());
  EXPECT_EQ(s2.adj_valido, 0);
}

// Each row prepares the refuge or the bag, sends one attachment and states two things: whether the
// attachment is readable at all (valido) and what the take button then says. An unreadable one has
// an empty label, and a readable one that cannot be taken shows its reason in brackets.
TEST_F(InboxPanel, WhatStopsAnAttachmentFromBeingTaken) {
  struct Caso {
    const char* que;
    json adjunto;
    std::function<void(qm::Globals&)> preparar;
    int valido;
    const char* etiqueta;
  };
  // The refuge holds one creature when this runs, so a capacity of 1 makes it full.
  auto lleno = [](qm::Globals& gl) {
    gl.refugio.maxMascotas = 1;
  };
  // Fills the 48 slots with one each of items 40 to 87. Item 41 is therefore held and can still
  // grow, while item 1 is not held and finds no slot.
  auto con_48 = [](qm::Globals& gl) {
    gl.mochila.n_objetos = 48;
    for (int i = 0; i < 48; ++i) gl.mochila.ranura[static_cast<std::size_t>(i)] = {static_cast<double>(40 + i), 1};
  };
  // A slot is the item and its amount: item 1, held 99 times.
  auto al_maximo = [](qm::Globals& gl) {
    gl.mochila.n_objetos = 1;
    gl.mochila.ranura[0] = {1, 99};
  };
  const Caso casos[] = {
      {"an egg with the refuge full", {{"type", 0}, {"element", 4}, {"level", 1}, {"stage", 1}}, lleno, 1,
       "(Refuge)"},
      {"an item held at its most", {{"type", 1}, {"element", 1}, {"level", 1}, {"stage", 1}}, al_maximo, 1,
       "(Max)"},
      {"a new item with 48 kinds", {{"type", 1}, {"element", 1}, {"level", 1}, {"stage", 1}}, con_48, 1, "(Max)"},
      {"a held item with 48 kinds", {{"type", 1}, {"element", 41}, {"level", 1}, {"stage", 1}}, con_48, 1, "Take"},
      {"no stage", {{"type", 1}, {"element", 1}, {"level", 1}}, [](qm::Globals&) {}, 0, ""},
      {"not base64", "%%%", [](qm::Globals&) {}, 0, ""},
  };
  for (const auto& c : casos) {
    // Everything the previous row changed is put back first. The row's own preparation has to come
    // after refugio(), which sets the capacity to 3 again and would undo a full refuge.
    g().buzon = {};
    refugio({test::criatura_de_rosa(7, 1, "NUBE")}, 3);
    qm::Mochila vacia;
    g().mochila = vacia;
    c.preparar(g());
    regalo(c.adjunto);
    auto& s = abrir();
    a_la_lista();
    EXPECT_EQ(s.sms_regalo[0], 1) << c.que << ": the list tests only that an attachment waits";
    pulsar(k().panel_right_button());
    EXPECT_EQ(s.adj_valido, c.valido) << c.que;
    EXPECT_EQ(s.etiqueta_coger, c.etiqueta) << c.que;
    if (std::string(c.que) == "an egg with the refuge full") foto("inbox_reading_refuge_full");
    const int antes = g().refugio.mascotas;
    // value() throws on anything but a JSON object, so the row with the plain string asks for item
    // 0 instead.
    const int unidades = qm::ob_cantidad(g().mochila, c.adjunto.is_object() ? c.adjunto.value("element", 0) : 0);
    pulsar(k().panel_right_button());
    // The row that can be taken is the one with item 41, of which con_48 gives one, so the bag
    // ends with two. In the other rows the press must leave the page, the refuge and the amount as
    // they were.
    if (std::string(c.etiqueta) == "Take") {
      EXPECT_EQ(s.paso, SocialMenu::kCogido) << c.que;
      EXPECT_EQ(qm::ob_cantidad(g().mochila, 41), 2) << c.que;
    } else {
      EXPECT_EQ(s.paso, SocialMenu::kLectura) << c.que;
      EXPECT_EQ(g().refugio.mascotas, antes) << c.que;
      EXPECT_EQ(qm::ob_cantidad(g().mochila, c.adjunto.is_object() ? c.adjunto.value("element", 0) : 0), unidades)
          << c.que;
    }
    // Without this the next row would have two panels, and panel() could return the old one.
    s.destroy();
    t->advance(1);
  }
}

// The selection is a position, and a new message enters at position 0, so the panel has to move
// its selection along to stay on the same message.
TEST_F(InboxPanel, AMessageArrivingWhileReadingKeepsTheSameMessageOnScreen) {
  for (int i = 0; i < 8; ++i) texto("Note " + std::to_string(i));
  auto& s = abrir();
  a_la_lista();
  pulsar(k().next_arrow());
  pulsar(k().cell(1));
  // Page 1 starts at entry 4, so its cell 1 is entry 5.
  ASSERT_EQ(s.sel10, 5);
  pulsar(k().panel_right_button());
  const std::string titulo = s.titulo;
  texto("Fresh");
  // Entry 5 has moved to 6, which is still on page 1, since 6 / 4 is 1.
  EXPECT_EQ(s.sel10, 6);
  EXPECT_EQ(s.pagina10, 1);
  EXPECT_EQ(s.titulo, titulo);

  // On the main page the new message is selected and read at once.
  pulsar(k().panel_left_button());
  pulsar(k().panel_left_button());
  ASSERT_EQ(s.paso, SocialMenu::kPrincipal);
  texto("Fresher");
  EXPECT_EQ(s.sel10, 0);
  EXPECT_EQ(leido(0), 1);
}

// Numbers outside the table are brought to its nearer end: 99 reads entry 20 and -3 reads entry 0.
// The 99 was added last, so it is the first in the list.
TEST_F(InboxPanel, ALocalNoticeOutsideTheTableReadsWithinIt) {
  aviso(-3);
  aviso(99);
  auto& s = abrir();
  a_la_lista();
  EXPECT_EQ(s.descripcion, "Message about Morvelary completed! from the Rescue Center.");
  pulsar(k().cell(1));
  EXPECT_EQ(s.descripcion, "Message about Research from the Rescue Center.");
  // Not-a-number compares false with every bound, so it needs an answer of its own: entry 0.
  EXPECT_EQ(qm::indice_aviso(std::nan("")), 0);
  EXPECT_EQ(qm::indice_aviso(20.7), 20);
}

// Language 0 is Spanish and 1 is English. Both tables need 21 entries, and the loop makes sure
// that none lacks its body text.
TEST_F(InboxPanel, TheNoticeTableInBothLanguages) {
  ASSERT_EQ(qm::data::rescue_center_notices().size(), 21u);
  const auto es = qm::carga_avisos(0), en = qm::carga_avisos(1);
  EXPECT_EQ(es.av_n[19], "Especies al 100%");
  EXPECT_EQ(en.av_n[19], "All kinds!");
  EXPECT_EQ(es.av_n[20], "Morvelary al 100%");
  EXPECT_EQ(en.av_n[20], "Morvelary completed!");
  EXPECT_EQ(es.av_n[18], "\u00bfRequisitos?");
  EXPECT_EQ(en.av_n[16], "New Dragon");
  for (int n = 0; n < 21; ++n) {
    EXPECT_FALSE(es.av_d[static_cast<std::size_t>(n)].empty()) << n;
    EXPECT_FALSE(en.av_d[static_cast<std::size_t>(n)].empty()) << n;
  }
}

TEST_F(InboxPanel, SigningInAndOutOnAndroid) {
  game().social.set_player_name("Ana Rescue");
  // Signed out, the main page has three entries: the account, the inbox and one for the service.
  g().config.config_social_account_enabled = 0;
  auto& s = abrir();
  EXPECT_EQ(s.n_elementos2, 3);
  pulsar(k().cell(2));
  ASSERT_EQ(s.entrada(2), SocialMenu::Entrada::servicio);
  foto("inbox_main_signed_out");
  // A single frame is run, so the waiting page is still up for the checks and the screenshot.
  pulsar(k().panel_right_button(), 1);
  EXPECT_EQ(s.paso, SocialMenu::kEsperando);
  EXPECT_EQ(p().importante, 1);
  foto("inbox_waiting");
  // Resizer stands in every room and answers the service's reply.
  t->engine().create<qm::Resizer>(0, 0);
  t->advance(2);
  EXPECT_EQ(s.paso, SocialMenu::kPrincipal);
  EXPECT_EQ(s.waiting_response, 0);
  EXPECT_EQ(p().importante, 0);
  // Signing in brings the entries from three to five. At four to a page that makes two pages, and
  // entry 4 is alone on the second.
  EXPECT_EQ(s.n_elementos2, 5);
  EXPECT_EQ(s.maxP3, 2);
  EXPECT_EQ(g().config.config_social_account_enabled, 1);

  // The leaderboards open the service's screen.
  pulsar(k().cell(2));
  pulsar(k().panel_right_button());
  EXPECT_EQ(game().social.showing(), platform::GameService::Screen::Leaderboards);
  game().social.close_screen();

  pulsar(k().next_arrow());
  EXPECT_EQ(s.sel2, 4);
  foto("inbox_main_signed_in");
  // The sign-out leaves three entries, so the selected entry 4 and its page no longer exist and
  // the panel has to move back to the first page.
  pulsar(k().panel_right_button(), 3);
  EXPECT_EQ(s.paso, SocialMenu::kPrincipal);
  EXPECT_EQ(s.n_elementos2, 3);
  EXPECT_EQ(s.sel2, 2) << "after a sign-out the service's entry on the first page is selected";
  EXPECT_EQ(s.pagina3, 0);
}

TEST_F(InboxPanel, TheServiceListsCoverThePanelTheyStandOver) {
  // On this platform cells 2 and 3 are the leaderboards and the achievements, and both open
  // without signing in.
  game().device.os = platform::Os::iOS;
  abrir();
  for (int cell : {2, 3}) {
    pulsar(k().cell(cell));
    pulsar(k().panel_right_button(), 1);
    ASSERT_NE(game().social.showing(), platform::GameService::Screen::None) << "cell " << cell;
    foto(cell == 2 ? "service_leaderboards_over_inbox" : "service_achievements_over_inbox");
    // Below the list's entries and above its foot, only the list's own ground: none of the panel's title,
    // text, buttons or cells.
    auto& c = t->engine().canvas();
    const auto rows = static_cast<int>(game().service_list().shown().rows.size());
    // The scan below begins under the last row: with two rows at 44 + 92 + 4 = 140. More rows
    // would shrink the strip being checked.
    ASSERT_LE(rows, 2);
    int other = 0;
    // Every second pixel both ways is compared with the list's ground colour, with the top byte
    // masked off.
    for (int y = 44 + 46 * rows + 4; y < t->engine().view_h() - 60; y += 2)
      for (int x = 0; x < 288; x += 2)
        if ((c.pixel(x, y) & 0xffffff) != 0x141e28) ++other;
    EXPECT_EQ(other, 0) << "cell " << cell;
    game().social.close_screen();
    t->advance(2);
  }
}

// The main page has four entries here, which fit on one page, and the achievements open straight
// from cell 3.
TEST_F(InboxPanel, OniOSTheServiceScreensNeedNoSignIn) {
  game().device.os = platform::Os::iOS;
  auto& s = abrir();
  EXPECT_EQ(s.n_elementos2, 4);
  EXPECT_EQ(s.maxP3, 1);
  pulsar(k().cell(3));
  pulsar(k().panel_right_button());
  EXPECT_EQ(game().social.showing(), platform::GameService::Screen::Achievements);
}

}  // namespace

namespace {

// A kill at any moment of taking an item, then a restart: the item is either given and marked taken, or neither.
TEST_F(InboxPanel, AKillWhileTakingNeitherLosesNorDoublesTheItem) {
  qm::ob_start(g().objetos, 1, 0);
  regalo({{"type", 1}, {"element", 5}, {"level", 1}, {"stage", 0}});
  // Each round loads the game from its file, so one has to be written before the first round
  // starts.
  qm::guardar_datos(game());
  // The number is how many writes still land before the kill. The rounds share one save directory,
  // so a take that completes ends the loop at the next round's check.
  for (int kill_at = 0; kill_at <= 6; ++kill_at) {
    // Each round starts from the files as they stand before the take.
    test::Options o;
    o.save_dir = t->save_dir();
    auto run = test::start_game(o);
    qm::Album album;
    ASSERT_EQ(qm::cargar_datos(run->game(), album), 1);
    auto a = qm::archivos(run->game());
    ASSERT_TRUE(qm::qx_messages_map_load(a, run->globals().buzon, run->globals().ficha.IDR, qm::kMensajesFile));
    if (run->globals().buzon.messages_map.value(qm::qx_key("message_got_", run->globals().buzon.vpt_messages[0]),
                                                0.0) != 0)
      break;  // an earlier round's take landed: nothing left to take
    const double antes = qm::ob_cantidad(run->globals().mochila, 5);
    // The round's game has its own globals, so the fixture's item table does not serve it.
    qm::ob_start(run->globals().objetos, 1, 0);
    run->enter_blank_room();
    auto& s = run->engine().create<SocialMenu>(0, 0);
    run->advance(1);
    // The presses go to the round's game through test::pulsar, as the fixture's own pulsar would
    // press in t. The three of them choose the inbox, open the list and open the message.
    test::pulsar(*run, k().cell(1), 2);
    test::pulsar(*run, k().panel_right_button(), 2);
    test::pulsar(*run, k().panel_right_button(), 2);
    ASSERT_EQ(s.paso, SocialMenu::kLectura);
    ASSERT_EQ(s.sms_posible, 1);
    // Armed just before the take, so that writes made while opening the message do not count.
    run->save().kill_after_writes(kill_at);
    test::pulsar(*run, k().panel_right_button(), 2);

    // A second game started on the same directory sees just what reached the files.
    auto after = test::start_game(o);
    qm::Album al;
    ASSERT_EQ(qm::cargar_datos(after->game(), al), 1) << kill_at;
    auto a2 = qm::archivos(after->game());
    qm::Globals& g2 = after->globals();
    ASSERT_TRUE(qm::qx_messages_map_load(a2, g2.buzon, g2.ficha.IDR, qm::kMensajesFile)) << kill_at;
    // Both numbers are 0 or 1. Given 1 and marked 0 would let the item be taken twice, and given 0
    // with marked 1 would lose it.
    const double dado = qm::ob_cantidad(g2.mochila, 5) - antes;
    const double marcado = g2.buzon.messages_map.value(qm::qx_key("message_got_", g2.buzon.vpt_messages[0]), 0.0);
    EXPECT_EQ(dado, marcado) << "given exactly when marked taken: " << kill_at;
  }
}

TEST_F(InboxPanel, ALongTitleAndBodyStayOnTheCard) {
  qm::FichaMensaje m;
  m.type = 2;
  // There is no space in these 2000 letters, so fitting by whole words cannot work: the title has
  // to be cut inside the word. The body begins with 3000 such letters for the same reason.
  m.es = m.en = std::string(2000, 'T');
  m.body_es = m.body_en = std::string(3000, 'b') + " " + std::string(500, 'w') + " words after";
  mensaje(m);
  auto& s = abrir();
  a_la_lista();
  t->advance(1);
  pulsar(k().panel_right_button());
  ASSERT_EQ(s.paso, SocialMenu::kLectura);
  t->advance(1);
  foto("inbox_long_message");
  engine::Canvas& c = game().canvas();
  // Fitted text uses '#' as its line break, so "a#b" gives two lines. Text without one gives a
  // single line, so the result has at least one entry and back() is valid.
  auto lineas = [](const std::string& texto) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
      const std::size_t j = texto.find('#', i);
      out.push_back(texto.substr(i, j == std::string::npos ? std::string::npos : j - i));
      if (j == std::string::npos) return out;
      i = j + 1;
    }
  };
  // string_width measures in the font currently set, so the title's font is set before the title
  // is measured and the body's before the body.
  c.set_font(engine::Font::font2);
  ASSERT_EQ(lineas(s.titulo_tarjeta.ajustado).size(), 1u);
  EXPECT_LE(c.string_width(s.titulo_tarjeta.ajustado), 200);
  c.set_font(engine::Font::font1);
  const auto cuerpo = lineas(s.cuerpo_tarjeta.ajustado);
  EXPECT_LE(cuerpo.size(), 6u) << "above the take button";
  for (const auto& l : cuerpo) EXPECT_LE(c.string_width(l), 200) << l;
  // The cut shows as dots at the end of the last line. That line needs three characters or more,
  // because substr throws when its start lies past the end.
  EXPECT_EQ(cuerpo.back().substr(cuerpo.back().size() - 3), "...");
}

}  // namespace
