// The published NASEM reference cases (shared/data/nasem): each case's diet is built from the NASEM
// feed library CSV into records laid out like our NASEM library, its animal goes through NasemInputs,
// and the model's results are compared with the outputs the published R code produced.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/library/feed_library_layouts.h"
#include "models/nasem/nasem_model.h"

namespace zelk::nasem::test {

// The reference data lives one level above the ZELK_SOURCE_DIR build definition, outside the
// source tree; the tests skip when this directory is absent.
inline std::string nasem_data_dir() { return std::string(ZELK_SOURCE_DIR) + "/../shared/data/nasem"; }

// Just enough JSON for the case files: objects, arrays, strings, numbers, true/false/null.
struct Json {
  // Only the field that matches kind holds the value: boolean for Bool, number for Number, text
  // for String, items for Array, members for Object. A literal null leaves the default Null.
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  // Object members keep their file order as key/value pairs. A key that appears twice is stored
  // twice, and find returns the first one.
  std::vector<std::pair<std::string, Json>> members;

  // A linear scan over members that returns the first matching key, or nullptr when the object has
  // no such key or is not an object.
  const Json* find(const std::string& key) const {
    for (const auto& [k, v] : members) {
      if (k == key) return &v;
    }
    return nullptr;
  }
  // Throws a runtime_error that names the key, so a case file without a field the fixture reads
  // stops that case.
  const Json& operator[](const std::string& key) const {
    const Json* found = find(key);
    if (!found) throw std::runtime_error("no member " + key);
    return *found;
  }
};

// A recursive-descent reader over one string, with p_ as its cursor. Colons and commas are
// consumed by position, not matched.
class JsonReader {
 public:
  explicit JsonReader(std::string text) : s_(std::move(text)) {}
  // Reads the single value that starts at the first non-blank character. Any text after that value
  // is not read.
  Json parse() {
    Json value = read();
    return value;
  }

 private:
  // The character is cast to unsigned char because std::isspace takes its argument as an unsigned
  // char value.
  void blanks() {
    while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
  }
  // Expects p_ on the opening quote and leaves it just past the closing one. \n and \t become
  // control characters, and any other escaped character stands for itself, so "a\"b" reads as a"b.
  std::string string_token() {
    std::string out;
    ++p_;  // opening quote
    while (p_ < s_.size() && s_[p_] != '"') {
      if (s_[p_] == '\\') {
        ++p_;
        const char c = s_[p_];
        if (c == 'u') {
          out += '?';
          p_ += 4;
        } else {
          out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
      } else {
        out += s_[p_];
      }
      ++p_;
    }
    ++p_;
    return out;
  }
  // Chooses the value kind from its first non-blank character.
  Json read() {
    blanks();
    Json v;
    const char c = s_[p_];
    if (c == '{') {
      v.kind = Json::Object;
      ++p_;
      blanks();
      if (s_[p_] == '}') {
        ++p_;
        return v;
      }
      while (true) {
        blanks();
        std::string key = string_token();
        blanks();
        ++p_;  // colon
        v.members.emplace_back(std::move(key), read());
        blanks();
        // After each member the separator is consumed whether it is ',' or '}', and only '}' ends
        // the object.
        if (s_[p_++] == '}') break;
      }
    } else if (c == '[') {
      v.kind = Json::Array;
      ++p_;
      blanks();
      if (s_[p_] == ']') {
        ++p_;
        return v;
      }
      while (true) {
        v.items.push_back(read());
        blanks();
        if (s_[p_++] == ']') break;
      }
    } else if (c == '"') {
      v.kind = Json::String;
      v.text = string_token();
    } else if (s_.compare(p_, 4, "true") == 0) {
      v.kind = Json::Bool;
      v.boolean = true;
      p_ += 4;
    } else if (s_.compare(p_, 5, "false") == 0) {
      v.kind = Json::Bool;
      p_ += 5;
    } else if (s_.compare(p_, 4, "null") == 0) {
      p_ += 4;
    } else if (s_.compare(p_, 3, "NaN") == 0) {
      v.kind = Json::Number;
      v.number = std::nan("");
      p_ += 3;
    } else {
      // Anything else is handed to strtod, and the cursor moves to where strtod stopped reading.
      v.kind = Json::Number;
      char* end = nullptr;
      v.number = std::strtod(s_.c_str() + p_, &end);
      p_ = static_cast<std::size_t>(end - s_.c_str());
    }
    return v;
  }

  std::string s_;
  std::size_t p_ = 0;
};

// The file is read in binary mode, so CRLF line ends reach the CSV parser unchanged, and that
// parser handles them itself.
inline std::string read_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream out;
  out << file.rdbuf();
  return out.str();
}

inline Json read_json(const std::string& path) { return JsonReader(read_text(path)).parse(); }

// Upper-cases byte by byte with std::toupper, which makes column and output names match regardless
// of letter case.
inline std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The NASEM feed library CSV: one map of upper-case column name -> cell per feed, by feed name.
inline const std::map<std::string, std::map<std::string, std::string>>& nasem_csv_library() {
  // A static local, so the CSV is parsed once on first use and the same map is shared by every
  // case in the test process.
  static const auto library = [] {
    std::map<std::string, std::map<std::string, std::string>> feeds;
    const std::string text = read_text(nasem_data_dir() + "/NASEM_feed_library.csv");
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      // Inside quotes, a doubled quote adds one literal quote and a single quote ends quoting.
      // Commas and line breaks inside quotes stay in the cell.
      if (quoted) {
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          cell += c;
        }
      } else if (c == '"') {
        quoted = true;
      } else if (c == ',') {
        row.push_back(cell);
        cell.clear();
      } else if (c == '\n' || c == '\r') {
        // CRLF counts as one line break, so Windows line ends add no empty rows.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        row.push_back(cell);
        cell.clear();
        // A row with one cell or none is dropped, which removes blank lines, including the empty
        // row between a CR and an LF read separately.
        if (row.size() > 1) rows.push_back(row);
        row.clear();
      } else {
        cell += c;
      }
    }
    // Keeps a last line that has no trailing line break.
    if (!cell.empty() || !row.empty()) {
      row.push_back(cell);
      rows.push_back(row);
    }
    const std::vector<std::string>& header = rows.front();
    for (std::size_t r = 1; r < rows.size(); ++r) {
      std::map<std::string, std::string> feed;
      // Cells beyond the header are ignored. A short row simply lacks its trailing columns, which
      // the diet builder then reads as empty.
      for (std::size_t c = 0; c < header.size() && c < rows[r].size(); ++c) feed[upper(header[c])] = rows[r][c];
      // Feeds are keyed by FD_NAME, and a later row with the same name replaces an earlier one.
      feeds[feed["FD_NAME"]] = feed;
    }
    return feeds;
  }();
  return library;
}

