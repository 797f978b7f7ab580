/*
 * Names the fields of a question, its choices and its typed form for the record schema. The full
 * Beat is included here because ask.hpp only declares it, and the tables work with members that
 * are lists of Beat.
 */
#include "story/ask.hpp"

#include "story/beat.hpp"

namespace hv::story {

template <>
const RecordTable<AskChoice>& RecordSchema<AskChoice>::table() {
  using R = AskChoice;
  static const RecordTable<R> t{"AskChoice", {field<&R::id>("id"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<TypedAsk>& RecordSchema<TypedAsk>::table() {
  using R = TypedAsk;
  // Only right is a plain list; the other members are optional, so leaving one out can be told
  // apart from giving it empty.
  static const RecordTable<R> t{
      "TypedAsk",
      {field<&R::echo>("echo"), field<&R::deny>("deny"), field<&R::deny_beats>("denyBeats"),
       field<&R::answers>("answers"), field<&R::wrong_answer>("wrongAnswer"), field<&R::voice>("voice"),
       field<&R::wrong_voice>("wrongVoice"), field<&R::right>("right"), field<&R::from>("from"),
       field<&R::recall>("recall")}};
  return t;
}

template <>
const RecordTable<AskData>& RecordSchema<AskData>::table() {
  using R = AskData;
  // Choices and the typed form are separate members, and this table puts no rule on which of them
  // is present.
  static const RecordTable<R> t{"AskData",
                                {field<&R::id>("id"), field<&R::choices>("choices"),
                                 field<&R::expires_in>("expiresIn"), field<&R::timeout>("timeout"),
                                 field<&R::typed>("typed")}};
  return t;
}

}  // namespace hv::story
