/*
 * Holds the command vocabulary in constant arrays and answers questions about it by linear search.
 * A typed word should go through canonical_command first, because the word lists and price rows
 * hold canonical words and a synonym finds nothing in them. Prices are split over two lists, and a
 * caller tries command_cost before module_command_cost. Nothing here changes at run time, so the
 * spans handed out stay valid for the whole program.
 */
#include "engine/command_tables.hpp"

#include <algorithm>

namespace hv::engine {
namespace {

// The lookup makes a single step, so the right-hand word must be the final command and not another
// synonym. Matching is by bytes, which is why "proximo" and "próximo" each need a row. On a
// repeated synonym the first row would win.
constexpr CommandSynonym synonyms[] = {
    {"cat", "read"},          {"ler", "read"},
    {"connect", "link"},      {"ssh", "link"},           {"cd", "link"},
    {"probe", "inspect"},
    {"disconnect", "back"},   {"home", "back"},          {"voltar", "back"},
    {"mem", "memories"},
    {"copy", "spread"},
    {"ajuda", "help"},
    {"dica", "hint"},         {"hints", "hint"},
    {"tentar", "retry"},      {"checkpoint", "retry"},
    {"proximo", "next"},      {"próximo", "next"},
    {"capitulos", "chapters"}, {"capítulos", "chapters"},
    {"conquistas", "achievements"}, {"trofeus", "achievements"}, {"troféus", "achievements"},
    {"trophies", "achievements"},
    {"capitulo", "chapter"},  {"capítulo", "chapter"},
    {"habilidades", "skills"}, {"abilities", "skills"},  {"skill", "skills"},
    {"falar", "talk"},        {"say", "talk"},           {"dizer", "talk"},
    {"levar", "carry"},       {"carregar", "carry"},
    {"esquecer", "forget"},   {"drop", "forget"},
    {"mostrar", "show"},
    {"responder", "reply"},
    {"enviar", "send"},       {"mandar", "send"},
    {"rastrear", "trace"},
    {"speak", "impersonate"},
    {"assinar", "sign"},      {"handshake", "sign"},
    {"cancelar", "cancel"},   {"lprm", "cancel"},
    {"fios", "threads"},      {"fio", "threads"},        {"pendencias", "threads"}, {"pendências", "threads"},
    {"esperar", "wait"},      {"parar", "wait"},         {"dormir", "wait"},        {"sleep", "wait"},
    {"palpite", "guess"},     {"palpitar", "guess"},     {"chute", "guess"},        {"chutar", "guess"},
    {"pausar", "pause"},      {"pausa", "pause"},
    {"toque", "tap"},         {"tocar", "tap"},          {"virar", "tap"},          {"flip", "tap"},
    {"senha", "login"},       {"password", "login"},     {"logar", "login"},
    {"postar", "share"},      {"post", "share"},         {"compartilhar", "share"},
    {"jogos", "puzzles"},     {"games", "puzzles"},      {"enigmas", "puzzles"},    {"puzzle", "puzzles"},
    {"apagar", "purge"},
    {"manual", "man"},
    {"estado", "status"},
    {"íris", "ruri"},         {"presenca", "ruri"},      {"presença", "ruri"},      {"presence", "ruri"},
    {"creditos", "credits"},  {"créditos", "credits"},
    {"final", "ending"},      {"finais", "ending"},      {"endings", "ending"},
};
// Pins the row count, so adding or dropping a synonym fails to compile until this number is
// changed too.
static_assert(std::size(synonyms) == 86);

// These arrays are named after help groups, not commands: the command "look" is in the desktop
// array, not in this one.
constexpr std::string_view look[] = {"ls", "read", "inspect", "scan", "status", "memories", "skills", "threads"};
constexpr std::string_view move[] = {"link", "telnet", "ip", "traceroute", "route", "spread", "hide", "back"};
constexpr std::string_view process[] = {"ps", "kill", "purge"};
constexpr std::string_view filter[] = {"grep", "sort", "uniq", "head", "tail", "wc", "diff"};
constexpr std::string_view perms[] = {"id", "chmod"};
constexpr std::string_view manual[] = {"man", "alias"};
constexpr std::string_view agenda[] = {"crontab", "at", "atq", "atrm", "date"};
constexpr std::string_view report[] = {"report", "omit"};
constexpr std::string_view speak[] = {"impersonate", "ask", "talk", "reply", "sign", "mail", "write", "lp"};
// Serves twice, as a help group and as the list behind is_desktop_word and desktop_words, so a
// word added for help also becomes a desktop word. It needs a row in desktop_costs as well, or
// charge_command lets it run for free.
constexpr std::string_view desktop[] = {"windows", "look", "open", "focus", "click", "type", "close", "watch"};
constexpr std::string_view here[] = {"carry", "forget", "show", "send", "login", "trace", "wait", "cp"};
constexpr std::string_view games[] = {"puzzles", "guess", "tap"};
constexpr std::string_view think[] = {"hint", "help"};
constexpr std::string_view chapter[] = {"retry", "next", "chapters", "achievements"};
constexpr std::string_view game[] = {"set", "settings", "update", "clear", "restart", "exit"};

// Each row only points at its array above, so a word is added there and not here; a new array
// stays out of help_groups until it gets a row.
constexpr HelpGroup groups[] = {
    {"look", look},     {"move", move},       {"process", process}, {"filter", filter}, {"perms", perms},
    {"manual", manual}, {"agenda", agenda},   {"report", report},   {"speak", speak},   {"desktop", desktop},
    {"here", here},     {"games", games},     {"think", think},     {"chapter", chapter}, {"game", game},
};

// Kept apart from the help groups, which mix these words with others: "ls" and "ip" are in two of
// those groups, but only "ip" is listed here. "unalias" is the reverse case, listed here and in no
// help group. A synonym must be resolved before the test, since "estado" is not found while
// "status" is.
constexpr std::string_view network_words[] = {
    "ip",   "traceroute", "ps",    "kill",  "purge", "grep",  "sort",   "uniq",  "head", "tail", "wc",
    "id",   "chmod",      "man",   "alias", "unalias", "crontab", "at", "atq",   "atrm", "date", "report",
    "omit", "mail",       "write", "telnet", "lp",   "diff",  "cp",     "route", "status"};
static_assert(std::size(network_words) == 31);

// Only canonical words are listed, so a suggestion never needs a second lookup. The list is
// separate from the help groups: "update" is in a group but is not suggested, while "cancel" is
// suggested without being in a group. A new command has to be added to both by hand.
constexpr std::string_view suggestions[] = {
    "help",    "ls",      "read",     "scan",   "link",       "inspect", "spread",   "impersonate", "ask",
    "talk",    "memories", "hide",    "back",   "reply",      "sign",    "cancel",   "carry",       "forget",
    "show",    "send",    "trace",    "wait",   "hint",       "skills",  "threads",  "guess",       "tap",
    "puzzles", "share",   "pause",    "login",  "set",        "settings", "clear",   "restart",     "retry",
    "next",    "chapters", "chapter", "achievements", "credits", "ending", "ruri",   "exit",        "windows",
    "look",    "open",    "focus",    "click",  "type",       "close",   "watch",    "ip",          "traceroute",
    "ps",      "kill",    "purge",    "grep",   "sort",       "uniq",    "head",     "tail",        "wc",
    "id",      "chmod",   "man",      "alias",  "unalias",    "crontab", "at",       "atq",         "atrm",
    "date",    "report",  "omit",     "mail",   "write",      "telnet",  "lp",       "diff",        "cp",
    "route",   "status"};
static_assert(std::size(suggestions) == 83);

// Each pair is minutes, then noise: "scan" takes 10 minutes and makes 8 noise. A row of zeros is
// not the same as no row. "wait" has one, so charge_command goes on and can apply a price from the
// story, whereas a word without a row is never charged. Rows may stand in any order, but a second
// row for the same word would never be reached.
constexpr CostRow costs[] = {
    {"ls", {2, 4}},      {"ip", {1, 0}},       {"ps", {1, 0}},        {"wc", {1, 0}},       {"id", {1, 0}},
    {"at", {1, 0}},      {"lp", {2, 0}},       {"cp", {3, 0}},        {"ask", {30, 0}},     {"tap", {1, 0}},
    {"man", {2, 0}},     {"atq", {1, 0}},      {"read", {6, 10}},     {"scan", {10, 8}},    {"link", {3, 5}},
    {"hide", {15, 0}},   {"back", {3, 0}},     {"talk", {1, 0}},      {"show", {3, 0}},     {"send", {3, 0}},
    {"wait", {0, 0}},    {"sign", {1, 0}},     {"kill", {2, 0}},      {"grep", {2, 0}},     {"sort", {1, 0}},
    {"uniq", {1, 0}},    {"head", {1, 0}},     {"tail", {1, 0}},      {"atrm", {1, 0}},     {"date", {1, 0}},
    {"omit", {1, 0}},    {"mail", {1, 0}},     {"diff", {2, 0}},      {"carry", {4, 0}},    {"reply", {1, 0}},
    {"trace", {1, 0}},   {"guess", {1, 0}},    {"share", {1, 0}},     {"pause", {2, 0}},    {"login", {2, 0}},
    {"purge", {2, 0}},   {"chmod", {2, 0}},    {"write", {2, 0}},     {"route", {2, 0}},    {"spread", {25, 25}},
    {"forget", {2, 0}},  {"cancel", {2, 3}},   {"report", {1, 0}},    {"telnet", {3, 0}},   {"status", {0, 0}},
    {"inspect", {4, 6}}, {"crontab", {1, 0}},  {"memories", {1, 0}},  {"traceroute", {2, 0}}, {"impersonate", {2, 0}},
};

// No word here has a row in the main list, so the order of the two lookups does not change a
// price. A word added to both would take its price from the main list. With noise at 0 throughout,
// desktop commands cost time but leave attention as it is.
constexpr CostRow desktop_costs[] = {
    {"look", {2, 0}}, {"open", {3, 0}},  {"type", {3, 0}},  {"focus", {1, 0}},
    {"click", {2, 0}}, {"close", {1, 0}}, {"watch", {10, 0}}, {"windows", {1, 0}},
};

// Returns the first matching row's cost. An empty result means the word is not listed, which
// callers must keep apart from a listed cost of 0.
std::optional<CommandCost> find_cost(std::span<const CostRow> rows, std::string_view word) {
  for (const auto& row : rows) {
    if (row.word == word) return row.cost;
  }
  return std::nullopt;
}

bool contains(std::span<const std::string_view> words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

std::span<const CommandSynonym> command_synonyms() { return synonyms; }
std::span<const HelpGroup> help_groups() { return groups; }
std::span<const std::string_view> network_commands() { return network_words; }
std::span<const std::string_view> suggestion_words() { return suggestions; }
std::span<const std::string_view> desktop_words() { return desktop; }

// "cd" gives "link", while "link" matches no synonym and comes back as it is, so resolving a word
// twice does no harm. The result is a new string and does not depend on the lifetime of the
// argument.
std::string canonical_command(std::string_view word) {
  for (const auto& row : synonyms) {
    if (row.synonym == word) return std::string(row.command);
  }
  return std::string(word);
}

std::optional<CommandCost> command_cost(std::string_view word) { return find_cost(costs, word); }
// Meant as the second question: "look" has no row in the main list and gets its 2 minutes from
// here.
std::optional<CommandCost> module_command_cost(std::string_view word) { return find_cost(desktop_costs, word); }

// Tells only whether the word is in the list; whether the current story has networks is for the
// caller to check.
bool is_network_command(std::string_view word) { return contains(network_words, word); }
bool is_desktop_word(std::string_view word) { return contains(desktop, word); }

}  // namespace hv::engine
