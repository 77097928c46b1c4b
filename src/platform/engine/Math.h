#pragma once

namespace hatchery {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

// Red, green, blue and alpha as fractions 0..1; FromBytes takes 8-bit values.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace hatchery
