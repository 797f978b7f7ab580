/*
 * Gives the closing records of a chapter their name tables. EndingData holds the choices, and a
 * Choice may hold conditions and the first stage of a finale.
 */
#include "story/ending.hpp"

namespace hv::story {

template <>
const RecordTable<ChoiceCondition>& RecordSchema<ChoiceCondition>::table() {
  using R = ChoiceCondition;
  static const RecordTable<R> t{"ChoiceCondition", {field<&R::marks>("marks"), field<&R::not_marks>("notMarks"),
                                                    field<&R::knows>("knows"), field<&R::at_least>("atLeast")}};
  return t;
}

template <>
const RecordTable<Finale>& RecordSchema<Finale>::table() {
  using R = Finale;
  // then is a Box of the same type, so this table describes a chain of any length. Building t must
  // not call this table() again, since re-entering the initialisation of a static is undefined
  // behaviour.
  static const RecordTable<R> t{"Finale",
                                {field<&R::commands>("commands"), field<&R::ask>("ask"), field<&R::again>("again"),
                                 field<&R::beats>("beats"), field<&R::exact>("exact"), field<&R::then>("then")}};
  return t;
}

template <>
const RecordTable<Choice>& RecordSchema<Choice>::table() {
  using R = Choice;
  static const RecordTable<R> t{"Choice",
                                {field<&R::id>("id"), field<&R::beats>("beats"), field<&R::when>("when"),
                                 field<&R::finale>("finale"), field<&R::after>("after"), field<&R::coda>("coda")}};
  return t;
}

template <>
const RecordTable<EndingData>& RecordSchema<EndingData>::table() {
  using R = EndingData;
  // after is a map from person id to steps here, but an optional list in Choice. The map iterates
  // in id order, whatever order the entries were added in.
  static const RecordTable<R> t{"EndingData",
                                {field<&R::beats>("beats"), field<&R::choices>("choices"), field<&R::after>("after"),
                                 field<&R::unseen>("unseen"), field<&R::before>("before"),
                                 field<&R::epilogue>("epilogue"), field<&R::silence>("silence"),
                                 field<&R::credits>("credits")}};
  return t;
}

}  // namespace hv::story
