#pragma once
#include <array>
#include <cstddef>

namespace hatchery {

// A fixed array with every entry at one start value, for the state's "all true" and "all Unknow" arrays.
template <class T, std::size_t N>
std::array<T, N> FilledArray(const T& value) {
  std::array<T, N> a;
  a.fill(value);
  return a;
}

}  // namespace hatchery
