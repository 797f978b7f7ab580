/*
 * Writes save files in plain or sealed form, reads them back and lists a folder, so a test can
 * compare its whole state after a call. save_json makes the text, sealed wraps it and put_file
 * stores it; opened and file_text go the other way. A file that cannot be read gives a marker
 * string, which then shows up in the failed comparison.
 */
#pragma once

// Small helpers for tests that lay out a saves folder.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "save/file_system.hpp"
#include "save/sav_container.hpp"
#include "save/save_game.hpp"
#include "save/save_log.hpp"

namespace test_saves {

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next call. The parent folder must exist already.
inline void put_file(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string file_text(const std::filesystem::path& file) {
  auto bytes = hv::save::read_file_bytes(file);
  return bytes ? std::string(hv::save::as_text(*bytes)) : std::string("<unreadable>");
}

inline std::string sealed(const std::string& json) {
  return std::string(hv::save::as_text(hv::save::seal_sav(json)));
}

// The JSON text inside a save file, or "<does not open>".
inline std::string opened(const std::filesystem::path& file) {
  auto bytes = hv::save::read_file_bytes(file);
  if (!bytes) return "<unreadable>";
  auto text = hv::save::open_sav(*bytes);
  return text ? *text : std::string("<does not open>");
}

inline std::string save_json(const std::string& chapter, const std::string& saved_at = "2026-01-02T10:15:00Z",
                             const std::string& commands = "\"ls\"") {
  // Values are pasted in unescaped. commands is the raw inside of the array, quotes included:
  // "\"old\"" gives "commands":["old"].
  return "{\"chapter\":\"" + chapter + "\",\"language\":\"en\",\"commands\":[" + commands +
         "],\"clock\":600,\"savedAt\":\"" + saved_at + "\"}";
}

inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::exists(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // directory_iterator promises no order, and the tests compare exact lists.
  std::sort(names.begin(), names.end());
  return names;
}

// Collects log lines.
struct LogLines {
  std::vector<std::string> lines;
  hv::save::SaveLog sink() {
    // The sink holds a pointer to this object, so LogLines must outlive it and stay in place.
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

}  // namespace test_saves
