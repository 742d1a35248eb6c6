/*
 * Turns MixInputs into a MixProgramme. keep_feeds picks the columns, then four adders append
 * report rows and their constraint rows in a fixed order: nutrients, ratios, feed limits, groups.
 * build_mix_programme then copies the collected rows into the LpProblem. The adders share one
 * RowSink and the growing out.rows. Ratio rows look up nutrients by name among the first
 * nutrient_rows entries, so add_nutrient_rows must run first. split_block splits lower-and-upper
 * limits into two rows, and each adder repairs the source of the split halves by walking its
 * inputs in the same order.
 */
#include "solver/mix_lp_builder.h"

#include <cmath>

#include "solver/simplex_tolerances.h"

namespace zelk {
namespace {

// Characters of a UTF-8 text (names may hold Turkish letters); a cut never splits one.
std::size_t char_count(const std::string& text) {
  std::size_t n = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). Each character has exactly
  // one lead byte, so "ça" is 3 bytes but 2 characters.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string first_chars(const std::string& text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // seen counts lead bytes. When lead byte number count+1 is reached, the text is cut just
    // before it, so a multi-byte letter is never split. A text of count characters or fewer comes
    // back whole.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) return text.substr(0, i);
  }
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // An empty or all-blank text gives an empty string, so a ratio name made only of blanks counts
  // as blank.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

MixLimits divided_limits(const MixLimits& limits, double divisor) {
  auto frac = [divisor](const std::optional<double>& v) -> std::optional<double> {
    if (!v) return std::nullopt;
    // A divisor of exactly 1.0 skips the division; with 100, a limit of 25 percent becomes 0.25.
    return divisor == 1.0 ? *v : *v / divisor;
  };
  return {frac(limits.fix), frac(limits.lower), frac(limits.upper)};
}

// A fixed limit wins over the other two.
MixLimits fix_wins(MixLimits limits) {
  if (limits.fix) {
    limits.lower.reset();
    limits.upper.reset();
  }
  return limits;
}

// Tests in the same order as fix_wins. Only an upper value gives Upper; no value at all gives
// None, which adds no programme row.
MixRowKind kind_of(const MixLimits& limits) {
  if (limits.fix) return MixRowKind::Fix;
  if (limits.lower) return MixRowKind::Lower;
  if (limits.upper) return MixRowKind::Upper;
  return MixRowKind::None;
}

std::optional<double> limit_of(const MixLimits& limits) {
  if (limits.fix) return limits.fix;
  if (limits.lower) return limits.lower;
  // With no limit set this returns the empty upper, matching kind None.
  return limits.upper;
}

LpRowKind lp_kind(MixRowKind kind) {
  if (kind == MixRowKind::Fix) return LpRowKind::Fixed;
  if (kind == MixRowKind::Lower) return LpRowKind::Lower;
  // None maps to Upper here, but only Fix, Lower and Upper ever reach the sink, so None never
  // arrives.
  return LpRowKind::Upper;
}

// A row with both a lower and an upper limit keeps the lower one; the upper one becomes a copy of
// the row placed after the whole block.
template <class Item>
std::vector<std::pair<Item, bool>> split_block(const std::vector<Item>& items) {
  std::vector<std::pair<Item, bool>> out;
  for (const Item& item : items) {
    Item own = item;
    own.limits = fix_wins(own.limits);
    // The own row keeps only the lower limit, so kind_of reports it as Lower.
    if (own.limits.lower && own.limits.upper) own.limits.upper.reset();
    out.emplace_back(own, false);
  }
  // The second pass appends the upper halves after every own row, in input order. Items A(lower 1,
  // upper 3), B(fix 2), C(lower 0, upper 5) give A-lower, B-fix, C-lower, A-upper, C-upper, so the
  // halves start at index items.size().
  for (const Item& item : items) {
    const MixLimits limits = fix_wins(item.limits);
    if (limits.lower && limits.upper) {
      Item copy = item;
      copy.limits = MixLimits{std::nullopt, std::nullopt, limits.upper};
      out.emplace_back(copy, true);
    }
  }
  return out;
}

// The feeds of the programme: the input feeds in stock, then those of them with a price.
struct KeptFeeds {
  MixBuildStatus status = MixBuildStatus::Ok;
  // Ascending indices into MixInputs::feeds; these become the programme's columns, in this order.
  std::vector<std::size_t> source;
};

KeptFeeds keep_feeds(const std::vector<MixFeed>& feeds) {
  KeptFeeds kept;
  for (std::size_t j = 0; j < feeds.size(); ++j) {
    if (feeds[j].in_stock) kept.source.push_back(j);
  }
  // The stock check comes first, so with one feed in stock the status is FewerThanTwoInStock even
  // if prices are missing too.
  if (kept.source.size() < 2) {
    kept.status = MixBuildStatus::FewerThanTwoInStock;
    return kept;
  }
  // A price of 0.0 keeps its feed; only a missing price drops it.
  std::erase_if(kept.source, [&](std::size_t j) { return !feeds[j].price.has_value(); });
  if (kept.source.size() < 2) kept.status = MixBuildStatus::FewerThanTwoPriced;
  return kept;
}

std::vector<double> columns_of(const std::vector<double>& full_row, const std::vector<std::size_t>& source) {
  std::vector<double> row(source.size(), 0.0);
  for (std::size_t c = 0; c < source.size(); ++c) {
    // An index past the end of a short row leaves 0.0; this is how missing matrix and membership
    // cells are read.
    if (source[c] < full_row.size()) row[c] = full_row[source[c]];
  }
  return row;
}

// Rows of the programme collected in order; rows without a limit never get here.
struct RowSink {
  std::vector<std::vector<double>> coefficients;
  std::vector<MixRowKind> kinds;
  std::vector<double> rhs;

