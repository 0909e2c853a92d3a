// Files of earlier releases: their hashed names, and the base64-line form they (and a few current files) use.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SaveArea;
}

namespace qm {

/// Where an earlier release kept the file of a logical name: the lower-case hex SHA-1 of the name, at the top
/// of the save area.
std::string hashed_file_name(std::string_view logical);

/// A base64-line text read line by line. An undecodable line reads as "", and so does every line past the end.
class LectorBase64 {
 public:
  explicit LectorBase64(std::string_view text);
  std::string texto();
  /// The next line as a number; nothing when it is not one.
  std::optional<double> numero_opt();
  /// The next line as a number, 0 when it is not one.
  double numero() { return numero_opt().value_or(0); }
  std::size_t lineas() const { return lineas_.size(); }
  std::size_t quedan() const { return lineas_.size() - pos_; }

 private:
  std::vector<std::string> lineas_;
  std::size_t pos_ = 0;
};

/// The file under the hashed name, positioned at its first line; nothing when there is none.
std::optional<LectorBase64> file_open_r(const platform::SaveArea& save, std::string_view logical);
bool fil_exists(const platform::SaveArea& save, std::string_view logical);
void fil_delete(platform::SaveArea& save, std::string_view logical);

/// One line of the base64-line form.
std::string base64_linea(std::string_view text);

}  // namespace qm
