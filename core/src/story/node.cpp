/*
 * Describes a host of the story and the records around it as tables of member and key pairs:
 * defences, passwords, challenges, processes, jobs, cancellations, cameras and tube sends. The
 * host's own table comes last and has entries named after these. Each table is created when its
 * function is first called, so the functions can be called in any order, even while other static
 * objects are still being initialised.
 */
#include "story/node.hpp"

namespace hv::story {

template <>
const RecordTable<Defense>& RecordSchema<Defense>::table() {
  using R = Defense;
  // requires is a keyword since C++20, hence the trailing underscore on the member; the key has
  // none. The other renamings are only of case: any_of becomes anyOf, login_text becomes
  // loginText.
  static const RecordTable<R> t{"Defense",
                                {field<&R::label>("label"), field<&R::requires_>("requires"),
                                 field<&R::hint>("hint"), field<&R::any_of>("anyOf"), field<&R::login>("login"),
                                 field<&R::login_text>("loginText")}};
  return t;
}

template <>
const RecordTable<PasswordData>& RecordSchema<PasswordData>::table() {
  using R = PasswordData;
  static const RecordTable<R> t{"PasswordData",
                                {field<&R::answers>("answers"), field<&R::from>("from"), field<&R::until>("until"),
                                 field<&R::grants>("grants"), field<&R::ok>("ok"), field<&R::wrong>("wrong")}};
  return t;
}

template <>
const RecordTable<ChallengeStep>& RecordSchema<ChallengeStep>::table() {
  using R = ChallengeStep;
  // A step lists ok but no wrong. The wrong key belongs to ChallengeData, so one entry covers the
  // whole challenge and cannot differ from step to step.
  static const RecordTable<R> t{"ChallengeStep", {field<&R::ask>("ask"), field<&R::answers>("answers"),
                                                  field<&R::from>("from"), field<&R::ok>("ok")}};
  return t;
}

template <>
const RecordTable<ChallengeData>& RecordSchema<ChallengeData>::table() {
  using R = ChallengeData;
  // Adding a key takes two edits, the member in the record and an entry here; a member without an
  // entry compiles but stays unknown to the table.
  static const RecordTable<R> t{"ChallengeData",
                                {field<&R::requires_>("requires"), field<&R::start>("start"),
                                 field<&R::steps>("steps"), field<&R::wrong>("wrong"), field<&R::recall>("recall"),
                                 field<&R::attention>("attention"), field<&R::done>("done")}};
  return t;
}

template <>
const RecordTable<ProcData>& RecordSchema<ProcData>::table() {
  using R = ProcData;
  // The first argument is a plain string that the compiler does not compare with R, so it has to
  // be changed by hand if the record is renamed.
  static const RecordTable<R> t{"ProcData",
                                {field<&R::name>("name"), field<&R::pid>("pid"), field<&R::user>("user"),
                                 field<&R::state>("state"), field<&R::refuse>("refuse"), field<&R::on>("on")}};
  return t;
}

template <>
const RecordTable<JobData>& RecordSchema<JobData>::table() {
  using R = JobData;
  // if_stopped is the one entry here whose key, ifStopped, differs from the member name. The comma
  // after the last entry is allowed in a braced list and lets a new entry be added as a single
  // line.
  static const RecordTable<R> t{"JobData",
                                {
                                    field<&R::id>("id"),
                                    field<&R::kind>("kind"),
                                    field<&R::at>("at"),
                                    field<&R::spec>("spec"),
                                    field<&R::command>("command"),
                                    field<&R::user>("user"),
                                    field<&R::beats>("beats"),
                                    field<&R::spawn>("spawn"),
                                    field<&R::after>("after"),
                                    field<&R::done>("done"),
                                    field<&R::if_stopped>("ifStopped"),
                                    field<&R::locked>("locked"),
                                    field<&R::quiet>("quiet"),
                                }};
  return t;
}

template <>
const RecordTable<CancelData>& RecordSchema<CancelData>::table() {
  using R = CancelData;
  // The key is ids, in the plural, where JobData, CameraData and TubeSend use id.
  static const RecordTable<R> t{"CancelData",
                                {field<&R::ids>("ids"), field<&R::thread>("thread"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<CameraView>& RecordSchema<CameraView>::table() {
  using R = CameraView;
  // Conditions sit on the single view: ifMarks and ifAtLeast are keys here and CameraData has
  // neither, so a condition meant for a whole camera has to be repeated on each of its views.
  static const RecordTable<R> t{"CameraView", {field<&R::at>("at"), field<&R::text>("text"),
                                               field<&R::if_marks>("ifMarks"), field<&R::if_at_least>("ifAtLeast")}};
  return t;
}

template <>
const RecordTable<CameraData>& RecordSchema<CameraData>::table() {
  using R = CameraData;
  // beats belongs to the camera and not to a view, the reverse of the condition keys.
  static const RecordTable<R> t{"CameraData",
                                {field<&R::id>("id"), field<&R::views>("views"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<TubeSend>& RecordSchema<TubeSend>::table() {
  using R = TubeSend;
  // ifKnows and ifLacks are separate keys, not one key with a negated form, so the table has room
  // for both on the same send, next to ifMarks. How they combine is decided where they are tested,
  // not here.
  static const RecordTable<R> t{"TubeSend",
                                {field<&R::id>("id"), field<&R::to>("to"), field<&R::if_knows>("ifKnows"),
                                 field<&R::if_lacks>("ifLacks"), field<&R::if_marks>("ifMarks"),
                                 field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<NodeData>& RecordSchema<NodeData>::table() {
  using R = NodeData;
  // There is no id entry, unlike in JobData or CameraData, so a host's id cannot be read from its
  // record through this table; ip and name can. on_crontab and on_crontab_remove are two members
  // with two keys, so changing one leaves the other alone.
  static const RecordTable<R> t{"NodeData",
                                {
                                    field<&R::password>("password"),
                                    field<&R::ip>("ip"),
                                    field<&R::name>("name"),
                                    field<&R::x>("x"),
                                    field<&R::y>("y"),
                                    field<&R::links>("links"),
                                    field<&R::owned>("owned"),
                                    field<&R::monitored>("monitored"),
                                    field<&R::chat>("chat"),
                                    field<&R::gateway>("gateway"),
                                    field<&R::defense>("defense"),
                                    field<&R::files>("files"),
                                    field<&R::on_spread>("onSpread"),
                                    field<&R::unlisted>("unlisted"),
                                    field<&R::known>("known"),
                                    field<&R::closed>("closed"),
                                    field<&R::challenge>("challenge"),
                                    field<&R::cancels>("cancels"),
                                    field<&R::nets>("nets"),
                                    field<&R::procs>("procs"),
                                    field<&R::jobs>("jobs"),
                                    field<&R::on_crontab_remove>("onCrontabRemove"),
                                    field<&R::on_ps>("onPs"),
                                    field<&R::on_crontab>("onCrontab"),
                                    field<&R::on_atq>("onAtq"),
                                    field<&R::cameras>("cameras"),
                                    field<&R::printer>("printer"),
                                    field<&R::stations>("stations"),
                                    field<&R::tube>("tube"),
                                }};
  // The reference stays valid until static objects are destroyed at exit, so it may be kept, but
  // not used from a destructor that runs after that.
  return t;
}

}  // namespace hv::story
