/*
 * Ties the JSON keys of a puzzle to the members of PuzzleData in one table, which serves both
 * reading and writing.
 */
#include "story/puzzle.hpp"

namespace hv::story {

template <>
const RecordTable<PuzzleData>& RecordSchema<PuzzleData>::table() {
  using R = PuzzleData;
  // The order of entries is part of the format: in array form element i fills entry i, so an entry
  // inserted in the middle shifts all later ones. Only id, kind and title are required in object
  // form. No entry is defaulted, so an array needs all 17 elements, with null for an empty
  // optional; one of three elements fails with "invalid length 3".
  static const RecordTable<R> t{"PuzzleData",
                                {
                                    field<&R::id>("id"),
                                    field<&R::kind>("kind"),
                                    field<&R::title>("title"),
                                    field<&R::at>("at"),
                                    field<&R::requires_>("requires"),
                                    field<&R::if_marks>("ifMarks"),
                                    field<&R::intro>("intro"),
                                    field<&R::on_solve>("onSolve"),
                                    field<&R::on_fail>("onFail"),
                                    field<&R::on_share>("onShare"),
                                    field<&R::answer>("answer"),
                                    field<&R::tries>("tries"),
                                    field<&R::start>("start"),
                                    field<&R::goal>("goal"),
                                    field<&R::solution>("solution"),
                                    field<&R::on_word>("onWord"),
                                    field<&R::noise>("noise"),
                                }};
  return t;
}

}  // namespace hv::story
