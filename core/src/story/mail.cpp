/*
 * Ties each member of the mail records to the key string that stands for it, one table per record
 * type. Each table is built on the first call of its function and the same object is returned by
 * every later call, so callers may hold on to the reference.
 */
#include "story/mail.hpp"

namespace hv::story {

template <>
const RecordTable<MailData>& RecordSchema<MailData>::table() {
  using R = MailData;
  // The member is inline_ because inline is a C++ keyword; the key keeps the plain word.
  static const RecordTable<R> t{"MailData",
                                {field<&R::id>("id"), field<&R::from>("from"), field<&R::subject>("subject"),
                                 field<&R::text>("text"), field<&R::parts>("parts"), field<&R::level>("level"),
                                 field<&R::time>("time"), field<&R::start>("start"), field<&R::beats>("beats"),
                                 field<&R::inline_>("inline")}};
  return t;
}

template <>
const RecordTable<TopicData>& RecordSchema<TopicData>::table() {
  using R = TopicData;
  // Members in snake case pair with keys in camel case, as if_knows with ifKnows, so copying a
  // member name does not give the right key.
  static const RecordTable<R> t{"TopicData",
                                {field<&R::id>("id"), field<&R::concepts>("concepts"), field<&R::reply>("reply"),
                                 field<&R::subject>("subject"), field<&R::beats>("beats"), field<&R::once>("once"),
                                 field<&R::if_marks>("ifMarks"), field<&R::if_knows>("ifKnows")}};
  return t;
}

template <>
const RecordTable<ContactData>& RecordSchema<ContactData>::table() {
  using R = ContactData;
  static const RecordTable<R> t{"ContactData", {field<&R::id>("id"), field<&R::name>("name"),
                                                field<&R::delay>("delay"), field<&R::topics>("topics"),
                                                field<&R::fallback>("fallback")}};
  return t;
}

}  // namespace hv::story
