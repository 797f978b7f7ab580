/*
 * Parses the command line of the sound tool into a checked render request, or into an error text.
 * Parsing has two passes: read_options collects the raw texts by way of a table of flags, then one
 * function per kind of sound converts the numbers and refuses options that do not belong to it.
 * The raw texts are views into the arguments, which must stay alive until parsing ends.
 */
#include "render_request.hpp"

#include <charconv>

namespace hv::sound_tool {

namespace {

// The error texts for --seconds spell this limit out as 3600, so change them together.
constexpr double kMaxSeconds = 3600.0;

// What the options say before they are checked against each other.
struct Options {
  // An empty optional means the option was not given, which is how the request functions notice
  // options that do not fit the kind of sound.
  std::optional<std::string_view> effect;
  std::optional<std::string_view> theme;
  bool bed = false;
  std::optional<std::string_view> variant;
  std::optional<std::string_view> seconds;
  std::optional<std::string_view> stage;
  std::optional<std::string_view> intensity;
  std::optional<std::string_view> output;
};

// Pairs a flag with the member of Options that receives its value, so that one assignment in
// read_options serves all flags that take one.
struct OptionRule {
  std::string_view flag;
  std::optional<std::string_view> Options::*value;  // null for a flag without a value
};

constexpr OptionRule kOptions[] = {
    {"--effect", &Options::effect},   {"--theme", &Options::theme},   {"--variant", &Options::variant},
    {"--seconds", &Options::seconds}, {"--stage", &Options::stage},   {"--intensity", &Options::intensity},
    {"--bed", nullptr},
};

// The whole text must be the number: "12x", an empty text and a leading space or plus sign are
// refused, as is a value out of range for the type. For an unsigned type "-1" is refused too.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

ParsedRequest fail(std::string error) { return {std::nullopt, std::move(error)}; }

// Gives an error text, or nothing when all arguments were read.
std::optional<std::string> read_options(std::span<const std::string_view> args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto arg = args[i];
    if (!arg.starts_with("--")) {
      if (options.output) return "more than one output file given";
      options.output = arg;
      continue;
    }
    const OptionRule* rule = nullptr;
    for (const auto& candidate : kOptions) {
      if (candidate.flag == arg) rule = &candidate;
    }
    if (rule == nullptr) return "unknown option " + std::string(arg);
    if (rule->value == nullptr) {
      // --bed is the one entry in the table without a member, so a null pointer here can only mean
      // that flag.
      options.bed = true;
      continue;
    }
    if (i + 1 >= args.size()) return std::string(arg) + " needs a value";
    // Advancing i keeps the value from being read as the next argument. When an option is
    // repeated, the last value stands.
    options.*(rule->value) = args[++i];
  }
  return std::nullopt;
}

// A missing text and a bad one both give nothing, which makes --seconds required for themes and
// the bed.
std::optional<double> parse_seconds(const std::optional<std::string_view>& text) {
  if (!text) return std::nullopt;
  const auto seconds = parse_number<double>(*text);
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // as well; infinity fails the upper limit.
  if (!seconds || !(*seconds > 0.0) || *seconds > kMaxSeconds) return std::nullopt;
  return seconds;
}

// Like the other two request functions, this relies on parse_render_request having checked that
// its own option and the output are present, since it dereferences both.
ParsedRequest effect_request(const Options& options) {
  if (options.seconds || options.stage || options.intensity) return fail("--effect takes only --variant");
  const auto id = audio::sound_by_name(*options.effect);
  if (!id) return fail("unknown effect " + std::string(*options.effect));
  std::uint64_t variant = 0;
  if (options.variant) {
    const auto parsed = parse_number<std::uint64_t>(*options.variant);
    const auto count = audio::variant_count(*id);
    // Variants count from 0: with a count of 3, 0 to 2 pass and 3 is refused. Without --variant
    // the first is used.
    if (!parsed || *parsed >= count) {
      return fail(std::string(*options.effect) + " has variants 0 to " + std::to_string(count - 1));
    }
    variant = *parsed;
  }
  return {RenderRequest{EffectRender{*id, variant}, std::string(*options.output)}, {}};
}

ParsedRequest theme_request(const Options& options) {
  if (options.variant || options.stage || options.intensity) return fail("--theme takes only --seconds");
  const auto seconds = parse_seconds(options.seconds);
  if (!seconds) return fail("--seconds must be a number above 0 and at most 3600");
  return {RenderRequest{ThemeRender{std::string(*options.theme), *seconds}, std::string(*options.output)}, {}};
}

ParsedRequest bed_request(const Options& options) {
  if (options.variant) return fail("--bed does not take --variant");
  const auto seconds = parse_seconds(options.seconds);
  if (!seconds) return fail("--seconds must be a number above 0 and at most 3600");
  // Stage and intensity are optional and start at 0.
  BedRender bed{0, 0.0f, *seconds};
  if (options.stage) {
    // Parsing as an integer stops at a decimal point, so "1.5" is refused.
    const auto stage = parse_number<std::int32_t>(*options.stage);
    if (!stage) return fail("--stage must be a whole number");
    bed.stage = *stage;
  }
  if (options.intensity) {
    const auto intensity = parse_number<float>(*options.intensity);
    if (!intensity) return fail("--intensity must be a number");
    bed.intensity = *intensity;
  }
  return {RenderRequest{bed, std::string(*options.output)}, {}};
}

}  // namespace

ParsedRequest parse_render_request(std::span<const std::string_view> args) {
  if (args.empty() || args[0] != "render") return fail("the only command is render");
  Options options;
  // The first argument is the command itself and is skipped.
  if (auto error = read_options(args.subspan(1), options)) return fail(*error);
  const int kinds = (options.effect ? 1 : 0) + (options.theme ? 1 : 0) + (options.bed ? 1 : 0);
  if (kinds != 1) return fail("give exactly one of --effect, --theme and --bed");
  // This must come before the request functions, which read the output without testing it.
  if (!options.output) return fail("no output file given");
  if (options.effect) return effect_request(options);
  if (options.theme) return theme_request(options);
  return bed_request(options);
}

}  // namespace hv::sound_tool
