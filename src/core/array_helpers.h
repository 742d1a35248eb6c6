// Helpers over lists. Positions are 1-based and 0 means "none", as every caller counts them.
//
// AMAX and AMIN choose the entering and the leaving column of each simplex step, so their tie rule
// (the lowest position wins) decides the pivot sequence; they make one pass over contiguous doubles
// and allocate nothing. Lists of lists are nested std::vector; a value that is not a list (a plain
// number) gives 0 from AMAX, AMIN, AMAXVAL and AMINVAL.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace zelk {

// Position of the largest element, the first one on ties; 0 for an empty list.
inline std::size_t AMAX(std::span<const double> a) noexcept {
  if (a.empty()) return 0;
  std::size_t best = 0;
  double value = a[0];
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] > value) {
      best = i;
      value = a[i];
    }
  }
  return best + 1;
}

// Position of the smallest element, the first one on ties; 0 for an empty list.
inline std::size_t AMIN(std::span<const double> a) noexcept {
  if (a.empty()) return 0;
  std::size_t best = 0;
  double value = a[0];
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] < value) {
      best = i;
      value = a[i];
    }
  }
  return best + 1;
}

inline std::size_t AMAX(const std::vector<double>& a) noexcept { return AMAX(std::span<const double>(a)); }
inline std::size_t AMIN(const std::vector<double>& a) noexcept { return AMIN(std::span<const double>(a)); }

// A plain number is not a list.
template <class T>
  requires std::is_arithmetic_v<T>
constexpr std::size_t AMAX(T) noexcept {
  return 0;
}
template <class T>
  requires std::is_arithmetic_v<T>
constexpr std::size_t AMIN(T) noexcept {
  return 0;
}

// The largest / smallest element itself; 0 for an empty list or a plain number.
inline double AMAXVAL(std::span<const double> a) noexcept { return a.empty() ? 0.0 : a[AMAX(a) - 1]; }
inline double AMINVAL(std::span<const double> a) noexcept { return a.empty() ? 0.0 : a[AMIN(a) - 1]; }
inline double AMAXVAL(const std::vector<double>& a) noexcept { return AMAXVAL(std::span<const double>(a)); }
inline double AMINVAL(const std::vector<double>& a) noexcept { return AMINVAL(std::span<const double>(a)); }
template <class T>
  requires std::is_arithmetic_v<T>
constexpr double AMAXVAL(T) noexcept {
  return 0.0;
}
template <class T>
  requires std::is_arithmetic_v<T>
constexpr double AMINVAL(T) noexcept {
  return 0.0;
}

namespace detail {
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};

template <class T>
void append_dimensions(const std::vector<T>& a, std::vector<std::size_t>& out) {
  out.push_back(a.size());
  if constexpr (is_vector<T>::value) {
    if (!a.empty()) append_dimensions(a.front(), out);
  }
}
}  // namespace detail

// The lengths down the path of first elements: {2, 3} for two rows of three. Only the first element
// of each level is measured; an empty list gives an empty result, an empty first row ends with 0.
template <class T>
std::vector<std::size_t> ADIMENS(const std::vector<T>& a) {
  std::vector<std::size_t> out;
  if (!a.empty()) detail::append_dimensions(a, out);
  return out;
}

// A copy of the list without its element n (1-based, 1 <= n <= size, which callers guarantee); nested
// rows are copied too, so the given list never changes.
template <class T>
std::vector<T> AKILL(const std::vector<T>& a, std::size_t n) {
  std::vector<T> copy = a;
  copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(n - 1));
  return copy;
}

}  // namespace zelk
