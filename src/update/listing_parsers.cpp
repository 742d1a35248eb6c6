#include "update/listing_parsers.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdlib>

#include "core/turkish_text.h"
#include "platform/text/remote_listing.h"

namespace zelk {
namespace {

constexpr std::string_view kAnchor = "<A HREF=";
// How far before a name FINDFILEINDIRECTORY looks for the anchor of the link that holds it.
constexpr std::size_t kLinkLookBack = 20;

std::string ltrim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::size_t find_nocase(std::string_view text, std::string_view what, std::size_t from = 0) {
  return upper_ascii(text).find(upper_ascii(what), from);
}

// The text between the first two double quotes from `from` on.
std::string quoted_link(std::string_view line, std::size_t from) {
  const auto open = line.find('"', from);
  if (open == std::string_view::npos) return {};
  const auto close = line.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(line.substr(open + 1, close - open - 1));
}

bool usable_link(const std::string& link) { return !link.empty() && link != ".."; }

// "MM/DD/YY" or "MM/DD/YYYY"; two-digit years from 50 on are of the last century.
ListingDate us_date(std::string_view word) {
  int parts[3] = {};
  const char* at = word.data();
  const char* const end = word.data() + word.size();
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && (at == end || *at++ != '/')) return {};
    const auto [next, error] = std::from_chars(at, end, parts[i]);
    if (error != std::errc()) return {};
    at = next;
  }
  auto [month, day, year] = parts;
  if (year < 100) year += year < 50 ? 2000 : 1900;
  if (month < 1 || month > 12 || day < 1 || day > 31) return {};
  return {year, month, day};
}

// The listing line that holds position `at` of a page in capitals, [from, to): between the line feeds
// around it and, on a page that has them, the "<BR>" marks, whichever are nearer. A page may part its
// rows by either, or by both, and a row never holds one; `to` is the mark that ends the line, or the
// page's end.
struct LineSpan {
  std::size_t from = 0;
  std::size_t to = 0;
};

// The marks of one kind (a line feed, "<BR>", a quote) around places asked in rising order. Each mark
// is found once, so a page costs one pass however many places of a name it holds: searching back and
// forth from every place would cost a one-line page its whole length at each of them.
class MarkCursor {
 public:
  MarkCursor(std::string_view page, std::string_view mark) : page_(page), mark_(mark), next_(page.find(mark)) {}
  // The last mark that starts at or before `at`; npos for none.
  std::size_t last_up_to(std::size_t at) {
    pass(at);
    return next_ == at ? next_ : before_;
  }
  // The first mark that starts at or after `at`; npos for none.
  std::size_t first_from(std::size_t at) {
    pass(at);
    return next_;
  }

 private:
  void pass(std::size_t at) {
    assert(at >= asked_ && "places are asked in rising order");
    asked_ = at;
    while (next_ != std::string_view::npos && next_ < at) {
      before_ = next_;
      next_ = page_.find(mark_, next_ + 1);
    }
  }

  std::string_view page_;
  std::string_view mark_;
  std::size_t before_ = std::string_view::npos;
  std::size_t next_;
  std::size_t asked_ = 0;
};

// The lines of a page in capitals, for places asked in rising order.
class PageLines {
 public:
  PageLines(std::string_view page, bool breaks) : page_(page), feeds_(page, "\n") {
    if (breaks) breaks_.emplace(page, kBreak);
  }

  LineSpan at(std::size_t pos) {
    constexpr auto npos = std::string_view::npos;
    LineSpan span;
    if (const auto lf = feeds_.last_up_to(pos); lf != npos) span.from = lf + 1;
    std::size_t end = feeds_.first_from(pos);
    if (breaks_) {
      if (const auto br = breaks_->last_up_to(pos); br != npos) span.from = std::max(span.from, br + kBreak.size());
      end = std::min(end, breaks_->first_from(pos));
    }
    span.to = std::max(span.from, std::min(end, page_.size()));
    return span;
  }

 private:
  static constexpr std::string_view kBreak = "<BR>";
  std::string_view page_;
  MarkCursor feeds_;
  std::optional<MarkCursor> breaks_;
};

// A row read around a place of the name, and where the search for the name goes on.
struct RowRead {
  std::optional<ListingRow> row;
  std::size_t resume = 0;
};

// The row, among the places `file` stands in `page`, that names it whole: the name may also end an
// earlier name ("old-<file>") or begin a longer one ("<file>.sig"). `read_row(at)` reads the row of the
// place `at` and resumes the search past what it read, so that a row is read once however often the
// name stands in it; the places come in rising order, as the readers' mark cursors need.
template <class ReadRow>
std::vector<ListingRow> row_naming(std::string_view page, std::string_view file, ReadRow read_row) {
  for (auto at = page.find(file); at != std::string_view::npos;) {
    RowRead read = read_row(at);
    if (read.row && read.row->name == file) return {std::move(*read.row)};
    at = page.find(file, read.resume);
  }
  return {};
}

}  // namespace

