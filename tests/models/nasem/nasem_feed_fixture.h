// A small made-up NASEM feed set for tests (team-authored values, not library data): a hay, a grain,
// a protein meal, a mineral mix and a milk replacer, as records of our NASEM library layout.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/library/feed_library_layouts.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem::test {

// A feed as plain data. made_up_rows writes uid, name, category and type into the UID, FD_NAME,
// FD_CATEGRY and FD_TYPE columns, and writes `values` into the numeric columns, matched by exact
// name.
struct MadeUpFeed {
  const char* uid;
  const char* name;
  const char* category;
  const char* type;
  // The keys must match the library's column names exactly, upper case included. A key the layout
  // lacks is never written.
  std::map<std::string, double> values;  // library columns; the rest read 0
};

// The vector is a function-local static, built on the first call and shared by reference
// afterwards. made_up_rows picks feeds by their position, so the order of the five entries is part
// of the interface.
inline const std::vector<MadeUpFeed>& made_up_feeds() {
  static const std::vector<MadeUpFeed> feeds = {
      {"T0001", "Made-up Grass Hay", "Grass/Legume Forage", "Forage",
       {{"FD_CONC", 0},     {"FD_DM", 88},       {"FD_DE_BASE", 2.45}, {"FD_ADF", 36},     {"FD_NDF", 58},
        {"FD_LG", 5.5},     {"FD_CP", 12},       {"FD_ST", 2},         {"FD_DCST", 90},    {"FD_WSC", 8},
        {"FD_CPARU_A", 35}, {"FD_CPBRU_B", 55},  {"FD_CPCRU_C", 10},   {"FD_DCRUP", 65},   {"FD_KDRUP", 9},
        {"FD_NPN_CP", 10},  {"FD_NDFIP", 3},     {"FD_ARG_CP", 4.2},   {"FD_HIS_CP", 1.8}, {"FD_ILE_CP", 3.9},
        {"FD_LEU_CP", 7.0}, {"FD_LYS_CP", 4.1},  {"FD_MET_CP", 1.4},   {"FD_PHE_CP", 4.6}, {"FD_THR_CP", 3.8},
        {"FD_TRP_CP", 1.2}, {"FD_VAL_CP", 5.0},  {"FD_FA", 2.0},       {"FD_DCFA", 0},     {"FD_ASH", 8},
        {"FD_C160_FA", 20}, {"FD_C182_FA", 15},  {"FD_C183_FA", 45},   {"FD_OFA_FA", 20},  {"FD_CA", 0.5},
        {"FD_P", 0.25},     {"FD_PINOR_P", 20},  {"FD_PORG_P", 80},    {"FD_NA", 0.05},    {"FD_CL", 0.5},
        {"FD_K", 2.0},      {"FD_MG", 0.2},      {"FD_S", 0.2},        {"FD_CO", 0.2},     {"FD_CU", 8},
        {"FD_FE", 150},     {"FD_I", 0.3},       {"FD_MN", 60},        {"FD_SE", 0.1},     {"FD_ZN", 25},
        {"FD_VITE", 30},    {"FD_ACCA", 0.3},    {"FD_ACNA", 0.9},     {"FD_ACCL", 0.9},   {"FD_ACK", 0.9},
        {"FD_ACCU", 0.04},  {"FD_ACFE", 0.1},    {"FD_ACMN", 0.004},   {"FD_ACZN", 0.2}}},
      {"T0002", "Made-up Ground Corn", "Energy Source", "Concentrate",
       {{"FD_CONC", 100},   {"FD_DM", 88},       {"FD_DE_BASE", 3.7},  {"FD_ADF", 3},      {"FD_NDF", 9},
        {"FD_LG", 0.5},     {"FD_CP", 9},        {"FD_ST", 70},        {"FD_DCST", 88},    {"FD_WSC", 2},
        {"FD_CPARU_A", 25}, {"FD_CPBRU_B", 70},  {"FD_CPCRU_C", 5},    {"FD_DCRUP", 90},   {"FD_KDRUP", 5},
        {"FD_ARG_CP", 4.5}, {"FD_HIS_CP", 3.0},  {"FD_ILE_CP", 3.4},   {"FD_LEU_CP", 12},  {"FD_LYS_CP", 2.9},
        {"FD_MET_CP", 2.1}, {"FD_PHE_CP", 4.9},  {"FD_THR_CP", 3.5},   {"FD_TRP_CP", 0.7}, {"FD_VAL_CP", 4.6},
        {"FD_FA", 3.5},     {"FD_DCFA", 80},     {"FD_ASH", 1.5},      {"FD_C160_FA", 14}, {"FD_C180_FA", 2},
        {"FDC181C_FA", 27}, {"FD_C182_FA", 55},  {"FD_C183_FA", 2},    {"FD_CA", 0.03},    {"FD_P", 0.3},
        {"FD_PINOR_P", 10}, {"FD_PORG_P", 90},   {"FD_NA", 0.01},      {"FD_CL", 0.08},    {"FD_K", 0.4},
        {"FD_MG", 0.12},    {"FD_S", 0.1},       {"FD_CU", 2},         {"FD_FE", 40},      {"FD_MN", 8},
        {"FD_ZN", 24},      {"FD_ACCA", 0.6},    {"FD_ACNA", 0.9},     {"FD_ACCL", 0.9},   {"FD_ACK", 0.9},
        {"FD_ACCU", 0.04},  {"FD_ACFE", 0.1},    {"FD_ACMN", 0.004},   {"FD_ACZN", 0.2}}},
      {"T0003", "Made-up Oilseed Meal", "Plant Protein", "Concentrate",
       {{"FD_CONC", 100},   {"FD_DM", 90},       {"FD_DE_BASE", 3.6},  {"FD_ADF", 9},      {"FD_NDF", 14},
        {"FD_LG", 1.0},     {"FD_CP", 46},       {"FD_ST", 2},         {"FD_DCST", 90},    {"FD_WSC", 9},
        {"FD_CPARU_A", 15}, {"FD_CPBRU_B", 82},  {"FD_CPCRU_C", 3},    {"FD_DCRUP", 92},   {"FD_KDRUP", 8},
        {"FD_ARG_CP", 7.3}, {"FD_HIS_CP", 2.7},  {"FD_ILE_CP", 4.6},   {"FD_LEU_CP", 7.7}, {"FD_LYS_CP", 6.2},
        {"FD_MET_CP", 1.4}, {"FD_PHE_CP", 5.2},  {"FD_THR_CP", 3.9},   {"FD_TRP_CP", 1.3}, {"FD_VAL_CP", 4.8},
        {"FD_FA", 1.5},     {"FD_DCFA", 0},      {"FD_ASH", 7},        {"FD_C160_FA", 12}, {"FD_C182_FA", 52},
        {"FD_C183_FA", 7},  {"FDC181C_FA", 22},  {"FD_CA", 0.4},       {"FD_P", 0.7},      {"FD_PINOR_P", 15},
        {"FD_PORG_P", 85},  {"FD_NA", 0.02},     {"FD_CL", 0.05},      {"FD_K", 2.2},      {"FD_MG", 0.3},
        {"FD_S", 0.4},      {"FD_CU", 15},       {"FD_FE", 120},       {"FD_MN", 40},      {"FD_ZN", 55},
        {"FD_ACCA", 0.6},   {"FD_ACNA", 0.9},    {"FD_ACCL", 0.9},     {"FD_ACK", 0.9},    {"FD_ACCU", 0.04},
        {"FD_ACFE", 0.1},   {"FD_ACMN", 0.004},  {"FD_ACZN", 0.2}}},
      {"T0004", "Made-up Mineral Mix with a Name Too Long", "Vitamin/Mineral", "Mineral",
       {{"FD_CONC", 100},   {"FD_DM", 98},       {"FD_ASH", 95},       {"FD_CA", 20},      {"FD_P", 8},
        {"FD_PINOR_P", 100}, {"FD_ACPTOT", 0.7}, {"FD_NA", 6},         {"FD_CL", 9},       {"FD_MG", 4},
        {"FD_S", 1},        {"FD_CO", 20},       {"FD_CU", 800},       {"FD_I", 40},       {"FD_MN", 2000},
        {"FD_SE", 15},      {"FD_ZN", 2500},     {"FD_VITA", 400000},  {"FD_VITD", 100000}, {"FD_VITE", 2000},
        {"FD_ACCA", 0.7},   {"FD_ACNA", 0.95},   {"FD_ACCL", 0.92},    {"FD_ACK", 0.9},    {"FD_ACCU", 0.05},
        {"FD_ACFE", 0.1},   {"FD_ACMN", 0.005},  {"FD_ACZN", 0.25}}},
      {"T0005", "Made-up Milk Replacer", "Calf Liquid Feed", "Concentrate",
       {{"FD_CONC", 100},   {"FD_DM", 95},       {"FD_DE_BASE", 4.8},  {"FD_CP", 24},      {"FD_CPARU_A", 100},
        {"FD_DCRUP", 95},   {"FD_ARG_CP", 3.0},  {"FD_HIS_CP", 2.5},   {"FD_ILE_CP", 5.5}, {"FD_LEU_CP", 9.8},
        {"FD_LYS_CP", 8.0}, {"FD_MET_CP", 2.4},  {"FD_PHE_CP", 4.1},   {"FD_THR_CP", 4.4}, {"FD_TRP_CP", 1.4},
        {"FD_VAL_CP", 6.0}, {"FD_FA", 18},       {"FD_DCFA", 92},      {"FD_ASH", 7.5},    {"FD_C160_FA", 30},
        {"FD_C180_FA", 10}, {"FDC181C_FA", 30},  {"FD_C182_FA", 8},    {"FD_OFA_FA", 22},  {"FD_CA", 0.9},
        {"FD_P", 0.7},      {"FD_PINOR_P", 30},  {"FD_PORG_P", 70},    {"FD_NA", 0.5},     {"FD_CL", 0.9},
        {"FD_K", 1.6},      {"FD_MG", 0.12},     {"FD_S", 0.3},        {"FD_CU", 10},      {"FD_FE", 100},
        {"FD_I", 0.5},      {"FD_MN", 40},       {"FD_SE", 0.3},       {"FD_ZN", 60},      {"FD_VITA", 20000},
        {"FD_VITD", 5000},  {"FD_VITE", 100}}},
  };
  // The same vector is returned on every call, so callers must not keep pointers into it past the
  // program's end.
  return feeds;
}

