// The rescuer-account form: its field rules, its pages from the first run's account page, "create account"
// against the test service, and the error page's way back.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "online/account_form.hpp"
#include "online_fixture.hpp"
#include "save/secure_hash.hpp"
#include "shell/first_run.hpp"
#include "shell/startup_fixture.hpp"
#include "support/scene.hpp"
#include "support/test_service.hpp"

namespace {

using qm::MKU_Form;
using Reply = test::TestService::Reply;

// Checks the rules for each kind of field, then walks the rescuer-account form page by page
// against a test service. The fixture reaches the form from the first run's account page, waits
// until it stands still, and gives the tests helpers that press a button by its text, wait for the
// next page or answer the entry dialog. Replies are prepared before the button that sends the
// request, and what the service received is read back from it.
TEST(AccountFormRules, EachTypeItsRule) {
  struct Caso {
    int type;
    const char* texto;
    bool bien;
  };
  // The rows sit at the edges of each rule. An id passes with 16 characters and fails with 17, a
  // password passes with 6 and fails with 5. The ñ is refused in an id but accepted in a name, and
  // the underscore the other way round. An e-mail fails without a dot after the @, with two in a
  // row, or with one touching the @.
  const Caso casos[] = {
      {qm::kCampoTexto, "", true},
      {qm::kCampoClave, "12345", false},
      {qm::kCampoClave, "123456", true},
      {qm::kCampoClave, "", false},
      {qm::kCampoId, "Rosa_99", true},
      {qm::kCampoId, "ro__sa", false},
      {qm::kCampoId, "abc", false},
      {qm::kCampoId, "abcdefghijklmnopq", false},
      {qm::kCampoId, "abcdefghijklmnop", true},
      {qm::kCampoId, "ros a", false},
      {qm::kCampoId, "ros\u00f1", false},
      {qm::kCampoCorreo, "rosa@mail.com", true},
      {qm::kCampoCorreo, "rosa@mail", false},
      {qm::kCampoCorreo, "rosa @mail.com", false},
      {qm::kCampoCorreo, "rosa@@mail.com", false},
      {qm::kCampoCorreo, "rosa@.com", false},
      {qm::kCampoCorreo, "rosa.@mail.com", false},
      {qm::kCampoCorreo, "rosa@mail..com", false},
      {qm::kCampoCorreo, "", false},
      {qm::kCampoNombre, "Ana", false},
      {qm::kCampoNombre, "Ana \u00d1u\u00f1ez 2", true},
      {qm::kCampoNombre, "Ana_B", false},
      {qm::kCampoNombre, "", false},
  };
  for (const auto& c : casos) EXPECT_EQ(qm::regla_campo(c.type, c.texto), c.bien) << c.type << " " << c.texto;
}

struct AccountForm : test::FirstRunScene {
  void SetUp() override {
    FirstRunScene::SetUp();
    // An assertion that fails in the base set-up ends that function alone; without this check the
    // lines below would run on a scene that is not ready.
    if (HasFatalFailure()) return;
    // Nothing in the first run leads to its account page; the form's own closing does.
    c->paso = qm::Config_In::kCuenta;
    t->advance(1);
    foto("form_account_page");
    test::boton_derecho(*t);
    ASSERT_NE(form(), nullptr);
    // The gate of the screen beneath is closed while the form is up; the last test sees it open
    // again.
    EXPECT_EQ(t->globals().pantalla.ok, 0);
    ASSERT_TRUE(quieta());
  }
  // Looked up anew on each call, so it gives null once the form has closed.
  MKU_Form* form() { return t->find<MKU_Form>(); }
  void foto(const std::string& nombre) { test::foto(*t, nombre); }
  bool quieta(int max = 400) { return test::formulario_quieto(*t, max); }
  qm::MKU_Field* widget(const std::string& texto) { return test::campo(*t, texto); }
  void pulsar(const std::string& texto) { test::tocar_campo(*t, texto, 2); }
  /// Presses a button and waits for the next page to stand.
  void a_pagina(const std::string& valor, MKU_Form::Paso paso) {
    pulsar(valor);
    // The form moves between pages, so the step is compared after it has come to rest.
    ASSERT_TRUE(quieta());
    ASSERT_EQ(form()->paso, paso);
  }
  void escribir(const std::string& campo, const std::string& texto) {
    pulsar(campo);
    // Without an open dialog there is nothing to answer, so the helper stops here and names the
    // field.
    ASSERT_TRUE(t->game().dialog.is_open()) << campo;
    t->answer_dialog(texto);
    t->advance(1);
  }
  void al_registro() {
    // Starts from the linking page, where the form opens, and ends on the empty sign-up page.
    a_pagina("next1", MKU_Form::kEstrella);
    a_pagina("next2", MKU_Form::kEntrar);
    a_pagina("new_account", MKU_Form::kTerminos);
    a_pagina("signup", MKU_Form::kRegistro);
  }
};

TEST_F(AccountForm, SigningUpSendsTheProofAndNeverThePassword) {
  EXPECT_EQ(form()->paso, MKU_Form::kVincular);
  EXPECT_EQ(form()->str_header, "Rescuer Account linking");
  foto("form_link");
  a_pagina("next1", MKU_Form::kEstrella);
  foto("form_star");
  a_pagina("next2", MKU_Form::kEntrar);
  foto("form_sign_in");
  a_pagina("new_account", MKU_Form::kTerminos);
  foto("form_terms");
  a_pagina("signup", MKU_Form::kRegistro);

  // Two underscores in a row break the id rule: the field takes the text but turns to the warning
  // colour, and a valid id turns it back to grey.
  escribir("Rescuer ID", "ro__sa");
  EXPECT_EQ(widget("Rescuer ID")->cdraw, qm::MKU_Field::kAviso);
  escribir("Rescuer ID", "Rosa_99");
  EXPECT_EQ(widget("Rescuer ID")->cdraw, qm::MKU_Field::kGris);
  escribir("Password", "12345");
  // One asterisk for each character typed, five here.
  EXPECT_EQ(widget("Password")->str_show, "*****");
  EXPECT_EQ(widget("Password")->cdraw, qm::MKU_Field::kAviso);
  // An empty e-mail turns the warning colour and nothing is sent.
  pulsar("sign_step2");
  t->advance(2);
  EXPECT_EQ(widget("e-mail")->cdraw, qm::MKU_Field::kAviso);
  EXPECT_TRUE(service.requests("create account").empty());
  escribir("e-mail", "rosa@mail");
  EXPECT_EQ(widget("e-mail")->cdraw, qm::MKU_Field::kAviso);
  escribir("e-mail", "rosa@mail.com");
  // A cancelled entry leaves the field as it was.
  pulsar("Password");
  ASSERT_TRUE(t->game().dialog.masked()) << "the password is typed hidden";
  EXPECT_EQ(t->game().dialog.text(), "") << "and starts empty";
  // The false cancels the dialog. Had the text been taken, the field would show three asterisks
  // instead of five.
  t->answer_dialog("zzz", false);
  t->advance(1);
  EXPECT_EQ(widget("Password")->str_show, "*****");
  escribir("Password", "secret1");
  foto("form_sign_up");
  Reply lenta;
  // The service keeps this reply back until it is released, which leaves time to look at the
  // loading overlay and the request.
  lenta.shape = Reply::Shape::Hold;
  service.reply_to("create account", lenta);
  pulsar("sign_step2");
  EXPECT_TRUE(t->engine().exists<qm::IcoLoading>());
  foto("form_loading");
  ASSERT_TRUE(test::run_until(*t, [&] { return service.requests("create account").size() == 1; }));
  const auto req = service.requests("create account")[0];
  EXPECT_TRUE(req.hash_ok);
  EXPECT_EQ(req.map["user_id"], "Rosa_99");
  EXPECT_EQ(req.map["user_email"], "rosa@mail.com");
  // The password travels as its SHA-1 in hex; the raw body is searched as well, so the plain text
  // cannot slip through in another field.
  EXPECT_EQ(req.map["user_pwd"], qm::sha1_hex("secret1"));
  EXPECT_EQ(req.map["os_type"], "Android");
  EXPECT_EQ(req.body.find("secret1"), std::string::npos);

  // While the overlay is up, nothing reacts.
  pulsar("next2");
  t->advance(20);
  EXPECT_EQ(form()->paso, MKU_Form::kRegistro);
  // Both step fields stay put, so the press has not even started a page change.
  EXPECT_EQ(form()->p_paso, MKU_Form::kRegistro);
  // Lets the held reply go; the form can now move on to the display name.
  service.release();
  ASSERT_TRUE(test::run_until(*t, [&] { return form()->paso == MKU_Form::kNombre; }));
  ASSERT_TRUE(quieta());
  foto("form_display_name");
  EXPECT_EQ(t->globals().cuenta.rca_userid, "Rosa_99");
  EXPECT_FALSE(t->globals().cuenta.rca_seccode.empty());
  EXPECT_EQ(form()->str_header, "Sign up at the web site") << "the sign-up's header stays";
  // The display name starts out as the id just registered.
  EXPECT_EQ(widget("User name / nickname")->str_saved, "Rosa_99");
  escribir("User name / nickname", "Ana");
  EXPECT_EQ(widget("User name / nickname")->cdraw, qm::MKU_Field::kAviso) << "four letters at least";
  pulsar("sign_step3");
  t->advance(30);
  EXPECT_EQ(form()->paso, MKU_Form::kNombre) << "Finish leads nowhere";
}

TEST_F(AccountForm, AnErrorComesBackToTheSignUpWithTheIdAndEmail) {
  Reply ex;
  // The service answers with this status instead of creating the account, and the form turns it
  // into the message checked below.
  ex.status = "EX";
  service.reply_to("create account", ex);
  al_registro();
  escribir("Rescuer ID", "Rosa_99");
  escribir("e-mail", "rosa@mail.com");
  escribir("Password", "secret1");
  pulsar("sign_step2");
  ASSERT_TRUE(test::run_until(*t, [&] { return form()->paso == MKU_Form::kErrorRegistro; }));
  ASSERT_TRUE(quieta());
  EXPECT_EQ(form()->error,
            "Another player is using the same Rescuer ID or the e-mail address is already registered.");
  foto("form_error");
  // The error page's button leads back to the sign-up, where the id and the e-mail are still
  // filled in but the password has to be typed again.
  a_pagina("error-11", MKU_Form::kRegistro);
  EXPECT_EQ(widget("Rescuer ID")->str_saved, "Rosa_99");
  EXPECT_EQ(widget("e-mail")->str_saved, "rosa@mail.com");
  EXPECT_EQ(widget("Password")->str_saved, "");
  // Cancel, and a new visit finds the fields empty.
  a_pagina("next2", MKU_Form::kEntrar);
  a_pagina("new_account", MKU_Form::kTerminos);
  a_pagina("signup", MKU_Form::kRegistro);
  EXPECT_EQ(widget("Rescuer ID")->str_saved, "");
  EXPECT_EQ(widget("e-mail")->str_saved, "");
}

TEST_F(AccountForm, BetterNotClosesBackToTheAccountPage) {
  a_pagina("next1", MKU_Form::kEstrella);
  a_pagina("next2", MKU_Form::kEntrar);
  pulsar("exit");
  // Closing takes a number of frames, so the form is looked up until it is gone.
  ASSERT_TRUE(test::run_until(*t, [&] { return form() == nullptr; }));
  EXPECT_EQ(c->paso, qm::Config_In::kCuenta);
  EXPECT_EQ(t->globals().pantalla.ok, 1);
  t->advance(2);
  // The fields are instances of their own in the engine and must not outlive the form.
  EXPECT_TRUE(t->engine().all<qm::MKU_Field>().empty());
}

}  // namespace
