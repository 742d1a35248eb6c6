// Loading the open problem file into the active problem. The whole load runs in the constructor;
// IRET is 1 when the active problem is complete and 0 when the load stopped (the user was told why).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_library.h"
#include "platform/channel/user_channel.h"

namespace zelk {

// TRUE once a nutrient unit was converted while loading a compound feed; the names converted in the
// last load.
inline bool LBIRIMDUZ = false;
inline std::vector<std::string> ABIRIMDUZ;

// A compound feed keeps its energy per Mcal and its choline and iron per g: the unit a nutrient
// stored in `unit` is loaded in ("MCal/Kg", "g/Kg"), or empty when the unit stays.
std::string compound_unit_fix(std::string_view name, std::string_view unit);

// The matrix row of a nutrient whose unit was converted from per kcal (or mg) to per Mcal (or g):
// every non-blank cell divided by 1000, four decimals.
CellRow MATDUZELT(const std::string& name, CellRow row);

class AKTPRODIZOLUSTUR {
 public:
  // Loads OAKTSERVER.
  explicit AKTPRODIZOLUSTUR(WindowHandle owner);
  // Loads the given open table.
  AKTPRODIZOLUSTUR(WindowHandle owner, DbfTable& table);

  int IRET = 1;

  std::vector<std::string> GET_PAD_SAT_FIRST();
  void GET_PARM_ADESC(const std::vector<std::string>& items);
  void YMGIROKU();
  void BMGIROKU();
  void BMOGIROKU();
  void WEIGHTCONTROL();
  void KMOCONTROL();
  void GRPGIROKU();
  bool AKTMATOKU();
  bool RMATRISDENOKU();
  int CHCKBMNAMES(const std::vector<std::string>& library_names, const std::string& name,
                  std::size_t n);
  int CHCKYMNAMES(const std::vector<std::string>& library_keys, const std::string& name,
                  std::size_t n);
  void GRPMATOKU();
  void BITGIROKU();
  void guarded_run(DbfTable& table);
  void GETYMARROFRM(OpenProblemLibrary& library, std::vector<std::size_t>& records,
                    std::vector<std::string>& keys);
  void GETFLDARROFRM(OpenProblemLibrary& library, std::vector<std::string>& names);
  void ORANIDASIL2(const std::string& name);

 private:
  void run(DbfTable& table);
  bool refuse(const std::string& text);
  std::string field(std::size_t r, std::string_view name) const { return table_.text(r, name); }
  std::string stream(std::size_t r) const { return table_.text(r, "YMBMAT"); }
  void keep_shapes();

  WindowHandle owner_;
  ProblemTable table_;
  std::string file_name_;
  std::size_t cursor_ = 0;                 // record where the membership reading stopped
  std::vector<std::size_t> file_feed_;     // place among the file's feeds of each feed kept
  std::vector<std::size_t> dropped_feeds_; // places among the file's feeds of those dropped
  std::vector<std::string> inra_names_;    // code-name of each INRA library key
};

}  // namespace zelk
