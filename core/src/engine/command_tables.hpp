#pragma once

// The fixed vocabulary of commands: synonyms, help groups, the words that
// exist only in the network chapters, the words that can be suggested, and the
// price of each command in game minutes and noise.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hv::engine {

struct CommandSynonym {
  std::string_view synonym;
  std::string_view command;
};

struct HelpGroup {
  std::string_view name;
  std::span<const std::string_view> words;
};

struct CommandCost {
  std::int64_t minutes = 0;
  std::int64_t noise = 0;
};

struct CostRow {
  std::string_view word;
  CommandCost cost;
};

std::span<const CommandSynonym> command_synonyms();
std::span<const HelpGroup> help_groups();
// Words that exist only in chapters whose story has networks.
std::span<const std::string_view> network_commands();
// Words that did-you-mean may suggest, in the order it tries them.
std::span<const std::string_view> suggestion_words();
std::span<const std::string_view> desktop_words();

// The command word a synonym stands for; any other word unchanged. Byte for
// byte: callers lower-case first.
std::string canonical_command(std::string_view word);

// The built-in price list, and the desktop list asked when it has no row.
std::optional<CommandCost> command_cost(std::string_view word);
std::optional<CommandCost> module_command_cost(std::string_view word);

bool is_network_command(std::string_view word);
bool is_desktop_word(std::string_view word);

}  // namespace hv::engine