// Our library column -> the CSV column it comes from, where the names differ beyond letter case.
inline std::string csv_column_for(const std::string& ours) {
  // Only these columns are renamed; any other name goes through the FD_AC rule and then passes
  // unchanged.
  static const std::map<std::string, std::string> kRenamed = {
      {"FD_CATEGRY", "FD_CATEGORY"},    {"FD_DNDF48", "FD_DNDF48_NDF"},   {"FD_CPARU_A", "FD_CPARU"},
      {"FD_CPBRU_B", "FD_CPBRU"},       {"FD_CPCRU_C", "FD_CPCRU"},       {"FDRUP_BASE", "FD_RUP_BASE"},
      {"FDC181T_FA", "FD_C181T_FA"},    {"FDC181C_FA", "FD_C181C_FA"},    {"FD_OFA_FA", "FD_OTHERFA_FA"},
      {"FD_PINOR_P", "FD_PINORG_P"},    {"FD_BCAROTN", "FD_B_CAROTENE"}};
  const auto it = kRenamed.find(ours);
  if (it != kRenamed.end()) return it->second;
  // Any column whose name starts with FD_AC is read from the CSV column of that name with _INPUT
  // appended.
  if (ours.rfind("FD_AC", 0) == 0) return ours + "_INPUT";
  return ours;
}

// The diet's feeds as library records with our field names; empty cells read 0 and a feed without a
// protein fraction or degradation rate gets fractions 0 (the published run leaves it out of its RUP).
inline NasemFeedRows nasem_case_feeds(const Json& diet, std::vector<double>* amounts, bool* empty_cells) {
  // Every record lists its values in the order of the Nasem21 library fields, so a value's index
  // matches its field name.
  NasemFeedRows feeds;
  for (const DbfField& field : feed_library_fields(FeedLibrary::Nasem21)) feeds.fields.push_back(field.name);
  const auto& library = nasem_csv_library();
  // The diet maps feed name to amount. Rows and amounts are appended together in diet order, so
  // index i of each refers to the same feed.
  for (const auto& [name, amount] : diet.members) {
    const auto found = library.find(name);
    if (found == library.end()) throw std::runtime_error("feed not in the library: " + name);
    const auto& feed = found->second;
    // A column the CSV lacks reads as an empty string, exactly like an empty cell.
    auto cell = [&](const std::string& ours) {
      const auto it = feed.find(csv_column_for(ours));
      return it == feed.end() ? std::string() : it->second;
    };
    const bool no_fractions = cell("FD_CPARU_A").empty() || cell("FD_CPBRU_B").empty() ||
                              cell("FD_CPCRU_C").empty() || cell("FD_KDRUP").empty();
    // Composition the published model takes as missing: an empty cell of the gross-energy terms, or
    // protein fractions without a degradation rate.
    for (const char* column : {"FD_CP", "FD_FA", "FD_ST", "FD_NDF", "FD_ASH"}) {
      // The flag is only ever set to true, never reset, so the caller must start it false.
      if (cell(column).empty()) *empty_cells = true;
    }
    // Protein fractions that are present while the degradation rate is empty also count as missing
    // composition.
    if (!cell("FD_CPARU_A").empty() && cell("FD_KDRUP").empty()) *empty_cells = true;
    std::vector<DbfValue> record;
    for (const std::string& field : feeds.fields) {
      const std::string text = cell(field);
      if (field == "UID" || field == "FD_NAME" || field == "FD_CATEGRY" || field == "FD_TYPE") {
        record.emplace_back(text);
      } else if (field == "FD_PRICE") {
        record.emplace_back(0.0);
      } else if (no_fractions && (field == "FD_CPARU_A" || field == "FD_CPBRU_B" || field == "FD_CPCRU_C")) {
        record.emplace_back(0.0);
      } else {
        // An empty cell reads 0. Text that strtod cannot parse also yields 0.
        record.emplace_back(text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr));
      }
    }
    feeds.rows.push_back(std::move(record));
    amounts->push_back(amount.number);
  }
  return feeds;
}

