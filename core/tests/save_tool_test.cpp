/*
 * Runs the built halvorsund-save program through the shell and checks its exit code, standard
 * output and standard error. HV_BIN must be a string naming the folder that holds the program. The
 * codes expected are 0 for success, 2 for a call of the wrong form and 1 for a file that cannot be
 * read, opened or written. Expected containers come from calling seal_sav directly, which ties the
 * tool to the library's format.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "save/file_system.hpp"
#include "save/sav_container.hpp"
#include "temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  // -1 stands for a run that did not end in a normal exit.
  int exit_code;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as empty text.
std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_text(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Runs the tool with its output in files (never a terminal) and its arguments
// single-quoted; the test's paths hold no quotes.
ToolRun run_tool(const fs::path& folder, const std::string& arguments) {
  const fs::path out = folder / "stdout";
  const fs::path err = folder / "stderr";
  // Each run overwrites the two output files in the folder, so run_tool reads them before it
  // returns. Standard input is /dev/null, so the tool cannot sit waiting for a terminal.
  const std::string command =
      fmt::format("'{}/halvorsund-save' {} > '{}' 2> '{}' < /dev/null", HV_BIN, arguments, out.string(), err.string());
  // system returns a wait status, not the exit code; WEXITSTATUS has a meaning only when WIFEXITED
  // holds.
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_text(out), read_text(err)};
}

std::string quoted(const fs::path& path) { return fmt::format("'{}'", path.string()); }

// Has escaped slashes and no newline at the end, so a tool that reformatted the text or added a
// line break would be noticed.
const std::string json_text = "{\n  \"chapter\" : \"chapter1\",\n  \"commands\" : [\n    \"cat \\/etc\\/motd\"\n  ]\n}";

TEST(SaveTool, SealThenShowGivesBackTheTextByteForByte) {
  TempFolder folder;
  write_text(folder.path() / "in.json", json_text);
  // The "saves" folder does not exist yet; seal has to create it.
  const fs::path sealed = folder.path() / "saves" / "chapter1.sav";

  const ToolRun sealing = run_tool(folder.path(), "seal " + quoted(folder.path() / "in.json") + " " + quoted(sealed));
  ASSERT_EQ(sealing.exit_code, 0) << sealing.err;
  // Comparing bytes works because sealing the same text twice gives the same container.
  EXPECT_EQ(read_text(sealed), std::string(hv::save::as_text(hv::save::seal_sav(json_text))));

  const ToolRun showing = run_tool(folder.path(), "show " + quoted(sealed));
  EXPECT_EQ(showing.exit_code, 0) << showing.err;
  EXPECT_EQ(showing.out, json_text);
  EXPECT_EQ(showing.err, "");
}

struct Call {
  const char* name;
  std::string arguments;
  int exit_code;
  std::string message;  // a part of what goes to standard error
};

TEST(SaveTool, BadCallsAndFilesThatDoNotOpenAreExplained) {
  TempFolder folder;
  const fs::path damaged = folder.path() / "damaged.sav";
  std::string file(hv::save::as_text(hv::save::seal_sav(json_text)));
  // One changed bit keeps the length, so this file must fail on its check value, while the ten
  // bytes of notes.txt fail on length.
  file[40] = static_cast<char>(file[40] ^ 0x10);
  write_text(damaged, file);
  write_text(folder.path() / "notes.txt", "not a save");
  fs::create_directory(folder.path() / "a-folder");
  write_text(folder.path() / "in.json", json_text);

  const Call calls[] = {
      {"no command", "", 2, "usage: halvorsund-save show FILE"},
      {"unknown command", "open x", 2, "usage:"},
      {"show without a file", "show", 2, "usage:"},
      {"seal without a target", "seal " + quoted(folder.path() / "in.json"), 2, "usage:"},
      {"damaged file", "show " + quoted(damaged), 1, "does not open: check-value (the check value does not match"},
      {"not a save file", "show " + quoted(folder.path() / "notes.txt"), 1, "does not open: too-short"},
      {"missing file", "show " + quoted(folder.path() / "missing.sav"), 1, "cannot read"},
      {"missing JSON", "seal " + quoted(folder.path() / "missing.json") + " " + quoted(folder.path() / "x.sav"), 1,
       "cannot read"},
      {"target is a folder", "seal " + quoted(folder.path() / "in.json") + " " + quoted(folder.path() / "a-folder"), 1,
       "cannot write"},
  };
  for (const auto& call : calls) {
    const ToolRun run = run_tool(folder.path(), call.arguments);
    EXPECT_EQ(run.exit_code, call.exit_code) << call.name;
    EXPECT_NE(run.err.find(call.message), std::string::npos) << call.name << ": " << run.err;
    // Standard output must stay empty on failure, so a caller that redirects it never takes an
    // error message for save text.
    EXPECT_EQ(run.out, "") << call.name;
  }
  // The input is read before the target is made: a missing JSON file must not leave a new save
  // behind.
  EXPECT_FALSE(fs::exists(folder.path() / "x.sav"));
}

}  // namespace
