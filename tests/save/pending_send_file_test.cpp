// The record of a creature on its way to the service: it comes back exactly as it left, and anything else is
// refused, a damaged file kept aside.
#include "save/pending_send.hpp"

#include <gtest/gtest.h>

#include <string>

#include "save/base64.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;
using nlohmann::json;

constexpr double kIDR = 10042;

// A living creature whose kind and stage the reader accepts. The fractions, such as 33.75 and
// 65000001.5, are exact in binary, so the record can be compared for strict equality.
FichaMascota viajera() {
  FichaMascota m;
  m.felicidad = 55.25;
  m.hambre = 61.5;
  m.sucio = 0;
  m.cansancio = 12;
  m.salud = 90;
  m.nivel = 2;
  m.tipo = 5;
  m.maxHP = 41;
  m.HP = 33.75;
  m.nv = 7;
  m.mas_nombre = "PLUMA ñ";
  m.expe = 21;
  m.ataque = 14;
  m.defensa = 11;
  m.velocidad = 9;
  m.hora_evo = 65000001.5;
  m.comida = -1;
  m.comida_hora = 64000000;
  m.frot = 3;
  m.hora_conseguido = 63000001;
  m.mas_idr = "ROSA";
  m.mas_idrn = 777;
  m.pastis = 2;
  m.mas_star = 1;
  m.maxFrot = 7;
  return m;
}

class PendingSendFile : public test::SaveTest {};

// Reading does not consume the record: it stays until `borrar_envio` removes it, and only then
// does a load find nothing.
TEST_F(PendingSendFile, TheRecordBringsEveryFieldBackAsItLeft) {
  const FichaMascota m = viajera();
  guardar_envio(a, m, kIDR);
  auto back = cargar_envio(a, kIDR);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, m);
  EXPECT_TRUE(save.exists(kEnvioFile)) << "reading keeps the record until the send is settled";
  borrar_envio(save);
  EXPECT_FALSE(save.exists(kEnvioFile));
  EXPECT_FALSE(cargar_envio(a, kIDR));
}

// A record whose value was changed behind the seal, re-encoded.
std::string cambiado(const std::string& texto, const char* clave, const json& valor) {
  // The old `secure_hash` stays in the map, so the result is well formed but its seal no longer
  // fits the content.
  auto map = qx_map_decode(texto);
  (*map)[clave] = valor;
  return qx_map_encode(*map);
}

TEST_F(PendingSendFile, ARecordThatCouldNotHaveTravelledIsRefused) {
  const std::string bueno = escribir_envio(a, viajera(), kIDR);
  // Changes the creature before sealing. The seal is therefore valid, and a refusal has to come
  // from the checks on the creature's own values.
  auto sellado = [&](auto cambio) {
    FichaMascota m = viajera();
    cambio(m);
    return escribir_envio(a, m, kIDR);
  };
  auto sin = [&](const char* clave) {
    auto map = qx_map_decode(bueno);
    map->erase(clave);
    return qx_map_encode(*map);
  };
  // Each row breaks one rule. In the one with the changed rescuer the reader is given the same
  // changed id, so the owner matches and only the seal can refuse it. The row of A characters uses
  // only letters of the base64 alphabet, unlike the row of percent signs.
  const struct {
    const char* caso;
    std::string texto;
    double IDR;
  } casos[] = {
      {"another rescuer's", bueno, kIDR + 1},
      {"a value changed behind the seal", cambiado(bueno, "nv", 99), kIDR},
      {"the rescuer changed behind the seal", cambiado(bueno, "rescuer_id", kIDR + 1), kIDR + 1},
      {"no seal", sin("secure_hash"), kIDR},
      {"a field missing", sin("HP"), kIDR},
      {"an egg", sellado([](FichaMascota& m) { m.nivel = -1; }), kIDR},
      {"a dead creature", sellado([](FichaMascota& m) { m.muerto = 1; }), kIDR},
      {"a kind the game lacks", sellado([](FichaMascota& m) { m.tipo = 70; }), kIDR},
      {"a kind between two", sellado([](FichaMascota& m) { m.tipo = 4.5; }), kIDR},
      {"a stage its kind lacks", sellado([](FichaMascota& m) { m.nivel = 40; }), kIDR},
      {"not base64", "%%%% not a record", kIDR},
      {"base64 of a list", base64_encode("[1,2,3]"), kIDR},
      {"empty", "", kIDR},
      {"far too long", std::string(1 << 20, 'A'), kIDR},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_FALSE(leer_envio(a, c.texto, c.IDR));
  }
  // The unchanged text is accepted under its own rescuer, so the refusals above are not due to a
  // faulty starting record.
  EXPECT_TRUE(leer_envio(a, bueno, kIDR)) << "the fixture itself is sound";
}

TEST_F(PendingSendFile, ADamagedRecordIsKeptAsideAndNeverUsed) {
  // Kind 6 replaces 5 without a new seal. The refused text must be found byte for byte in the file
  // set aside, and the original name must be free again for the next record.
  const std::string roto = cambiado(escribir_envio(a, viajera(), kIDR), "tipo", 6);
  put(kEnvioFile, roto);
  EXPECT_FALSE(cargar_envio(a, kIDR));
  EXPECT_EQ(file(std::string(kEnvioFile) + ".rejected"), roto);
  EXPECT_FALSE(save.exists(kEnvioFile)) << "so it is not refused again at every opening";
  // A sound record written later is taken.
  guardar_envio(a, viajera(), kIDR);
  EXPECT_TRUE(cargar_envio(a, kIDR));
}

// A name of 400 letters is within the bound and returns whole. Past the bound it is cut as
// `acotar_texto` cuts it.
TEST_F(PendingSendFile, LongNamesComeBackWholeUpToTheSharedBound) {
  FichaMascota m = viajera();
  m.mas_nombre = std::string(400, 'Z');
  m.mas_idr = "Jos\xc3\xa9 M\xc3\xbcller";
  auto back = leer_envio(a, escribir_envio(a, m, kIDR), kIDR);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, m);
  // Both names at the bound, in four-byte characters, still make a record that is read back.
  std::string caras;
  // Five characters over the bound at four bytes each, used for both names at once: the largest
  // names a record can carry. Any limit on the record's total size has to leave room for them, or
  // a creature with such names could not be read back.
  for (std::size_t i = 0; i < kLargoTexto + 5; ++i) caras += "\xf0\x9f\x98\x80";
  m.mas_nombre = m.mas_idr = caras;
  back = leer_envio(a, escribir_envio(a, m, kIDR), kIDR);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->mas_nombre, acotar_texto(caras));
  EXPECT_EQ(back->mas_idr, acotar_texto(caras));
}

}  // namespace
