#pragma once

// Runs the text console as a player would, for the tests that check what it
// prints.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace hv::testing {

struct ConsoleRun {
  std::string out;
  int code = -1;
};

// The text in single quotes for the shell.
inline std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The console with these arguments (and this standard input, and the
// environment assignments put before the command), its output and standard
// error together.
inline ConsoleRun run_console(const std::string& arguments, const std::string& input = "",
                              const std::string& environment = "") {
  std::string command = environment + std::string(HV_BIN) + "/halvorsund-console " + arguments + " 2>&1";
  if (!input.empty()) command = "printf %s " + quoted(input) + " | " + command;
  ConsoleRun result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = pclose(pipe);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Whether the console's output ends with these lines; on failure the whole
// output is shown.
inline ::testing::AssertionResult ends_with(const std::string& out, const std::string& tail) {
  if (out.size() >= tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the output does not end with:\n" << tail << "\nit is:\n" << out;
}

}  // namespace hv::testing
