/*
 * Builds a host out of plain value records: NodeData at the bottom owns all the others by value,
 * directly or through a list, which is why each nested type stands above the one that holds it.
 * Optional members keep an absent field apart from one given as false or empty, and the defaulted
 * equality tells these states apart too. The RecordSchema declarations at the end give each record
 * its own table, defined out of line.
 */
#pragma once

// A host of the simulated network and the records it holds besides its
// files: how the player gets in (defence, password, sign handshake), its
// processes, scheduled jobs and queued print jobs, and the ward devices of
// the night shift (cameras and the pneumatic tube).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/file.hpp"
#include "story/schema.hpp"

namespace hv::story {

// The trailing underscore in requires_ is needed because `requires` is a C++20 keyword. The
// version comparison lets label, hint and login_text differ by language, while requires_ and
// any_of must agree.
struct Defense {
  std::string label;
  std::optional<std::string> requires_;
  std::optional<std::string> hint;
  std::optional<std::vector<std::string>> any_of;
  std::optional<bool> login;
  std::optional<std::string> login_text;
  bool operator==(const Defense&) const = default;
};

// The answers may be worded differently in each language version, but their number may not: three
// against two is reported as a difference in list length. Either bound, from or until, can be
// given without the other.
struct PasswordData {
  std::vector<std::string> answers;
  std::optional<std::int64_t> from;
  std::optional<std::int64_t> until;
  std::vector<std::string> grants;
  std::vector<Beat> ok;
  std::vector<Beat> wrong;
  bool operator==(const PasswordData&) const = default;
};

// Steps carry no id, so the version comparison pairs them by position, and all four texts may
// differ. Keep the order the same in both versions by hand, since a swap alone is not reported.
struct ChallengeStep {
  std::string ask;
  std::vector<std::string> answers;
  std::string from;
  std::string ok;
  bool operator==(const ChallengeStep&) const = default;
};

struct ChallengeData {
  std::string requires_;
  std::vector<Beat> start;
  std::vector<ChallengeStep> steps;
  std::string wrong;
  std::string recall;
  std::optional<std::int64_t> attention;
  std::vector<Beat> done;
  bool operator==(const ChallengeData&) const = default;
};

// For `on`, three cases stay distinct: no map at all, a map without the signal, and a signal
// mapped to an empty list of steps.
struct ProcData {
  std::string name;
  std::optional<std::int64_t> pid;
  std::optional<std::string> user;
  std::optional<std::string> state;
  std::optional<std::string> refuse;
  // Signal name to the steps run after that signal.
  std::optional<std::map<std::string, std::vector<Beat>>> on;
  bool operator==(const ProcData&) const = default;
};

// The optional spawn holds a whole ProcData by value, so that type must be complete before this
// one.
struct JobData {
  std::string id;
  std::optional<std::string> kind;
  // The initializer matters: without it a default-initialized record would hold an indeterminate
  // number, and comparing it would be undefined.
  std::int64_t at = 0;
  std::optional<std::string> spec;
  std::string command;
  std::optional<std::string> user;
  std::optional<std::vector<Beat>> beats;
  std::optional<ProcData> spawn;
  std::optional<std::int64_t> after;
  std::optional<std::vector<Beat>> done;
  std::optional<std::vector<Beat>> if_stopped;
  std::optional<bool> locked;
  std::optional<bool> quiet;
  bool operator==(const JobData&) const = default;
};

// The ids may follow the language, but thread must be equal in both versions.
struct CancelData {
  std::vector<std::string> ids;
  std::string thread;
  std::vector<Beat> beats;
  bool operator==(const CancelData&) const = default;
};

// Only the text may differ between versions: with `at` 60 in one and 90 in the other,
// nodes[0].cameras[1].views[2].at is reported, while a translated text beside it is not.
struct CameraView {
  std::int64_t at = 0;
  std::string text;
  std::optional<Marks> if_marks;
  std::optional<Counters> if_at_least;
  bool operator==(const CameraView&) const = default;
};

struct CameraData {
  std::string id;
  std::vector<CameraView> views;
  std::optional<std::vector<Beat>> beats;
  bool operator==(const CameraData&) const = default;
};

struct TubeSend {
  std::string id;
  std::string to;
  std::optional<std::vector<std::string>> if_knows;
  std::optional<std::vector<std::string>> if_lacks;
  std::optional<Marks> if_marks;
  std::vector<Beat> beats;
  bool operator==(const TubeSend&) const = default;
};

// Each optional flag has three states, so an unset `owned` is not equal to one set to false. The
// coordinates are compared exactly, without tolerance.
struct NodeData {
  std::optional<PasswordData> password;
  std::string ip;
  std::string name;
  double x = 0.0;
  double y = 0.0;
  std::vector<std::string> links;
  std::optional<bool> owned;
  std::optional<bool> monitored;
  std::optional<bool> chat;
  std::optional<bool> gateway;
  std::optional<Defense> defense;
  std::vector<FileData> files;
  std::optional<std::vector<Beat>> on_spread;
  std::optional<bool> unlisted;
  std::optional<bool> known;
  std::optional<bool> closed;
  std::optional<ChallengeData> challenge;
  std::optional<std::vector<CancelData>> cancels;
  std::optional<std::vector<std::string>> nets;
  std::optional<std::vector<ProcData>> procs;
  std::optional<std::vector<JobData>> jobs;
  std::optional<std::vector<Beat>> on_crontab_remove;
  std::optional<std::vector<Beat>> on_ps;
  std::optional<std::vector<Beat>> on_crontab;
  std::optional<std::vector<Beat>> on_atq;
  std::optional<std::vector<CameraData>> cameras;
  std::optional<std::int64_t> printer;
  std::optional<std::vector<std::string>> stations;
  std::optional<std::vector<TubeSend>> tube;
  bool operator==(const NodeData&) const = default;
};

// These specializations must be declared before any use that would instantiate the generic member,
// so keep them in the header. A new record type needs its declaration here and a matching
// definition.
template <>
const RecordTable<Defense>& RecordSchema<Defense>::table();
template <>
const RecordTable<PasswordData>& RecordSchema<PasswordData>::table();
template <>
const RecordTable<ChallengeStep>& RecordSchema<ChallengeStep>::table();
template <>
const RecordTable<ChallengeData>& RecordSchema<ChallengeData>::table();
template <>
const RecordTable<ProcData>& RecordSchema<ProcData>::table();
template <>
const RecordTable<JobData>& RecordSchema<JobData>::table();
template <>
const RecordTable<CancelData>& RecordSchema<CancelData>::table();
template <>
const RecordTable<CameraView>& RecordSchema<CameraView>::table();
template <>
const RecordTable<CameraData>& RecordSchema<CameraData>::table();
template <>
const RecordTable<TubeSend>& RecordSchema<TubeSend>::table();
template <>
const RecordTable<NodeData>& RecordSchema<NodeData>::table();

}  // namespace hv::story