// The feeds of the given indexes (0 hay, 1 corn, 2 meal, 3 minerals, 4 milk replacer) as records.
inline NasemFeedRows made_up_rows(const std::vector<int>& which) {
  // The columns come from the NASEM21 library layout in its own order, so each record lines up
  // with rows.fields one value for one name.
  NasemFeedRows rows;
  for (const DbfField& field : feed_library_fields(FeedLibrary::Nasem21)) rows.fields.push_back(field.name);
  for (int i : which) {
    // Indexes map to positions in made_up_feeds (0 to 4), and one feed may be listed more than
    // once to get repeated records.
    const MadeUpFeed& feed = made_up_feeds()[static_cast<std::size_t>(i)];
    std::vector<DbfValue> record;
    for (const std::string& field : rows.fields) {
      // Only these four columns take text. Every other column takes the feed's number, or 0.0 when
      // the feed has no entry for it, so every record has one value per field.
      if (field == "UID") {
        record.emplace_back(std::string(feed.uid));
      } else if (field == "FD_NAME") {
        record.emplace_back(std::string(feed.name));
      } else if (field == "FD_CATEGRY") {
        record.emplace_back(std::string(feed.category));
      } else if (field == "FD_TYPE") {
        record.emplace_back(std::string(feed.type));
      } else {
        const auto it = feed.values.find(field);
        record.emplace_back(it == feed.values.end() ? 0.0 : it->second);
      }
    }
    // Records keep the order of `which`.
    rows.rows.push_back(std::move(record));
  }
  return rows;
}

// The nutrient-definition abbreviations of our NASEM library, in library order.
inline std::vector<std::string> made_up_definitions() {
  // Names are taken from the same NASEM21 layout that made_up_rows uses, so the two stay in step.
  std::vector<std::string> names;
  const FieldList fields = feed_library_fields(FeedLibrary::Nasem21);
  // The loop starts at index 7, so the first seven layout fields are left out. A layout with seven
  // fields or fewer gives an empty list.
  for (std::size_t i = 7; i < fields.size(); ++i) names.push_back(fields[i].name);
  return names;
}

}  // namespace zelk::nasem::test
