// Two doubles at a time for the hot loops of the simplex core, through the GCC/Clang vector
// extension (SSE2 on x86-64, NEON on ARM, plain code elsewhere).
//
// Why not leave it to the compiler: the loops choose by comparisons (skip a factor not above the
// tolerance, clean a value below it, the steps of a rounding), and under the default
// -ftrapping-math GCC neither if-converts nor vectorises a floating comparison. Written as scalar
// code those choices become branches on data as random as a coin, mispredicted half the time.
//
// Every lane does exactly the IEEE operations of the scalar code beside it, in the same order, so
// the results are the same bit for bit; masks select whole values, never change one.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zelk::lanes {

using Vec = double __attribute__((vector_size(16)));
using Mask = std::int64_t __attribute__((vector_size(16)));
inline constexpr std::size_t kWidth = 2;

inline Vec load(const double* p) {
  Vec v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(double* p, Vec v) { std::memcpy(p, &v, sizeof v); }
inline Vec splat(double x) { return Vec{x, x}; }

inline constexpr std::int64_t kSignBit = std::int64_t{1} << 63;

inline Vec abs(Vec x) { return reinterpret_cast<Vec>(reinterpret_cast<Mask>(x) & ~kSignBit); }
inline Mask sign_of(Vec x) { return reinterpret_cast<Mask>(x) & kSignBit; }
// a where the mask is set, else +0.0.
inline Vec keep(Mask m, Vec a) { return reinterpret_cast<Vec>(reinterpret_cast<Mask>(a) & m); }
inline Vec select(Mask m, Vec a, Vec b) {
  return reinterpret_cast<Vec>((reinterpret_cast<Mask>(a) & m) | (reinterpret_cast<Mask>(b) & ~m));
}

// Scalar twin of keep(): v when the condition holds, else +0.0, without a branch.
inline double keep_if(bool condition, double v) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) & (std::uint64_t{0} - condition));
}
// The settling step's long double has no lanes: a plain choice.
inline long double keep_if(bool condition, long double v) { return condition ? v : 0.0L; }

// row[index[c]] += addend[c] for c < count, an addend not above the tolerance skipped and a sum below
// it stored as 0.0: the update of the inverse, whose rows take the old pivot row's columns. Two at a
// time, each lane gathered from and put back to its own column.
inline void add_cleaned(double* row, const std::size_t* index, const double* addend, std::size_t count,
                        double tolerance) {
  const Vec tol = splat(tolerance);
  std::size_t c = 0;
  for (; c + kWidth <= count; c += kWidth) {
    const Vec a = load(addend + c);
    const Vec sum = Vec{row[index[c]], row[index[c + 1]]} + keep(abs(a) > tol, a);
    const Vec cleaned = keep(~(abs(sum) < tol), sum);
    row[index[c]] = cleaned[0];
    row[index[c + 1]] = cleaned[1];
  }
  for (; c < count; ++c) {
    const double sum = row[index[c]] + keep_if(std::fabs(addend[c]) > tolerance, addend[c]);
    row[index[c]] = keep_if(!(std::fabs(sum) < tolerance), sum);
  }
}
inline void add_cleaned(long double* row, const std::size_t* index, const long double* addend, std::size_t count,
                        long double tolerance) {
  for (std::size_t c = 0; c < count; ++c) {
    const long double sum = row[index[c]] + keep_if(std::fabs(addend[c]) > tolerance, addend[c]);
    row[index[c]] = keep_if(!(std::fabs(sum) < tolerance), sum);
  }
}

}  // namespace zelk::lanes
