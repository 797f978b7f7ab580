// halvorsund-save show FILE       prints the JSON text inside a save file
// halvorsund-save seal JSON OUT   seals a JSON text file into a save file
#include <unistd.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "save/durable_write.hpp"
#include "save/file_system.hpp"
#include "save/sav_container.hpp"

namespace {

using hv::save::SavRefusal;

constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

constexpr const char usage[] =
    "usage: halvorsund-save show FILE\n"
    "       halvorsund-save seal JSON OUT\n";

struct RefusalText {
  SavRefusal refusal;
  const char* explanation;
};

constexpr RefusalText refusal_texts[] = {
    {SavRefusal::too_short, "too short to be a save file"},
    {SavRefusal::wrong_magic, "not a save file, or one of another format version"},
    {SavRefusal::check_value,
     "the check value does not match: the file is damaged, was edited, or was sealed by a build with another seed"},
    {SavRefusal::broken_deflate, "the compressed text inside is broken"},
    {SavRefusal::too_large, "the text inside would inflate past 64 MiB"},
};

const char* explain(SavRefusal refusal) {
  for (const auto& entry : refusal_texts) {
    if (entry.refusal == refusal) return entry.explanation;
  }
  return "";
}

int complain(const std::string& message) {
  std::fprintf(stderr, "halvorsund-save: %s\n", message.c_str());
  return exit_failed;
}

// Prints the text byte for byte, so that `show a.sav > a.json` and
// `seal a.json a.sav` give back the same file; a terminal gets a final line
// break as well.
int show(const std::string& file) {
  auto bytes = hv::save::read_file_bytes(file);
  if (!bytes) return complain("cannot read " + file + ": " + bytes.error().text);
  auto text = hv::save::open_sav(bytes.value());
  if (!text) {
    return complain(file + " does not open: " + std::string(hv::save::sav_refusal_name(text.error())) + " (" +
                    explain(text.error()) + ")");
  }
  std::fwrite(text.value().data(), 1, text.value().size(), stdout);
  if (::isatty(STDOUT_FILENO)) std::fputc('\n', stdout);
  return std::fflush(stdout) == 0 ? 0 : complain("cannot write the text out");
}

int seal(const std::string& json, const std::string& out) {
  auto text = hv::save::read_file_bytes(json);
  if (!text) return complain("cannot read " + json + ": " + text.error().text);
  auto written = hv::save::write_file_durably(out, hv::save::seal_sav(hv::save::as_text(text.value())));
  if (!written) return complain("cannot write " + out + ": " + written.error().text);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> args(argv, static_cast<std::size_t>(argc));
  const std::string_view command = args.size() > 1 ? args[1] : "";
  if (command == "show" && args.size() == 3) return show(args[2]);
  if (command == "seal" && args.size() == 4) return seal(args[2], args[3]);
  std::fputs(usage, stderr);
  return exit_usage;
}
