/*
 * Pairs the members of the pursuit records with the text names they go by in story data. Each
 * record has its own table, and records that hold other records, such as HuntData with its
 * HuntStep list, name only the member, while the inner record's fields stand in its own table. The
 * tables are built on first use and shared by later callers. Members are in snake_case and names
 * in camelCase, so each name is spelled out by hand.
 */
#include "story/archive_records.hpp"

namespace hv::story {

// The header declares this specialization, as C++ requires before a use that would otherwise
// instantiate the general template.
template <>
const RecordTable<LighterData>& RecordSchema<LighterData>::table() {
  using R = LighterData;
  // A function-local static is built once, even with several threads calling, and lives until the
  // program ends, so the returned reference can be kept.
  static const RecordTable<R> t{"LighterData", {field<&R::marks>("marks"), field<&R::size>("size")}};
  return t;
}

template <>
const RecordTable<EchoData>& RecordSchema<EchoData>::table() {
  using R = EchoData;
  // The member lighter is itself a LighterData, described by the table above; being optional, a
  // missing one differs from one with size 0.
  static const RecordTable<R> t{"EchoData",
                                {field<&R::id>("id"), field<&R::title>("title"), field<&R::size>("size"),
                                 field<&R::free>("free"), field<&R::lighter>("lighter"),
                                 field<&R::knowledge>("knowledge"), field<&R::on_carry>("onCarry"),
                                 field<&R::on_forget>("onForget")}};
  return t;
}

template <>
const RecordTable<SweepData>& RecordSchema<SweepData>::table() {
  using R = SweepData;
  // A member added to SweepData has to be listed here as well: the defaulted operator== would
  // compare it at once, but without an entry the table does not know it.
  static const RecordTable<R> t{"SweepData",
                                {
                                    field<&R::trigger>("trigger"),
                                    field<&R::every>("every"),
                                    field<&R::order>("order"),
                                    field<&R::exit>("exit"),
                                    field<&R::capacity>("capacity"),
                                    field<&R::sacrifice>("sacrifice"),
                                    field<&R::start>("start"),
                                    field<&R::swept>("swept"),
                                    field<&R::caught>("caught"),
                                    field<&R::too_heavy>("tooHeavy"),
                                    field<&R::escape>("escape"),
                                    field<&R::sends_back>("sendsBack"),
                                }};
  return t;
}

template <>
const RecordTable<HuntStep>& RecordSchema<HuntStep>::table() {
  using R = HuntStep;
  // ifMarks, node and unless are optional, so a step without them differs from one that gives them
  // empty.
  static const RecordTable<R> t{"HuntStep",
                                {field<&R::at>("at"), field<&R::if_marks>("ifMarks"), field<&R::node>("node"),
                                 field<&R::unless>("unless"), field<&R::status>("status"),
                                 field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<HuntData>& RecordSchema<HuntData>::table() {
  using R = HuntData;
  // forgiveIf takes a list of Marks, unlike ifMarks in HuntStep, which takes a single one.
  static const RecordTable<R> t{"HuntData",
                                {field<&R::who>("who"), field<&R::idle>("idle"), field<&R::steps>("steps"),
                                 field<&R::sense>("sense"), field<&R::foresee>("foresee"),
                                 field<&R::forgive_if>("forgiveIf"), field<&R::forgiven>("forgiven"),
                                 field<&R::caught>("caught")}};
  return t;
}

template <>
const RecordTable<SendTarget>& RecordSchema<SendTarget>::table() {
  using R = SendTarget;
  static const RecordTable<R> t{"SendTarget",
                                {field<&R::id>("id"), field<&R::label>("label"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<SendData>& RecordSchema<SendData>::table() {
  using R = SendData;
  // The beats under "nothing" belong to the send as a whole, while each target carries its own.
  static const RecordTable<R> t{
      "SendData", {field<&R::at>("at"), field<&R::targets>("targets"), field<&R::nothing>("nothing")}};
  return t;
}

}  // namespace hv::story
