// Files written now compared with the fixtures they must match byte for byte.
#pragma once
#include <string>

namespace test {

/// Expects `text` to be the fixture's bytes, every one; with QM_WRITE_FIXTURES set, writes the fixture instead
/// (only for a format change that is meant).
void expect_fixture_bytes(const std::string& name, const std::string& text);

}  // namespace test