  // The returned index equals the row's index in the final LpProblem, because build_mix_programme
  // appends the rows in this order.
  std::size_t add(std::vector<double> row, MixRowKind kind, double right_side) {
    coefficients.push_back(std::move(row));
    kinds.push_back(kind);
    rhs.push_back(right_side);
    return kinds.size() - 1;
  }
};

void add_nutrient_rows(const MixInputs& in, MixProgramme& out, RowSink& sink) {
  const auto block = split_block(in.nutrients);
  for (std::size_t k = 0; k < block.size(); ++k) {
    const auto& [nutrient, upper_half] = block[k];
    // Upper halves get source 0 for now; the loop below sets their nutrient.
    const std::size_t source = upper_half ? 0 : k;
    MixReportRow row;
    row.name = nutrient.name;
    row.section = MixRowSection::Nutrient;
    row.kind = kind_of(nutrient.limits);
    row.limit = limit_of(nutrient.limits);
    row.upper_half = upper_half;
    row.source = source;
    out.rows.push_back(row);
  }
  // The split halves point back at their nutrient.
  std::size_t next_half = in.nutrients.size();
  // Walks the nutrients in the order split_block appended the halves. With three nutrients where 0
  // and 2 are split, the halves sit at rows 3 and 4 and get sources 0 and 2.
  for (std::size_t k = 0; k < in.nutrients.size(); ++k) {
    const MixLimits limits = fix_wins(in.nutrients[k].limits);
    if (limits.lower && limits.upper) out.rows[next_half++].source = k;
  }
  // out.rows holds only nutrient rows at this point, so nutrient_matrix is indexed like them. A
  // nutrient without a matrix row gets all zeros.
  for (const MixReportRow& row : out.rows) {
    static const std::vector<double> kNoValues;
    const std::vector<double>& full = row.source < in.matrix.size() ? in.matrix[row.source] : kNoValues;
    out.nutrient_matrix.push_back(columns_of(full, out.feed_source));
  }
  out.nutrient_rows = out.rows.size();
  // A row without a limit still has a matrix row for the reports, but gets no programme row, so
  // its lp_row stays empty.
  for (std::size_t k = 0; k < out.nutrient_rows; ++k) {
    MixReportRow& row = out.rows[k];
    if (row.kind != MixRowKind::None) row.lp_row = sink.add(out.nutrient_matrix[k], row.kind, *row.limit);
  }
}

// Searches only the first nutrient_rows rows. The first match wins, so the own row is found before
// its split upper half, and a repeated name resolves to its earliest row.
std::optional<std::size_t> find_nutrient_row(const MixProgramme& out, const std::string& name) {
  for (std::size_t k = 0; k < out.nutrient_rows; ++k) {
    if (out.rows[k].name == name) return k;
  }
  return std::nullopt;
}

double unit_factor_of(const MixInputs& in, const MixProgramme& out, std::size_t nutrient_row) {
  const std::size_t source = out.rows[nutrient_row].source;
  return source < in.nutrients.size() ? in.nutrients[source].unit_factor : 1.0;
}

void add_ratio_rows(const MixInputs& in, MixProgramme& out, RowSink& sink) {
  std::vector<MixRatio> ratios;
  std::vector<std::size_t> sources;
  for (std::size_t k = 0; k < in.ratios.size(); ++k) {
    // Ratios with a blank name are dropped before splitting and are not listed among the unused
    // ones. sources keeps their indices in in.ratios.
    if (trimmed(in.ratios[k].numerator).empty() || trimmed(in.ratios[k].denominator).empty()) continue;
    ratios.push_back(in.ratios[k]);
    sources.push_back(k);
  }
  const auto block = split_block(ratios);
  std::size_t next_half = ratios.size();
  std::vector<std::size_t> block_source(block.size());
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    block_source[k] = sources[k];
    const MixLimits limits = fix_wins(ratios[k].limits);
    // block_source maps each block row, halves included, to its index in in.ratios, in the order
    // split_block appended them.
    if (limits.lower && limits.upper) block_source[next_half++] = sources[k];
  }
  const std::size_t columns = out.feed_source.size();
  for (std::size_t k = 0; k < block.size(); ++k) {
    const auto& [ratio, upper_half] = block[k];
    const std::string a = trimmed(ratio.numerator);
    const std::string b = trimmed(ratio.denominator);
    const auto row_a = find_nutrient_row(out, a);
    const auto row_b = find_nutrient_row(out, b);
    if (!row_a || !row_b) {
      // Left out, but named: the solution is then not held to it.
      if (!upper_half) out.unused_ratios.push_back(GETNTRUNCATED(a, b));
      continue;
    }
    MixReportRow row;
    row.name = GETNTRUNCATED(a, b);
    row.section = MixRowSection::Ratio;
    row.kind = kind_of(ratio.limits);
    row.limit = limit_of(ratio.limits);
    row.source = block_source[k];
    row.upper_half = upper_half;
    row.numerator_row = *row_a;
    row.denominator_row = *row_b;
    if (row.kind != MixRowKind::None) {
      const double r = *row.limit;
      const double fa = unit_factor_of(in, out, *row_a);
      const double fb = unit_factor_of(in, out, *row_b);
      std::vector<double> coefficients(columns);
      // The ratio a/b against r becomes the linear row a·fa − r·b·fb against 0, per column. Values
      // 2 and 4 with factors 1 and limit 0.5 give 2 − 0.5·4 = 0. Coefficients smaller than
      // kMixRatioCoefficientZero are set to exactly 0.
      for (std::size_t j = 0; j < columns; ++j) {
        double c = out.nutrient_matrix[*row_a][j] * fa - out.nutrient_matrix[*row_b][j] * fb * r;
        if (std::fabs(c) < kMixRatioCoefficientZero) c = 0.0;
        coefficients[j] = c;
      }
      // The right side is 0 because the limit r is already folded into the coefficients.
      row.lp_row = sink.add(std::move(coefficients), row.kind, 0.0);
    }
    out.rows.push_back(std::move(row));
  }
}

