/*
 * Pairs each C++ identifier with its key string in a single macro list, which is then expanded for
 * different purposes. HV_TEXT_KEYS takes the name of another macro and applies it to each pair:
 * below it declares the constants, and static_text_keys applies it again to return them in list
 * order. Keys whose tail comes from a table start from the prefix constants and are joined into
 * new strings. A key carries no wording itself; the functions in text_emit look it up in a
 * TextTable and fill in its placeholders.
 */
#pragma once

// Every text key the engine emits by name. Code uses the constants below, never
// a key written inline, so the list stays complete; keys built from a name at
// run time (a group, a presence cue, a scene, a help word) are listed by
// dynamic_text_keys from the same tables that build them.

#include <string>
#include <string_view>
#include <vector>

namespace hv::engine::key {

// X is the macro to apply, and a row gives it an identifier and a string. The identifier must be
// unique within the namespace, since a repeated one fails to compile as a redefinition; two
// identifiers with the same string would compile unnoticed. The whole list is one logical line, so
// each row but the last ends in a backslash with nothing after it. Notes between rows must use the
// block form, because a line comment would swallow all the rows joined after it. The identifier
// follows the string, with dots and inner capitals turned into underscores: "unknown.didYouMean"
// becomes unknown_did_you_mean.
#define HV_TEXT_KEYS(X)                                                      \
  X(unknown, "unknown")                                                      \
  X(unknown_did_you_mean, "unknown.didYouMean")                              \
  X(restart_cancel, "restart.cancel")                                        \
  X(restart_confirm, "restart.confirm")                                      \
  X(next_none, "next.none")                                                  \
  X(next_not_now, "next.notNow")                                             \
  X(retry_none, "retry.none")                                                \
  X(retry_not_now, "retry.notNow")                                           \
  X(retry_slack, "retry.slack")                                              \
  X(ending_not_now, "ending.notNow")                                         \
  X(credits_not_yet, "credits.notYet")                                       \
  X(presence_not_yet, "presence.notYet")                                     \
  X(checkpoint_saved, "checkpoint.saved")                                    \
  X(prologue_skipped, "prologue.skipped")                                    \
  X(prologue_help, "prologue.help")                                          \
  X(reply_prompt, "reply.prompt")                                            \
  X(reply_typed, "reply.typed")                                              \
  X(reply_none, "reply.none")                                                \
  X(wait_never, "wait.never")                                                \
  X(bug_rm_denied, "bug.rm.denied")                                          \
  X(bug_rm_readonly, "bug.rm.readonly")                                      \
  X(bug_rm_ruri, "bug.rm.ruri")                                              \
  X(bug_sudo_prompt, "bug.sudo.prompt")                                      \
  X(bug_sudo_denied, "bug.sudo.denied")                                      \
  X(bug_sudo_sentinel, "bug.sudo.sentinel")                                  \
  X(bug_sudo_ruri, "bug.sudo.ruri")                                          \
  X(not_owned, "notOwned")                                                   \
  X(not_owned_spread, "notOwned.spread")                                     \
  X(not_owned_sign, "notOwned.sign")                                         \
  X(ls_empty, "ls.empty")                                                    \
  X(ls_legend, "ls.legend")                                                  \
  X(ls_bait, "ls.bait")                                                      \
  X(bug_ls_option, "bug.ls.option")                                          \
  X(bug_ls_crash1, "bug.ls.crash1")                                          \
  X(bug_ls_crash2, "bug.ls.crash2")                                          \
  X(bug_ls_restart, "bug.ls.restart")                                        \
  X(bug_ls_ruri1, "bug.ls.ruri1")                                            \
  X(bug_ls_ruri2, "bug.ls.ruri2")                                            \
  X(read_usage, "read.usage")                                                \
  X(read_not_found, "read.notFound")                                         \
  X(read_cannot, "read.cannot")                                              \
  X(read_unreadable, "read.unreadable")                                      \
  X(read_remember, "read.remember")                                          \
  X(fragment_piece, "fragment.piece")                                        \
  X(fragment_complete, "fragment.complete")                                  \
  X(space_no_room, "space.noRoom")                                           \
  X(space_forget_hint, "space.forgetHint")                                   \
  X(file_meta, "file.meta")                                                  \
  X(file_lines, "file.lines")                                                \
  X(mail_new, "mail.new")                                                    \
  X(net_closed, "net.closed")                                                \
  X(net_caught, "net.caught")                                                \
  X(thread_open, "thread.open")                                              \
  X(thread_closed, "thread.closed")                                          \
  X(prefix_dm, "prefix.dm")                                                  \
  X(clock, "clock")                                                          \
  X(remaining, "remaining")                                                  \
  X(remaining_named, "remaining.named")                                      \
  X(remaining_past, "remaining.past")                                        \
  X(remaining_after, "remaining.after")                                      \
  X(end_report, "end.report")                                                \
  X(end_stats, "end.stats")                                                  \
  X(end_memories, "end.memories")                                            \
  X(end_fragments, "end.fragments")                                          \
  X(end_sentinel_purged, "end.sentinel.purged")                              \
  X(end_sentinel_along, "end.sentinel.along")                                \
  X(end_sentinel_seen, "end.sentinel.seen")                                  \
  X(end_sentinel_never, "end.sentinel.never")                                \
  X(end_hints, "end.hints")                                                  \
  X(end_hints_free, "end.hintsFree")                                         \
  X(end_again_checkpoint, "end.again.checkpoint")                            \
  X(end_next, "end.next")                                                    \
  X(end_again_won, "end.again.won")                                          \
  X(end_again_lost, "end.again.lost")                                        \
  X(end_web_stats, "end.web.stats")                                          \
  X(end_web_purged, "end.web.purged")                                        \
  X(end_web_no_purge, "end.web.noPurge")                                     \
  X(end_retry, "end.retry")                                                  \
  X(end_credits_ending, "end.credits.ending")                                \
  X(end_credits, "end.credits")                                              \
  X(end_restart_next, "end.restart.next")                                    \
  X(end_restart, "end.restart")                                              \
  X(help_title, "help.title")                                                \
  X(help_more, "help.more")                                                  \
  X(help_nothing, "help.nothing")                                            \
  X(help_example, "help.example")                                            \
  X(help_cost, "help.cost")                                                  \
  X(help_free, "help.free")                                                  \
  X(help_also, "help.also")                                                  \
  X(scan_here, "scan.here")                                                  \
  X(scan_owned, "scan.owned")                                                \
  X(scan_no_defense, "scan.noDefense")                                       \
  X(scan_defense, "scan.defense")                                            \
  X(scan_first_ruri, "scan.first.ruri")                                      \
  X(scan_first_hint, "scan.first.hint")                                      \
  X(link_unknown, "link.unknown")                                            \
  X(link_already, "link.already")                                            \
  X(link_off, "link.off")                                                    \
  X(hunt_is_closed, "hunt.isClosed")                                         \
  X(link_ok, "link.ok")                                                      \
  X(link_login, "link.login")                                                \
  X(link_sign_only, "link.signOnly")                                         \
  X(link_no_fragment, "link.noFragment")                                     \
  X(link_monitored, "link.monitored")                                        \
  X(back_already, "back.already")                                            \
  X(back_ok, "back.ok")                                                      \
  X(spread_owned, "spread.owned")                                            \
  X(spread_blocked, "spread.blocked")                                        \
  X(spread_bad_name, "spread.badName")                                       \
  X(spread_named, "spread.named")                                            \
  X(spread_sign_only, "spread.signOnly")                                     \
  X(spread_done, "spread.done")                                              \
  X(progress_copy, "progress.copy")                                          \
  X(hide_nobody, "hide.nobody")                                              \
  X(hide_already, "hide.already")                                            \
  X(hide_ok, "hide.ok")                                                      \
  X(inspect_owned, "inspect.owned")                                          \
  X(inspect_none, "inspect.none")                                            \
  X(inspect_defense, "inspect.defense")                                      \
  X(inspect_access, "inspect.access")                                        \
  X(inspect_no_access, "inspect.noAccess")                                   \
  X(inspect_monitored, "inspect.monitored")                                  \
  X(inspect_spread_hint, "inspect.spreadHint")                               \
  X(inspect_sign_hint, "inspect.signHint")                                   \
  X(imp_ok, "imp.ok")                                                        \
  X(imp_self, "imp.self")                                                    \
  X(imp_self_ruri, "imp.selfRuri")                                           \
  X(imp_no_style, "imp.noStyle")                                             \
  X(imp_unknown, "imp.unknown")                                              \
  X(imp_unknown_none, "imp.unknown.none")                                    \
  X(ask_no_chat, "ask.noChat")                                               \
  X(ask_no_target, "ask.noTarget")                                           \
  X(ask_anon, "ask.anon")                                                    \
  X(ask_as, "ask.as")                                                        \
  X(ask_write, "ask.write")                                                  \
  X(ask_no_request, "ask.noRequest")                                         \
  X(ask_ok, "ask.ok")                                                        \
  X(progress_wait, "progress.wait")                                          \
  X(mem_chat, "mem.chat")                                                    \
  X(space_bar, "space.bar")                                                  \
  X(mem_carriable, "mem.carriable")                                          \
  X(mem_none, "mem.none")                                                    \
  X(mem_header, "mem.header")                                                \
  X(mem_risk, "mem.risk")                                                    \
  X(sign_prompt, "sign.prompt")                                              \
  X(sign_nothing, "sign.nothing")                                            \
  X(sign_recall_line, "sign.recallLine")                                     \
  X(neighbors, "neighbors")                                                  \
  X(login_usage, "login.usage")                                              \
  X(login_none, "login.none")                                                \
  X(login_already, "login.already")                                          \
  X(login_off, "login.off")                                                  \
  X(login_ok, "login.ok")                                                    \
  X(talk_nobody, "talk.nobody")                                              \
  X(talk_menu, "talk.menu")                                                  \
  X(talk_range, "talk.range")                                                \
  X(talk_tip, "talk.tip")                                                    \
  X(plantao_name_friday, "plantao.name.friday")                              \
  X(sign_dropped, "sign.dropped")                                            \
  X(night_day_0, "night.day.0")                                              \
  X(night_day_1, "night.day.1")                                               \
  /* archive, sweep, hunt, threads, puzzles */                                \
  X(none, "none")                                                             \
  X(space_now, "space.now")                                                   \
  X(progress_carry, "progress.carry")                                         \
  X(carry_unknown, "carry.unknown")                                           \
  X(carry_already, "carry.already")                                           \
  X(carry_missing, "carry.missing")                                           \
  X(carry_full, "carry.full")                                                 \
  X(carry_ok, "carry.ok")                                                     \
  X(forget_never, "forget.never")                                             \
  X(forget_usage, "forget.usage")                                             \
  X(forget_echo, "forget.echo")                                               \
  X(forget_memory, "forget.memory")                                           \
  X(forget_kept, "forget.kept")                                               \
  X(forget_unknown, "forget.unknown")                                         \
  X(show_unknown, "show.unknown")                                             \
  X(show_nobody, "show.nobody")                                               \
  X(sweep_not_here, "sweep.notHere")                                          \
  X(sweep_capacity, "sweep.capacity")                                         \
  X(hunt_next, "hunt.next")                                                   \
  X(trace_now, "trace.now")                                                   \
  X(trace_unknown, "trace.unknown")                                           \
  X(trace_closed, "trace.closed")                                             \
  X(trace_lethe, "trace.lethe")                                               \
  X(trace_faded, "trace.faded")                                               \
  X(trace_nobody, "trace.nobody")                                             \
  X(fade_feed, "fade.feed")                                                   \
  X(fade_map, "fade.map")                                                     \
  X(fade_status, "fade.status")                                               \
  X(send_not_here, "send.notHere")                                            \
  X(send_usage, "send.usage")                                                 \
  X(progress_send, "progress.send")                                           \
  X(send_ok, "send.ok")                                                       \
  X(send_ok_one, "send.ok.one")                                               \
  X(send_brought, "send.brought")                                             \
  X(send_brought_one, "send.brought.one")                                     \
  X(inspect_bait, "inspect.bait")                                             \
  X(inspect_file, "inspect.file")                                             \
  X(threads_none, "threads.none")                                             \
  X(threads_header, "threads.header")                                         \
  X(threads_row_open, "threads.row.open")                                     \
  X(threads_row_closed, "threads.row.closed")                                 \
  X(threads_row_lost, "threads.row.lost")                                     \
  X(cancel_nothing, "cancel.nothing")                                         \
  X(cancel_done, "cancel.done")                                               \
  X(cancel_late, "cancel.late")                                               \
  X(cancel_unknown, "cancel.unknown")                                         \
  X(puzzles_none, "puzzles.none")                                             \
  X(puzzles_header, "puzzles.header")                                         \
  X(puzzles_name, "puzzles.name")                                             \
  X(puzzles_row_open, "puzzles.row.open")                                     \
  X(puzzles_row_solved, "puzzles.row.solved")                                 \
  X(puzzles_row_failed, "puzzles.row.failed")                                 \
  X(puzzle_none, "puzzle.none")                                               \
  X(puzzle_solved, "puzzle.solved")                                           \
  X(puzzle_failed, "puzzle.failed")                                           \
  X(puzzle_guess_how, "puzzle.guess.how")                                     \
  X(puzzle_guess_row, "puzzle.guess.row")                                     \
  X(puzzle_guess_left, "puzzle.guess.left")                                   \
  X(puzzle_guess_length, "puzzle.guess.length")                               \
  X(puzzle_guess_again, "puzzle.guess.again")                                 \
  X(puzzle_guess_right, "puzzle.guess.right")                                 \
  X(puzzle_guess_out, "puzzle.guess.out")                                     \
  X(puzzle_grid_cell, "puzzle.grid.cell")                                     \
  X(puzzle_grid_solved, "puzzle.grid.solved")                                 \
  X(puzzle_grid_on, "puzzle.grid.on")                                         \
  X(puzzle_share_none, "puzzle.share.none")                                   \
  /* world steps, hints, ending flow and skills */                            \
  X(wait_ok, "wait.ok")                                                       \
  X(wait_forced, "wait.forced")                                               \
  X(sweep_gone, "sweep.gone")                                                 \
  X(purge_lost, "purge.lost")                                                 \
  X(purge_memories, "purge.memories")                                         \
  X(purge_hole, "purge.hole")                                                 \
  X(purge_back, "purge.back")                                                 \
  X(hunt_now, "hunt.now")                                                     \
  X(hunt_kept, "hunt.kept")                                                   \
  X(hunt_closed, "hunt.closed")                                               \
  X(thread_lost, "thread.lost")                                               \
  X(fade_line, "fade.line")                                                   \
  X(stage_up, "stage.up")                                                     \
  X(stage_down, "stage.down")                                                 \
  X(mask_reveal, "mask.reveal")                                               \
  X(skill_up, "skill.up")                                                     \
  X(skill_title, "skill.title")                                               \
  X(skill_locked, "skill.locked")                                             \
  X(skill_locked_detail, "skill.lockedDetail")                                \
  X(hint_none, "hint.none")                                                   \
  X(hint_again, "hint.again")                                                 \
  X(hint_try, "hint.try")                                                     \
  X(hint_out, "hint.out")                                                     \
  X(hint_used, "hint.used")                                                   \
  X(hint_used_free, "hint.usedFree")                                          \
  X(hint_nudge, "hint.nudge")                                                 \
  X(hint_nudge_left, "hint.nudgeLeft")                                        \
  X(hint_nudge_free, "hint.nudgeFree")

// For the row of read_usage this yields an inline constexpr string_view of that name, set to
// "read.usage". The semicolon belongs to the macro because the rows have no separator of their
// own. inline lets many source files include the header and share one constant, and constexpr
// means the value is ready before any start-up code runs. The views point at string literals,
// which last as long as the program, so static_text_keys can return them without copying the
// characters.
#define HV_DECLARE_KEY(name, text) inline constexpr std::string_view name = text;
// Expanding inside the namespace keeps short names such as clock, none and remaining apart from
// others, the C library's clock among them. The helper macro must be defined before this point and
// is dropped right after it, while HV_TEXT_KEYS stays defined because text_keys.cpp expands it
// again. Using the constants also guards spelling: a mistyped identifier stops the build, whereas
// a mistyped string would show up no sooner than at look-up. Deleting a row likewise breaks the
// build wherever its constant is still used.
HV_TEXT_KEYS(HV_DECLARE_KEY)
#undef HV_DECLARE_KEY

// Prefixes of keys built at run time.
inline constexpr std::string_view presence_prefix = "presence.";
// The final dot is part of the prefix, so a name is appended without one: "scene." and a name "x"
// give "scene.x". Dropping the dot here would change every key built from it. dynamic_text_keys
// joins this prefix with each entry of scene_names, so a new scene name needs a text under it. The
// joined key is a new string, and since the emit functions take views, that string must live until
// the call returns; a temporary written in the call itself does.
inline constexpr std::string_view scene_prefix = "scene.";
// Joined with a group's name from help_groups to form the key of its label. The label can also
// vary by protagonist: dynamic_text_keys lists "help.group.desktop.sentinel", which emit_text
// prefers over "help.group.desktop" when the protagonist's id is "sentinel" and the table holds
// it. Renaming a group therefore changes its key, and the texts stored under the old name no
// longer match.
inline constexpr std::string_view help_group_prefix = "help.group.";
// Joined with a command word to form the key of its usage text, so a word "scan" would give
// "help.use.scan". dynamic_text_keys adds such a key for each word in the help groups except those
// that is_network_command accepts. No row of the list above starts with this prefix, so a built
// key cannot coincide with a constant.
inline constexpr std::string_view help_use_prefix = "help.use.";
// Goes with help_use_prefix: dynamic_text_keys adds both for the same word, so a new word in a
// help group calls for two texts, unless it is a network command. The word is appended as it
// stands, with no folding or change of case, so the table's key must spell it exactly as the help
// group does.
inline constexpr std::string_view help_doc_prefix = "help.doc.";
// Despite the likeness, this is separate from the constant help_example, whose string is
// "help.example". The dot after "ex" keeps them apart: no key built from this prefix can equal
// "help.example", whatever name is appended. Shortening the prefix to "help.ex" would remove that
// separation, since the name "ample" would then produce the constant's key.
inline constexpr std::string_view help_example_prefix = "help.ex.";
// Shares its first part with the many constants that start with "end.", but no row of the list
// continues with "path.". A key built here therefore cannot land on a fixed one such as
// "end.report", and a later row starting with "end.path." would give up that separation.
inline constexpr std::string_view end_path_prefix = "end.path.";
// This prefix overlaps with fixed keys. The list holds "fade.feed", "fade.map", "fade.status" and
// "fade.line", so appending feed, map, status or line gives the very string of that constant and
// finds the same text. Keys are compared by content, and the table cannot tell which way one was
// made. A new row starting with "fade." should be checked against the names appended to this
// prefix, and a new name against the rows.
inline constexpr std::string_view fade_prefix = "fade.";
// dynamic_text_keys appends an id from skill_ids and then ".name" or ".desc", so an id "x" needs
// both "skill.x.name" and "skill.x.desc". The fixed keys "skill.up", "skill.title", "skill.locked"
// and "skill.lockedDetail" have a single part after the prefix. The extra part keeps the built
// keys distinct from them, even for an id spelled "up" or "title".
inline constexpr std::string_view skill_prefix = "skill.";

}  // namespace hv::engine::key

namespace hv::engine {

// Every key above.
std::vector<std::string_view> static_text_keys();

// The keys built at run time that the tables must hold: the presence and
// scene texts, the help group labels, the usage and explanation of every
// command the help can explain in a chapter of the campaign, and the
// protagonist and singular variants the engine asks for.
std::vector<std::string> dynamic_text_keys();

}  // namespace hv::engine
