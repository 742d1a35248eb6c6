/*
 * Opens the dry-matter feed library to build the transfer rows for a solved compound feed and to
 * append the new feed record. GET_DON_DIZ gathers the library's nutrient fields and their units
 * and the problem's nutrient names and units. It hands them to transfer_rows with a callback that
 * turns the matching dialog's answer into Ok, Skip or Cancel. append_solution_feed opens
 * MATKUMAD7.DBF, checks that KOD can hold the next record number, writes the new record, lets
 * CALC_NE_VALUES fill the energy, group and price texts, and commits; a LibraryHold resets both
 * library servers on every return path.
 */
#include "formulation/solution_library.h"

#include <cmath>

#include "shell_api/match_question.h"
#include "core/library/library_codes.h"
#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "formulation/picker_library.h"

namespace zelk {
namespace {

using problem_text::trim;

// A value that is not text reads as an empty string, so non-text fields give no text.
std::string text_of(const DbfValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

// The library is opened for one step and let go whichever way the step ends.
struct LibraryHold {
  // Resetting both servers here releases the library on each early return as well as after the
  // commit.
  ~LibraryHold() {
    ORMSERVER.reset();
    OBMSERVER.reset();
  }
};

// The record as field name and text, for the energy estimate.
LibraryRecordFields record_fields(const CRYPTDBSERVER& library) {
  // Only character fields ('C') are collected, in table order; CALC_NE_VALUES then edits these
  // texts by field name.
  LibraryRecordFields record;
  for (const DbfField& f : library.fields()) {
    if (f.type == 'C') record.emplace_back(f.name, text_of(library.FIELDGET(f.name)));
  }
  return record;
}

}  // namespace

std::vector<std::string> GETFIELDARRAY() {
  std::vector<std::string> names;
  // With no library open the list is empty.
  if (!ORMSERVER) return names;
  const std::vector<DbfField>& fields = ORMSERVER->fields();
  // The first WRMKEYCOLS fields are left out; names are taken from that index to the end.
  for (std::size_t i = WRMKEYCOLS; i < fields.size(); ++i) names.push_back(fields[i].name);
  return names;
}

TransferArray GET_DON_DIZ(WindowHandle owner, const NutrientLevels& levels) {
  PickerLibrary library;
  if (!library.open(PickerLibraryKind::DryMatter)) return {};
  TransferSources sources;
  sources.library_fields = GETFIELDARRAY();
  // Units are looked up field by field so library_units stays parallel to library_fields, since
  // transfer_rows reads both at one position.
  for (const std::string& field : sources.library_fields) sources.library_units.push_back(library.definition_unit(field));
  const ActiveProblem& p = active_problem();
  for (const std::string& name : p.AAKTBMADI) sources.problem_names.push_back(trim(name));
  sources.problem_units = p.AAKTBMBIRIM;
  const AskMate ask = [owner](const std::string& nutrient, const std::vector<std::string>& fields) {
    const MatchAnswer answer = match_question().ask(owner, "Matching Dialog", nutrient, fields);
    MateAnswer mate;
    // NSELECTED counts from 1, so RESULT 1 with NSELECTED 3 picks fields[2]; a selection out of
    // range falls to the else branch and cancels, RESULT 2 skips, and every other result cancels.
    if (answer.RESULT == 1 && answer.NSELECTED >= 1 && static_cast<std::size_t>(answer.NSELECTED) <= fields.size()) {
      mate.kind = MateAnswer::Kind::Ok;
      mate.field = fields[static_cast<std::size_t>(answer.NSELECTED - 1)];
    } else {
      mate.kind = answer.RESULT == 2 ? MateAnswer::Kind::Skip : MateAnswer::Kind::Cancel;
    }
    return mate;
  };
  // The flag is raised only around transfer_rows, which may ask the matching question several
  // times.
  match_note_hidden = true;
  TransferArray rows = transfer_rows(levels, sources, ask);
  match_note_hidden = false;
  return rows;
}

LibraryAddResult append_solution_feed(WindowHandle owner, const std::string& name, const TransferArray& rows,
                                      double cost) {
  const LibraryHold hold;
  // A failed open and an open that leaves no server both count as NotOpened; the hold still resets
  // the servers.
  if (!RMDATAFOPEN(CISLPATH + "/MATKUMAD7.DBF") || !ORMSERVER) return LibraryAddResult::NotOpened;
  CRYPTDBSERVER& library = *ORMSERVER;
  // KOD is the record number.
  const int kod_pos = library.field_pos("KOD");
  // field_pos counts from 1, hence the -1; with 999 records KOD must hold 1000. A library without
  // KOD skips the check.
  if (kod_pos > 0 && !library_code_fits(library.fields()[static_cast<std::size_t>(kod_pos - 1)],
                                        static_cast<long long>(library.record_count()) + 1)) {
    ERRMESS(owner, kLibraryFullText);
    return LibraryAddResult::Full;
  }
  if (!library.APPEND()) return LibraryAddResult::NotAppended;
  // KOD is taken from recno() after APPEND, so it equals the new record's position.
  library.FIELDPUT("KOD", DbfValue{static_cast<double>(library.recno())});
  // The trimmed name is cut to 30 characters and padded back to 30.
  library.FIELDPUT("YM_ADI", DbfValue{problem_text::pad_right(utf8_left(trim(name), 30), 30)});
  for (const TransferRow& row : rows) {
    const std::string field = trim(row.SLE_NAME2);
    // Rows naming a field the library lacks are skipped; a later row for the same field overwrites
    // an earlier one.
    if (library.field_pos(field) > 0) library.FIELDPUT(field, DbfValue{row.SLE_VALUE2});
  }
  // The record is read back after the transferred values are written, so CALC_NE_VALUES sees the
  // ME_RU just put in.
  LibraryRecordFields record = record_fields(library);
  CALC_NE_VALUES(record, cost);
  for (const auto& [field, text] : record) {
    // Only the four fields CALC_NE_VALUES may change are written back; the other texts stay as
    // stored.
    if (field == "NE_M" || field == "NE_G" || field == "GRUBU" || field == "FIATI") library.FIELDPUT(field, DbfValue{text});
  }
  library.commit();
  return LibraryAddResult::Added;
}

}  // namespace zelk