void add_feed_rows(const MixInputs& in, MixProgramme& out, RowSink& sink) {
  const std::size_t columns = out.feed_source.size();
  std::vector<MixLimits> limits(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    // Feed limits are divided by limit_divisor, so 40 percent becomes 0.4 with the default 100.
    MixLimits l = divided_limits(in.feeds[out.feed_source[c]].limits, in.limit_divisor);
    // A feed with neither a fixed nor a lower limit gets lower 0, so every column has at least one
    // row of its own. A feed with only an upper limit gets lower 0 as well.
    if (!l.fix && !l.lower) l.lower = 0.0;
    limits[c] = fix_wins(l);
  }
  // Emits every fixed row, then every lower row, then every upper row, each block in column order.
  // Feed rows bypass split_block, so a feed with both lower and upper limits appears once in each
  // of the last two blocks and never has upper_half set.
  for (MixRowKind kind : {MixRowKind::Fix, MixRowKind::Lower, MixRowKind::Upper}) {
    for (std::size_t c = 0; c < columns; ++c) {
      const std::optional<double>& limit = kind == MixRowKind::Fix     ? limits[c].fix
                                           : kind == MixRowKind::Lower ? limits[c].lower
                                                                       : limits[c].upper;
      if (!limit) continue;
      std::vector<double> coefficients(columns, 0.0);
      coefficients[c] = 1.0;
      MixReportRow row;
      row.name = out.feed_names[c];
      row.section = MixRowSection::Feed;
      row.kind = kind;
      row.limit = limit;
      // For feed rows, source is the column, not the index in MixInputs::feeds.
      row.source = c;
      row.lp_row = sink.add(std::move(coefficients), kind, *limit);
      out.rows.push_back(std::move(row));
    }
  }
}