// Every field is read through operator[], so a case that lacks any of these keys throws.
inline NasemInputs nasem_case_inputs(const Json& input) {
  const Json& a = input["animal_input_in"];
  const Json& e = input["equation_selection_in"];
  NasemInputs in;
  in.An_StatePhys = a["An_StatePhys"].text;
  in.An_Breed = a["An_Breed"].text;
  in.An_Parity_rl = a["An_Parity_rl"].number;
  in.Trg_MilkProd = a["Trg_MilkProd"].number;
  in.An_BW = a["An_BW"].number;
  in.An_BCS = a["An_BCS"].number;
  in.An_LactDay = a["An_LactDay"].number;
  in.Trg_MilkFatp = a["Trg_MilkFatp"].number;
  in.Trg_MilkTPp = a["Trg_MilkTPp"].number;
  in.Trg_MilkLacp = a["Trg_MilkLacp"].number;
  in.An_BW_mature = a["An_BW_mature"].number;
  in.Trg_FrmGain = a["Trg_FrmGain"].number;
  in.An_GestDay = a["An_GestDay"].number;
  in.An_GestLength = a["An_GestLength"].number;
  in.Trg_RsrvGain = a["Trg_RsrvGain"].number;
  in.Fet_BWbrth = a["Fet_BWbrth"].number;
  in.An_AgeDay = a["An_AgeDay"].number;
  in.An_305RHA_MlkTP = a["An_305RHA_MlkTP"].number;
  in.Env_TempCurr = a["Env_TempCurr"].number;
  in.Env_DistParlor = a["Env_DistParlor"].number;
  in.Env_TripsParlor = a["Env_TripsParlor"].number;
  in.Env_Topo = a["Env_Topo"].number;
  // Grazing is not read from the case; it is derived. For example, distance 0, trips 0 and
  // topography 0 gives false, while any one of them positive gives true.
  in.Env_Grazing = in.Env_DistParlor > 0 || in.Env_TripsParlor > 0 || in.Env_Topo > 0;
  // Equation selections arrive as JSON numbers and are truncated to int.
  in.mProd_eqn = static_cast<int>(e["mProd_eqn"].number);
  in.MiN_eqn = static_cast<int>(e["MiN_eqn"].number);
  in.Monensin_eqn = static_cast<int>(e["Monensin_eqn"].number);
  in.mPrt_eqn = static_cast<int>(e["mPrt_eqn"].number);
  in.mFat_eqn = static_cast<int>(e["mFat_eqn"].number);
  return in;
}

struct NasemCase {
  Json json;
  std::unique_ptr<NASEM_2020> model;
  bool empty_cells = false;  // the diet holds a feed with empty composition cells
};

// The JSON is read first, then the diet rows (which also set empty_cells), then the animal inputs,
// and finally the model is built with Trg_Dt_DMIn as the intake. The callers read the model's
// results directly after construction.
inline NasemCase run_nasem_case(const std::string& file) {
  NasemCase c;
  c.json = read_json(nasem_data_dir() + "/cases/" + file);
  const Json& input = c.json["input"];
  std::vector<double> amounts;
  const NasemFeedRows feeds = nasem_case_feeds(input["user_diet_in"], &amounts, &c.empty_cells);
  // The definitions are the library field names after the first seven.
  std::vector<std::string> definitions(feeds.fields.begin() + 7, feeds.fields.end());
  const NasemInputs in = nasem_case_inputs(input);
  const double intake = input["animal_input_in"]["Trg_Dt_DMIn"].number;
  c.model = std::make_unique<NASEM_2020>(in, feeds, definitions, intake, amounts,
                                         std::vector<double>(amounts.size(), 0.0));
  return c;
}

}  // namespace zelk::nasem::test
