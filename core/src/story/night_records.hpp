/*
 * Plain value records with no behaviour beyond comparison, each paired with a schema table
 * declared at the end. An optional member keeps a value that was left out apart from false, zero
 * or an empty list, so code that uses one has to test for a value first. Links such as node, via
 * and over are strings, not pointers, so a copied record needs no fixing up.
 */
#pragma once

// The night-shift world beyond its hosts: who the player plays and how much
// they can read, the chapter's manual pages, the networks with their time
// server, message router and second watcher, and the paperwork (shift
// reports, print rules, output needles).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct ProtagonistData {
  std::string id;
  std::string user;
  // Three states: absent, false and true. A bare test of the optional tells only whether a value
  // is there, so a stored false passes it.
  std::optional<bool> root;
  std::optional<std::string> thought;
  bool operator==(const ProtagonistData&) const = default;
};

struct ReadingData {
  // The initialiser gives a default-made record a definite 0; without it the integer could be left
  // indeterminate.
  std::int64_t start = 0;
  std::optional<std::string> refuse;
  bool operator==(const ReadingData&) const = default;
};

struct ManPage {
  std::string name;
  std::string text;
  std::optional<std::vector<Beat>> beats;
  bool operator==(const ManPage&) const = default;
};

struct NetworkData {
  std::string id;
  std::string name;
  std::string cidr;
  std::optional<bool> telnet;
  // The defaulted comparison is exact for this and for y: 0.1 + 0.2 does not match 0.3.
  std::optional<double> x;
  std::optional<double> y;
  bool operator==(const NetworkData&) const = default;
};

struct TimeServerData {
  std::string node;
  std::optional<std::int64_t> max_delay;
  bool operator==(const TimeServerData&) const = default;
};

// Has to come before RouteData, which holds a list of these by value.
struct RouteHop {
  std::string via;
  std::string over;
  bool operator==(const RouteHop&) const = default;
};

struct RouteData {
  std::string id;
  std::string label;
  std::string via;
  std::string over;
  // An absent list and an empty one compare unequal, although neither offers another hop.
  std::optional<std::vector<RouteHop>> alts;
  bool operator==(const RouteData&) const = default;
};

struct RouterData {
  std::string node;
  std::vector<RouteData> routes;
  std::optional<std::vector<Beat>> on_list;
  bool operator==(const RouterData&) const = default;
};

struct WatcherData {
  std::string node;
  std::string proc;
  std::optional<std::int64_t> wakes;
  std::optional<std::int64_t> from;
  std::optional<std::int64_t> every;
  bool operator==(const WatcherData&) const = default;
};

struct ReportData {
  std::string id;
  std::int64_t at = 0;
  std::optional<std::vector<Beat>> beats;
  std::optional<bool> free;
  std::optional<std::int64_t> number;
  bool operator==(const ReportData&) const = default;
};

struct PrintRule {
  std::string id;
  std::vector<std::string> contains;
  std::optional<std::vector<std::string>> if_knows;
  std::vector<Beat> beats;
  bool operator==(const PrintRule&) const = default;
};

struct NeedleData {
  std::string id;
  // This, lines and max_lines may each be absent, and the type itself does not demand that one of
  // them is given.
  std::optional<std::vector<std::string>> contains;
  std::optional<std::vector<std::string>> lines;
  std::optional<std::int64_t> max_lines;
  std::vector<Beat> beats;
  bool operator==(const NeedleData&) const = default;
};

// Each specialisation must be declared before its first use; otherwise a file that includes this
// header could instantiate the general template instead.
template <>
const RecordTable<ProtagonistData>& RecordSchema<ProtagonistData>::table();
template <>
const RecordTable<ReadingData>& RecordSchema<ReadingData>::table();
template <>
const RecordTable<ManPage>& RecordSchema<ManPage>::table();
template <>
const RecordTable<NetworkData>& RecordSchema<NetworkData>::table();
template <>
const RecordTable<TimeServerData>& RecordSchema<TimeServerData>::table();
template <>
const RecordTable<RouteHop>& RecordSchema<RouteHop>::table();
template <>
const RecordTable<RouteData>& RecordSchema<RouteData>::table();
template <>
const RecordTable<RouterData>& RecordSchema<RouterData>::table();
template <>
const RecordTable<WatcherData>& RecordSchema<WatcherData>::table();
template <>
const RecordTable<ReportData>& RecordSchema<ReportData>::table();
template <>
const RecordTable<PrintRule>& RecordSchema<PrintRule>::table();
template <>
const RecordTable<NeedleData>& RecordSchema<NeedleData>::table();

}  // namespace hv::story
