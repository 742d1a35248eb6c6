// Three INRA feeds as the INRA feed form would store them (values per kg of dry matter, by the
// library's column names), one of each picker type: a silage, a grain and a mineral premix. With the
// requirements of a lactating cow they give a ration that solves.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/data/data_openers.h"
#include "core/library/crypt_db_server.h"
#include "core/number_cells.h"

namespace zelk::test {

// Appends the three feeds to the INRA library of CISLPATH after its records; the name of the first feed
// that could not be written, empty when all were.
inline std::string append_inra_feeds() {
  struct Feed {
    const char* code;
    const char* name;
    const char* group;
    std::vector<std::pair<const char*, double>> values;
  };
  const std::vector<Feed> feeds = {
      {"FE0101", "Grass silage", "Silages",
       {{"DM", 35}, {"UFL", 0.85}, {"UFV", 0.8}, {"PDI", 75}, {"UEL", 1.0}, {"UEB", 1.0}, {"P", 3}, {"Pabs", 2},
        {"Ca", 6}, {"Caabs", 2}, {"Mg", 2}, {"S", 2}, {"Na", 1}, {"K", 25}, {"Cl", 5}, {"VitA", 20000},
        {"VitD", 1000}, {"VitE", 50}}},
      {"CC0201", "Barley grain", "Grain feeds",
       {{"DM", 87}, {"UFL", 1.15}, {"UFV", 1.1}, {"PDI", 110}, {"UEL", 0.3}, {"UEB", 0.3}, {"P", 4}, {"Pabs", 3},
        {"Ca", 1}, {"Caabs", 0.5}, {"Mg", 1}, {"S", 1.5}, {"Na", 0.3}, {"K", 5}, {"Cl", 1}}},
      {"MN0001", "Mineral premix", "Minerals",
       {{"DM", 98}, {"P", 100}, {"Pabs", 70}, {"Ca", 200}, {"Caabs", 100}, {"Mg", 60}, {"S", 40}, {"Na", 100},
        {"K", 50}, {"Cl", 150}, {"VitA", 500000}, {"VitD", 100000}, {"VitE", 5000}}}};
  if (!FUSRMDFOPEN() || !ORMSERVER) return feeds.front().name;
  double kod = static_cast<double>(ORMSERVER->record_count());
  std::string failed;
  for (const Feed& f : feeds) {
    if (!ORMSERVER->APPEND()) {
      failed = f.name;
      break;
    }
    ORMSERVER->FIELDPUT("KOD", ++kod);
    ORMSERVER->FIELDPUT("INR_FKOD", std::string(f.code));
    ORMSERVER->FIELDPUT("YM_ADI", std::string(f.name));
    ORMSERVER->FIELDPUT("GRUBU", std::string(f.group));
    ORMSERVER->FIELDPUT("FIATI", std::string("  0.20"));
    for (const auto& [column, value] : f.values) ORMSERVER->FIELDPUT(column, number_cell(value, 2));
    if (!ORMSERVER->commit()) {
      failed = f.name;
      break;
    }
  }
  ORMSERVER.reset();
  return failed;
}

}  // namespace zelk::test
