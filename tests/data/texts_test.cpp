// The player-facing texts of the tables, read from their sources: no doubled or stray punctuation, and no
// Spanish opening mark in an English text.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;

struct Literal {
  std::string texto;  // adjacent literals joined, escapes decoded
  int linea = 0;
  std::size_t desde = 0, hasta = 0;  // in the source, quotes included
};

void utf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool blancos(const std::string& s, std::size_t a, std::size_t b) {
  for (std::size_t i = a; i < b; ++i)
    if (s[i] != ' ' && s[i] != '\n' && s[i] != '\t' && s[i] != '\r') return false;
  return true;
}

// The string literals of a source file, comments and character literals passed over.
std::vector<Literal> literales(const std::string& s) {
  std::vector<Literal> out;
  int linea = 1;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\n') ++linea;
    if (s.compare(i, 2, "//") == 0) {
      i = s.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (s.compare(i, 2, "/*") == 0) {
      const std::size_t fin = s.find("*/", i);
      for (std::size_t k = i; k < fin; ++k) linea += s[k] == '\n';
      i = fin + 2;
      continue;
    }
    if (s[i] == '\'') {
      for (++i; s[i] != '\''; ++i)
        if (s[i] == '\\') ++i;
      ++i;
      continue;
    }
    if (s[i] != '"') {
      ++i;
      continue;
    }
    Literal l{"", linea, i, 0};
    std::size_t j = i + 1;
    for (; s[j] != '"'; ++j) {
      if (s[j] != '\\') {
        l.texto += s[j];
      } else if (s[j + 1] == 'u') {
        utf8(l.texto, static_cast<std::uint32_t>(std::stoul(s.substr(j + 2, 4), nullptr, 16)));
        j += 5;
      } else {
        l.texto += s[j + 1] == 'n' ? '\n' : s[j + 1];
        ++j;
      }
    }
    l.hasta = j + 1;
    if (!out.empty() && blancos(s, out.back().hasta, l.desde)) {
      out.back().texto += l.texto;
      out.back().hasta = l.hasta;
    } else {
      out.push_back(l);
    }
    i = j + 1;
  }
  return out;
}

// What is wrong with one text's punctuation, or nothing.
std::string falta(const std::string& t) {
  if (t.find("!.") != std::string::npos || t.find("?.") != std::string::npos) return "a mark then a full stop";
  // A text made of question marks alone stands for an unknown value.
  if (t.find("??") != std::string::npos && t.find_first_not_of('?') != std::string::npos) return "a doubled \"?\"";
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] != '.') {
      ++i;
      continue;
    }
    std::size_t n = t.find_first_not_of('.', i);
    if (n == std::string::npos) n = t.size();
    const std::size_t puntos = n - i;
    if (puntos == 2 || (puntos > 3 && t.find_first_not_of('.') != std::string::npos)) return "a broken ellipsis";
    if (puntos == 3 && i >= 2 && t[i - 1] == ' ' && t[i - 2] != ' ' && t[i - 2] != '#') return "a space before \"...\"";
    i = n;
  }
  return "";
}

TEST(Texts, NoTextHoldsDoubledOrStrayPunctuation) {
  // The checkout's src/data, beside the tests' fixtures.
  const fs::path datos = test::fixture("") / ".." / ".." / "src" / "data";
  int leidos = 0;
  for (const auto& e : fs::directory_iterator(datos)) {
    // The mission rooms' maps are drawn in dots and marks, not written.
    if (e.path().extension() != ".cpp" || e.path().filename() == "mission_rooms.cpp") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string fuente = buf.str();
    const std::vector<Literal> ls = literales(fuente);
    const std::string nombre = e.path().filename().string();
    for (std::size_t k = 0; k < ls.size(); ++k) {
      const Literal& l = ls[k];
      ++leidos;
      const std::string f = falta(l.texto);
      EXPECT_EQ(f, "") << nombre << ":" << l.linea << " \"" << l.texto << "\"";
      // A text in both languages is {"Spanish", "English"}.
      if (k + 1 == ls.size() || l.desde == 0) continue;
      const Literal& en = ls[k + 1];
      const std::size_t abre = fuente.find_last_not_of(" \n\t", l.desde - 1);
      const std::size_t coma = fuente.find_first_not_of(" \n\t", l.hasta);
      const std::size_t cierra = fuente.find_first_not_of(" \n\t", en.hasta);
      if (fuente[abre] != '{' || fuente[coma] != ',' || !blancos(fuente, coma + 1, en.desde) ||
          fuente[cierra] != '}')
        continue;
      EXPECT_EQ(en.texto.find("\u00a1"), std::string::npos) << nombre << ":" << en.linea << " \"" << en.texto << "\"";
      EXPECT_EQ(en.texto.find("\u00bf"), std::string::npos) << nombre << ":" << en.linea << " \"" << en.texto << "\"";
    }
  }
  EXPECT_GT(leidos, 2000);
}

}  // namespace
