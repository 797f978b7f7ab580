/*
 * Lists, for each night-shift record, which members take part in its schema and under which key.
 * Every function has the same shape: a function-local static table, built on the first call with
 * thread-safe initialisation, then returned by reference. The tables are given member pointers and
 * names, no story values, so one table serves all records of its type.
 */
#include "story/night_records.hpp"

namespace hv::story {

template <>
const RecordTable<ProtagonistData>& RecordSchema<ProtagonistData>::table() {
  using R = ProtagonistData;
  // The alias R keeps the entries short and must name the record of this specialisation: a table
  // of another type would not fit the return type.
  static const RecordTable<R> t{"ProtagonistData", {field<&R::id>("id"), field<&R::user>("user"),
                                                    field<&R::root>("root"), field<&R::thought>("thought")}};
  return t;
}

template <>
const RecordTable<ReadingData>& RecordSchema<ReadingData>::table() {
  using R = ReadingData;
  static const RecordTable<R> t{"ReadingData", {field<&R::start>("start"), field<&R::refuse>("refuse")}};
  // The table has to be static, because a reference to a plain local would dangle once the
  // function returns.
  return t;
}

template <>
const RecordTable<ManPage>& RecordSchema<ManPage>::table() {
  using R = ManPage;
  static const RecordTable<R> t{"ManPage",
                                {field<&R::name>("name"), field<&R::text>("text"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<NetworkData>& RecordSchema<NetworkData>::table() {
  using R = NetworkData;
  // The compiler checks the member pointers but not the key strings: a misspelt key still
  // compiles.
  static const RecordTable<R> t{"NetworkData",
                                {field<&R::id>("id"), field<&R::name>("name"), field<&R::cidr>("cidr"),
                                 field<&R::telnet>("telnet"), field<&R::x>("x"), field<&R::y>("y")}};
  return t;
}

template <>
const RecordTable<TimeServerData>& RecordSchema<TimeServerData>::table() {
  using R = TimeServerData;
  static const RecordTable<R> t{"TimeServerData", {field<&R::node>("node"), field<&R::max_delay>("maxDelay")}};
  return t;
}

template <>
const RecordTable<RouteHop>& RecordSchema<RouteHop>::table() {
  using R = RouteHop;
  static const RecordTable<R> t{"RouteHop", {field<&R::via>("via"), field<&R::over>("over")}};
  return t;
}

template <>
const RecordTable<RouteData>& RecordSchema<RouteData>::table() {
  using R = RouteData;
  // via and over appear here as well as in RouteHop: the route carries its own pair, and alts
  // holds further pairs.
  static const RecordTable<R> t{"RouteData", {field<&R::id>("id"), field<&R::label>("label"), field<&R::via>("via"),
                                              field<&R::over>("over"), field<&R::alts>("alts")}};
  return t;
}

template <>
const RecordTable<RouterData>& RecordSchema<RouterData>::table() {
  using R = RouterData;
  static const RecordTable<R> t{
      "RouterData", {field<&R::node>("node"), field<&R::routes>("routes"), field<&R::on_list>("onList")}};
  return t;
}

template <>
const RecordTable<WatcherData>& RecordSchema<WatcherData>::table() {
  using R = WatcherData;
  static const RecordTable<R> t{"WatcherData", {field<&R::node>("node"), field<&R::proc>("proc"),
                                                field<&R::wakes>("wakes"), field<&R::from>("from"),
                                                field<&R::every>("every")}};
  return t;
}

template <>
const RecordTable<ReportData>& RecordSchema<ReportData>::table() {
  using R = ReportData;
  static const RecordTable<R> t{"ReportData", {field<&R::id>("id"), field<&R::at>("at"), field<&R::beats>("beats"),
                                               field<&R::free>("free"), field<&R::number>("number")}};
  return t;
}

template <>
const RecordTable<PrintRule>& RecordSchema<PrintRule>::table() {
  using R = PrintRule;
  // contains is a plain list here and optional in NeedleData, though the two entries look alike;
  // field learns the type from the member pointer alone.
  static const RecordTable<R> t{"PrintRule", {field<&R::id>("id"), field<&R::contains>("contains"),
                                              field<&R::if_knows>("ifKnows"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<NeedleData>& RecordSchema<NeedleData>::table() {
  using R = NeedleData;
  // max_lines pairs with maxLines, so renaming the member leaves the key as it was.
  static const RecordTable<R> t{"NeedleData",
                                {field<&R::id>("id"), field<&R::contains>("contains"), field<&R::lines>("lines"),
                                 field<&R::max_lines>("maxLines"), field<&R::beats>("beats")}};
  return t;
}

}  // namespace hv::story