ServerKind EXTRACTSERVERFROMRESPONSE(std::string_view header, const ServerKind& previous) {
  const std::string h = upper_ascii(header);
  const auto at = h.find("SERVER");
  if (at == std::string::npos) return previous;
  const std::string rest = h.substr(at + 6);
  if (rest.find("APACHE") != std::string::npos) return {"APACHE", {}};
  if (rest.find("IIS") != std::string::npos) {
    ServerKind kind{"IIS", {}};
    if (const auto v = rest.find("IIS/"); v != std::string::npos) kind.version = rest.substr(v + 4, 3);
    return kind;
  }
  if (rest.find("LITESPEED") != std::string::npos) return {"LITESPEED", {}};
  return previous;
}

std::string GETVOTIME(std::string_view time) {
  std::string t = upper_ascii(trim_text(time));
  const auto strip = [&](std::string_view mark) {
    if (const auto at = t.find(mark); at != std::string::npos) t.erase(at, mark.size());
  };
  const bool pm = t.find("PM") != std::string::npos;
  const bool am = t.find("AM") != std::string::npos;
  if (pm || am) {
    int hour = std::atoi(t.substr(0, 2).c_str());
    // 12 PM is noon and 12 AM midnight.
    if (pm && hour < 12) hour += 12;
    if (am && hour == 12) hour = 0;
    char hh[4];
    std::snprintf(hh, sizeof hh, "%02d", hour % 100);
    t = hh + (t.size() > 2 ? t.substr(2) : std::string());
    strip(pm ? "PM" : "AM");
    t = trim_text(t);
  }
  if (t.size() == 5) t += ":00";
  return t;
}

std::string GETFNAME(std::string_view link, bool folder) {
  std::string n(link);
  if (folder && !n.empty()) n.pop_back();
  const auto slash = n.rfind('/');
  return slash == std::string::npos ? n : n.substr(slash + 1);
}

std::optional<ListingRow> GETFILEAPACHE(std::string_view line, std::size_t anchor) {
  const std::string link = quoted_link(line, anchor);
  if (!usable_link(link) || !net::plain_name(link)) return std::nullopt;
  ListingRow row;
  row.name = link;
  const auto end = find_nocase(line, "</A>", anchor);
  if (end == std::string::npos) return row;
  const std::string rest = ltrim(line.substr(end + 4));
  const auto blank = rest.find(' ');
  if (blank == std::string::npos) {
    row.date = HTTPDATE2DATE(rest, "-");
    return row;
  }
  row.date = HTTPDATE2DATE(rest.substr(0, blank), "-");
  const std::string after = rest.substr(blank + 1);
  if (const auto b2 = after.find(' '); b2 != std::string::npos) {
    row.time = GETVOTIME(after.substr(0, b2));
    const std::string tail = ltrim(after.substr(b2));
    // The size is the last column: a trimmed line has no blank after it.
    row.size_text = tail.substr(0, tail.find(' '));
  }
  return row;
}

std::optional<ListingRow> GETFILE(std::string_view line, std::size_t anchor) { return GETFILEAPACHE(line, anchor); }

std::optional<ListingRow> GETFILEIIS(std::string_view line) {
  std::string l = STRIPDAYFROM(line);
  const auto anchor = find_nocase(l, kAnchor);
  if (anchor == std::string::npos) return std::nullopt;
  const std::string link = quoted_link(l, anchor);
  if (!usable_link(link)) return std::nullopt;
  ListingRow row;
  const SplitPath parts = MYSPLITPATH(link);
  row.name = parts.name + parts.extension;
  if (!net::plain_name(row.name)) return std::nullopt;
  l.erase(anchor);
  const auto colon = l.find(':');
  if (colon == std::string::npos || colon < 2) return row;
  row.date = HTTPDATE2DATE(l.substr(0, colon >= 3 ? colon - 3 : 0), " ");
  const std::string rest = trim_text(l.substr(colon - 2));
  for (const std::string_view mark : {std::string_view("AM "), std::string_view("PM ")}) {
    const auto at = rest.find(mark);
    if (at == std::string::npos) continue;
    row.time = GETVOTIME(rest.substr(0, at + 2));
    const std::string tail = ltrim(rest.substr(at + 3));
    const auto blank = tail.find(' ');
    row.size_text = blank == std::string::npos ? tail : tail.substr(0, blank);
    break;
  }
  return row;
}

