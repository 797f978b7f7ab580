/*
 * Pairs the members of each small record with text names, and the values of each enumeration with
 * the names that stand for them. Schema code can then reach a record or enumeration through its
 * RecordSchema or EnumSchema specialisation without naming the members itself. The tables and
 * lists are function-local statics, set up once even when several threads call at the same time,
 * and later calls return the same object. The lists are written by hand, so a member or enumerator
 * added in the header needs its own entry here.
 */
#include "story/beat_parts.hpp"

namespace hv::story {

template <>
const RecordTable<ProgressBeat>& RecordSchema<ProgressBeat>::table() {
  using R = ProgressBeat;
  // The member is a template argument, so a wrong one stops the build. The text beside it is an
  // ordinary string that the compiler cannot compare with the member.
  static const RecordTable<R> t{"ProgressBeat", {field<&R::label>("label"), field<&R::seconds>("seconds")}};
  return t;
}

template <>
const RecordTable<FeedBeat>& RecordSchema<FeedBeat>::table() {
  using R = FeedBeat;
  // style and delay are optional members: a post without them stays distinct from one that sets
  // normal or 0.
  static const RecordTable<R> t{"FeedBeat", {field<&R::who>("who"), field<&R::text>("text"),
                                             field<&R::style>("style"), field<&R::delay>("delay")}};
  return t;
}

template <>
const RecordTable<ReportEvent>& RecordSchema<ReportEvent>::table() {
  using R = ReportEvent;
  static const RecordTable<R> t{"ReportEvent", {field<&R::id>("id"), field<&R::text>("text"),
                                                field<&R::logged>("logged"), field<&R::weight>("weight")}};
  return t;
}

template <>
const RecordTable<SignalBeat>& RecordSchema<SignalBeat>::table() {
  using R = SignalBeat;
  static const RecordTable<R> t{"SignalBeat",
                                {field<&R::node>("node"), field<&R::proc>("proc"), field<&R::sig>("sig")}};
  return t;
}

template <>
const RecordTable<ReadCheck>& RecordSchema<ReadCheck>::table() {
  using R = ReadCheck;
  static const RecordTable<R> t{"ReadCheck",
                                {field<&R::user>("user"), field<&R::file>("file"), field<&R::node>("node")}};
  return t;
}

template <>
const RecordTable<CloseNet>& RecordSchema<CloseNet>::table() {
  using R = CloseNet;
  // An absent except and an empty one are two different values, and the defaulted equality keeps
  // them apart.
  static const RecordTable<R> t{"CloseNet", {field<&R::net>("net"), field<&R::except>("except")}};
  return t;
}

template <>
const RecordTable<ShiftJobs>& RecordSchema<ShiftJobs>::table() {
  using R = ShiftJobs;
  static const RecordTable<R> t{"ShiftJobs", {field<&R::node>("node"), field<&R::by>("by")}};
  return t;
}

template <>
const RecordTable<AliasCheck>& RecordSchema<AliasCheck>::table() {
  using R = AliasCheck;
  static const RecordTable<R> t{"AliasCheck", {field<&R::name>("name"), field<&R::contains>("contains")}};
  return t;
}

template <>
std::span<const EnumEntry<FeedStyle>> EnumSchema<FeedStyle>::entries() {
  // The array has to be static, because the returned span only points at it and does not keep it
  // alive.
  static const EnumEntry<FeedStyle> list[] = {{"normal", FeedStyle::normal},
                                              {"venn", FeedStyle::venn},
                                              {"dm", FeedStyle::dm},
                                              {"sentinel", FeedStyle::sentinel}};
  return list;
}

template <>
std::span<const EnumEntry<PresenceCue>> EnumSchema<PresenceCue>::entries() {
  static const EnumEntry<PresenceCue> list[] = {
      {"appears", PresenceCue::appears}, {"speaks", PresenceCue::speaks},   {"opens", PresenceCue::opens},
      {"twin", PresenceCue::twin},       {"spreads", PresenceCue::spreads}, {"fades", PresenceCue::fades},
      {"rekindles", PresenceCue::rekindles}};
  return list;
}

template <>
std::span<const EnumEntry<SceneEffect>> EnumSchema<SceneEffect>::entries() {
  // Seven names cover four values, so zoomOut and zoom_out both give SceneEffect::zoom_out. The
  // way back from value to name is ambiguous: a front-to-back search meets the camelCase spelling
  // first, so the order within a pair matters.
  static const EnumEntry<SceneEffect> list[] = {
      {"zoomOut", SceneEffect::zoom_out},     {"zoom_out", SceneEffect::zoom_out},
      {"feedFlood", SceneEffect::feed_flood}, {"feed_flood", SceneEffect::feed_flood},
      {"twinColor", SceneEffect::twin_color}, {"twin_color", SceneEffect::twin_color},
      {"empty", SceneEffect::empty}};
  return list;
}

}  // namespace hv::story
