// The export of the whole game: the fields of "export data" built from the save files, and this device giving
// the game up once the service has it (key_reminder, no more saving, the save folders and backups gone).
#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace qm {

class Game;
struct Album;
struct Archivos;

/// The settings file as digits: each line decoded and read as a number, written as that number's text; "" when
/// the file cannot be read.
std::string config_data(Archivos& a);
/// The album as one string of digits: for each kind its form count, then one 0/1 per form.
std::string album_data(const Album& album);
/// The album's check line for that string (equal to the last line of album/data for the same album).
std::string sec_album_code(Archivos& a, std::string_view album_digits);
/// The first line of a map-form file, decoded (the JSON text of its map); "" when it cannot be read.
std::string primera_linea_json(Archivos& a, std::string_view path);

/// Every field of "export data" but the version and the proof, in the order the order carries them. The album
/// is rebuilt on `album` from its file on the way. The caller has brought the game up to date and saved it.
nlohmann::ordered_json campos_exportacion(Game& game, Album& album, const std::string& export_key);

/// What key_reminder holds: the account id's text and the key, one base64 line each, no line end after the last.
std::string texto_recordatorio(double id_code, std::string_view export_key);
/// The game given up after the service took it: key_reminder written, saving switched off, the six save
/// folders deleted and, on Android with "/sdcard/", the backup copies of the twelve files.
void ceder_partida(Game& game);

}  // namespace qm