std::optional<ListingRow> GETFILEFTP(std::string_view line, std::size_t anchor) {
  const std::string link = quoted_link(line, anchor);
  if (!usable_link(link)) return std::nullopt;
  ListingRow row;
  const std::string before = ltrim(line.substr(0, anchor));
  const auto b1 = before.find(' ');
  const std::string first = before.substr(0, b1);
  const std::string rest1 = b1 == std::string::npos ? std::string() : ltrim(before.substr(b1 + 1));
  const auto b2 = rest1.find(' ');
  row.date = us_date(first);
  row.time = GETVOTIME(rest1.substr(0, b2));
  const std::string remaining = b2 == std::string::npos ? std::string() : rest1.substr(b2 + 1);
  if (upper_ascii(remaining).find("DIR") != std::string::npos) {
    row.attributes = "D";
    row.name = GETFNAME(link, true);
  } else {
    row.name = GETFNAME(link, false);
    row.attributes = "A";
    std::string digits;
    for (char c : remaining)
      if (c != ',') digits += c;
    row.size = std::strtoull(trim_text(digits).c_str(), nullptr, 10);
  }
  if (!net::plain_name(row.name)) return std::nullopt;
  return row;
}

std::vector<ListingRow> FTPDIRECTORY(std::string_view page) {
  std::vector<ListingRow> rows;
  std::size_t start = 0;
  while (start < page.size()) {
    auto nl = page.find('\n', start);
    if (nl == std::string_view::npos) nl = page.size();
    // Lines are taken 250 characters wide, as the page was read.
    std::string_view line = page.substr(start, std::min<std::size_t>(nl - start, 250));
    start = line.size() < nl - start ? start + line.size() : nl + 1;
    if (trim_text(line).empty()) break;
    if (const auto a = find_nocase(line, kAnchor); a != std::string::npos)
      if (auto row = GETFILEFTP(line, a)) rows.push_back(*row);
  }
  return rows;
}

std::vector<ListingRow> FINDFILEINPAGE(std::string_view page_text, const ServerKind& kind, std::string_view file,
                                       bool ftp_address) {
  const std::string page = upper_ascii(page_text);
  const std::string f = upper_ascii(file);
  std::vector<ListingRow> rows;
  if (page.empty() || f.empty()) return rows;
  if (ftp_address) {
    for (const ListingRow& row : FTPDIRECTORY(page))
      if (upper_ascii(row.name) == f) return {row};
    return rows;
  }
  PageLines lines(page, page.find("<BR>") != std::string::npos);
  return row_naming(page, f, [&](std::size_t at) {
    const LineSpan span = lines.at(at);
    const std::string line = trim_text(std::string_view(page).substr(span.from, span.to - span.from));
    std::optional<ListingRow> row;
    if (kind.kind == "APACHE" || kind.kind == "LITESPEED") {
      if (const auto a = line.find(kAnchor); a != std::string::npos) row = GETFILEAPACHE(line, a);
    } else if (kind.kind == "IIS") {
      row = GETFILEIIS(line);
    }
    return RowRead{std::move(row), span.to + 1};
  });
}

std::vector<ListingRow> FINDFILEINDIRECTORY(std::string_view page, std::string_view file) {
  constexpr auto npos = std::string_view::npos;
  if (file.empty()) return {};
  // The name is looked for as the server wrote it, the anchor in any case; both texts are the same length.
  const std::string upper = upper_ascii(page);
  PageLines lines(upper, upper.find("<BR>") != npos);
  MarkCursor opening_quotes(upper, "\""), closing_quotes(upper, "\"");
  return row_naming(page, file, [&](std::size_t at) {
    // The link holding the name starts a few characters before it, on its line.
    const LineSpan span = lines.at(at);
    const std::size_t from = std::max(span.from, at >= kLinkLookBack ? at - kLinkLookBack : 0);
    const auto anchor = std::string_view(upper).substr(from, span.to - from).find(kAnchor);
    if (anchor == npos) return RowRead{std::nullopt, span.to + 1};
    // A later place of the name that looks back no further than this anchor would read its row again.
    const std::size_t resume = std::min(from + anchor + kLinkLookBack + 1, span.to + 1);
    // Only a link that is the name gives the row, so the rest of a row is read for that link alone: on a
    // one-line page, reading it at every link would cost the page's length at each. A quote is no blank,
    // so quotes before the line's end stand before its trailing blanks too.
    const std::size_t open = opening_quotes.first_from(from + anchor);
    const std::size_t close = open < span.to ? closing_quotes.first_from(open + 1) : npos;
    if (close >= span.to || page.substr(open + 1, close - open - 1) != file) return RowRead{std::nullopt, resume};
    std::string_view text = page.substr(from, span.to - from);
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    return RowRead{GETFILE(text, anchor), resume};
  });
}

}  // namespace zelk
