/*
 * Gives the story step its table of field names, from which code using the record schema can reach
 * each member of Beat. The entries follow the order of the members in the struct, which makes the
 * two lists easy to check against each other. A step can hold an ask, whose choices hold steps
 * again, so the description is recursive through the tables of the ask records.
 */
#include "story/beat.hpp"

namespace hv::story {

template <>
const RecordTable<Beat>& RecordSchema<Beat>::table() {
  using R = Beat;
  // The quoted text is the name in story data and the pointer is the member, so renaming a member
  // leaves the data readable, while changing the text changes what the data must say. For example,
  // return_to goes by "returnTo". A new part needs both a member in the struct and an entry here.
  static const RecordTable<R> t{
      "Beat",
      {field<&R::pause>("pause"),
       field<&R::glitch>("glitch"),
       field<&R::progress>("progress"),
       field<&R::sys>("sys"),
       field<&R::ok>("ok"),
       field<&R::err>("err"),
       field<&R::hl>("hl"),
       field<&R::big>("big"),
       field<&R::huge>("huge"),
       field<&R::ruri>("ruri"),
       field<&R::sentinel>("sentinel"),
       field<&R::dm>("dm"),
       field<&R::feed>("feed"),
       field<&R::objective>("objective"),
       field<&R::haptic>("haptic"),
       field<&R::if_marks>("ifMarks"),
       field<&R::set_marks>("setMarks"),
       field<&R::checkpoint>("checkpoint"),
       field<&R::if_knows>("ifKnows"),
       field<&R::if_lacks>("ifLacks"),
       field<&R::ask>("ask"),
       field<&R::sentinel_awake>("sentinelAwake"),
       field<&R::hint_bonus>("hintBonus"),
       field<&R::reveal>("reveal"),
       field<&R::learn>("learn"),
       field<&R::hunt_shift>("huntShift"),
       field<&R::blackout>("blackout"),
       field<&R::attention>("attention"),
       field<&R::open_thread>("openThread"),
       field<&R::close_thread>("closeThread"),
       field<&R::lose>("lose"),
       field<&R::grant>("grant"),
       field<&R::presence>("presence"),
       field<&R::scene>("scene"),
       field<&R::prompt>("prompt"),
       field<&R::file>("file"),
       field<&R::thought>("thought"),
       field<&R::read_level>("readLevel"),
       field<&R::event>("event"),
       field<&R::inconsistency>("inconsistency"),
       field<&R::learn_words>("learnWords"),
       field<&R::mail>("mail"),
       field<&R::if_at_least>("ifAtLeast"),
       field<&R::if_below>("ifBelow"),
       field<&R::win>("win"),
       field<&R::signal>("signal"),
       field<&R::if_proc>("ifProc"),
       field<&R::if_readable>("ifReadable"),
       field<&R::if_not_readable>("ifNotReadable"),
       field<&R::close_net>("closeNet"),
       field<&R::shift_jobs>("shiftJobs"),
       field<&R::tally_routes>("tallyRoutes"),
       field<&R::advance>("advance"),
       field<&R::return_to>("returnTo"),
       field<&R::if_unset>("ifUnset"),
       field<&R::if_alias>("ifAlias")}};
  // Later calls give back the same table, so callers share one object and must not expect a fresh
  // copy.
  return t;
}

}  // namespace hv::story