void add_group_rows(const MixInputs& in, MixProgramme& out, RowSink& sink) {
  if (in.groups.empty()) return;
  std::vector<MixGroup> groups = in.groups;
  // Limits are divided before split_block, so both halves carry fractions.
  for (MixGroup& g : groups) g.limits = divided_limits(g.limits, in.limit_divisor);
  const auto block = split_block(groups);
  std::vector<std::size_t> block_source(block.size());
  std::size_t next_half = groups.size();
  for (std::size_t k = 0; k < groups.size(); ++k) {
    block_source[k] = k;
    const MixLimits limits = fix_wins(groups[k].limits);
    if (limits.lower && limits.upper) block_source[next_half++] = k;
  }
  for (std::size_t k = 0; k < block.size(); ++k) {
    const auto& [group, upper_half] = block[k];
    // Every group row gets its own group_matrix row, including rows without a limit and each split
    // half; group_row points to it.
    out.group_matrix.push_back(columns_of(group.membership, out.feed_source));
    MixReportRow row;
    row.name = trimmed(group.name);
    row.section = MixRowSection::Group;
    row.kind = kind_of(group.limits);
    row.limit = limit_of(group.limits);
    row.source = block_source[k];
    row.upper_half = upper_half;
    row.group_row = out.group_matrix.size() - 1;
    if (row.kind != MixRowKind::None) row.lp_row = sink.add(out.group_matrix.back(), row.kind, *row.limit);
    out.rows.push_back(std::move(row));
  }
}

}  // namespace

// None leaves the switch and reaches the final return, as does any value outside the enum.
const char* mix_row_kind_text(MixRowKind kind) {
  switch (kind) {
    case MixRowKind::Fix: return "Fix";
    case MixRowKind::Lower: return "Lower";
    case MixRowKind::Upper: return "Upper";
    case MixRowKind::None: break;
  }
  return "None";
}

std::string GETNTRUNCATED(const std::string& numerator, const std::string& denominator) {
  std::string name = numerator + "/" + denominator;
  // Names are cut only when the whole name passes 25 characters, and then each part on its own to
  // 12. A 20-character numerator over a 10-character denominator makes 31, so only the numerator
  // is cut, giving 12+1+10 = 23.
  if (char_count(name) > 25) {
    const std::string a = char_count(numerator) > 12 ? first_chars(numerator, 12) : numerator;
    const std::string b = char_count(denominator) > 12 ? first_chars(denominator, 12) : denominator;
    name = a + "/" + b;
  }
  return name;
}

std::string unused_ratios_text(const MixProgramme& programme) {
  // Returns an empty text when nothing was left out, so a caller can skip the warning on empty.
  if (programme.unused_ratios.empty()) return {};
  std::string text = "These nutrient ratios name a nutrient that is not in the problem; they are left out of the "
                     "solution:\n";
  for (const std::string& name : programme.unused_ratios) text += "\n" + name;
  return text;
}

MixProgramme build_mix_programme(const MixInputs& in) {
  MixProgramme out;
  out.batch_amount = in.batch_amount;
  const KeptFeeds kept = keep_feeds(in.feeds);
  out.status = kept.status;
  // When fewer than two feeds qualify, the result carries only the status and the batch amount: no
  // columns and no rows.
  if (out.status != MixBuildStatus::Ok) return out;
  out.feed_source = kept.source;
  for (std::size_t j : out.feed_source) {
    out.feed_names.push_back(in.feeds[j].name);
    out.feed_prices.push_back(*in.feeds[j].price);
    // A column's cost falls back to its price when no separate cost is given; the objective uses
    // these costs.
    out.feed_costs.push_back(in.feeds[j].cost.value_or(*in.feeds[j].price));
  }

  RowSink sink;
  add_nutrient_rows(in, out, sink);
  add_ratio_rows(in, out, sink);
  add_feed_rows(in, out, sink);
  add_group_rows(in, out, sink);
  // If no row has a limit, there is no constraint at all; the status says so and lp stays empty.
  if (sink.kinds.empty()) {
    out.status = MixBuildStatus::NoConstraintRow;
    return out;
  }
  out.lp = LpProblem(out.feed_costs);
  // Sink rows already have exactly one value per column, so add_row neither pads nor cuts them.
  out.lp.matrix.reserve(sink.kinds.size() * out.feed_prices.size());
  for (std::size_t i = 0; i < sink.kinds.size(); ++i) {
    out.lp.add_row(sink.coefficients[i], lp_kind(sink.kinds[i]), sink.rhs[i]);
  }
  return out;
}

}  // namespace zelk
