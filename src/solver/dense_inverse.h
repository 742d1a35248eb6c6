// The inverse of a small dense block, for the basis factorisations of the simplex core (in double)
// and of its settling step (in long double): one elimination for both number types; and the storage
// of the engine's square work arrays.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace zelk {

// Storage whose elements a vector leaves as the memory was: a resize writes nothing. The engine's
// square arrays are m x m (1.6 MB each in long double at 321 rows) and every engine, the settling
// step's doubt check included, is built afresh: zero-filling them, element by element in long
// double, cost more than the check itself, and each page written was a page fault. Zeroed storage
// comes from calloc and reads as zeros; scratch storage holds whatever it holds until written. Pages
// no step reaches are never touched.
template <typename T, bool kZeroed>
struct UnwrittenStorage {
  static_assert(std::is_trivial_v<T>);
  using value_type = T;
  template <typename U>
  struct rebind {
    using other = UnwrittenStorage<U, kZeroed>;
  };
  UnwrittenStorage() = default;
  template <typename U>
  UnwrittenStorage(const UnwrittenStorage<U, kZeroed>&) noexcept {}
  T* allocate(std::size_t n) {
    void* p = kZeroed ? std::calloc(n, sizeof(T)) : std::malloc(n * sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }
  // An element made without a value is left as the memory holds it (malloc and calloc storage holds
  // objects of a trivial type already; calloc's are +0.0 or 0).
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const UnwrittenStorage<U, kZeroed>&) const noexcept {
    return true;
  }
};

// A work array of zeros, and one of scratch that every use writes before it reads.
template <typename T>
using ZeroedArray = std::vector<T, UnwrittenStorage<T, true>>;
template <typename T>
using ScratchArray = std::vector<T, UnwrittenStorage<T, false>>;
// The array as n elements of fresh memory (the old one, whatever it held, is released).
template <typename Array>
void make_fresh(Array& array, std::size_t n) {
  array = Array(n);
}

// Every element to +0.0 (or 0) at memset speed: all-zero bytes are +0.0 in double and in long
// double, whose padding bytes nothing reads. std::fill stores a long double at a time.
template <typename T>
void clear_all(T* values, std::size_t count) {
  static_assert(std::is_trivial_v<T>);
  if (count > 0) std::memset(static_cast<void*>(values), 0, count * sizeof(T));  // an empty array has no data
}

// Gauss-Jordan with partial pivoting on the k x k row-major matrix a, which it overwrites; inverse
// (k x k) receives a^-1. False when a column's largest remaining entry is not above `singular`.
//
// Only what a later step reads is computed: the entries of a right of the pivot column (those left of
// it are done with), and the entries of the inverse where its pivot row is not 0.0 (elsewhere a row
// would change by factor * 0.0, which leaves every non-zero as it is). Such skipped work can change
// no more than the sign of a zero, and the inverse's users add 0.0 to every entry they take. The
// inverse fills in column by column as the rows are pivoted on; in long double each skipped entry is
// a load and a store the x87 unit makes at a crawl.
template <typename Real>
bool gauss_jordan_inverse(Real* a, Real* inverse, std::size_t k, Real singular) {
  clear_all(inverse, k * k);
  for (std::size_t i = 0; i < k; ++i) inverse[i * k + i] = Real{1};
  std::vector<std::size_t> live(k);  // columns where the inverse's pivot row is not 0.0
  for (std::size_t col = 0; col < k; ++col) {
    std::size_t best = col;
    for (std::size_t g = col + 1; g < k; ++g) {
      if (std::fabs(a[g * k + col]) > std::fabs(a[best * k + col])) best = g;
    }
    if (!(std::fabs(a[best * k + col]) > singular)) return false;
    if (best != col) {
      std::swap_ranges(a + best * k + col, a + best * k + k, a + col * k + col);
      std::swap_ranges(inverse + best * k, inverse + best * k + k, inverse + col * k);
    }
    Real* const pivot_row = a + col * k;
    Real* const inverse_pivot_row = inverse + col * k;
    const Real pivot = pivot_row[col];
    for (std::size_t j = col + 1; j < k; ++j) pivot_row[j] /= pivot;
    std::size_t live_count = 0;
    for (std::size_t j = 0; j < k; ++j) {
      if (inverse_pivot_row[j] == Real{0}) continue;
      inverse_pivot_row[j] /= pivot;
      live[live_count++] = j;
    }
    for (std::size_t g = 0; g < k; ++g) {
      const Real factor = a[g * k + col];
      if (g == col || factor == Real{0}) continue;
      Real* const row = a + g * k;
      for (std::size_t j = col + 1; j < k; ++j) row[j] -= factor * pivot_row[j];
      Real* const inverse_row = inverse + g * k;
      for (std::size_t c = 0; c < live_count; ++c) inverse_row[live[c]] -= factor * inverse_pivot_row[live[c]];
    }
  }
  return true;
}

}  // namespace zelk
