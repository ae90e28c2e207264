// The smaller levels of a page, worked out on the processor while the page is unpacked, filtered as the
// software driver filters its own: making them there first compiles a shader, which would hold up the
// first frame longer than all its pages take to read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class SmallerLevels {
 public:
  // Whether a page of this size can have them: its rows must pair within the bands it arrives in.
  static bool Fit(int width, int height) { return width % 2 == 0 && height % 2 == 0; }

  // For a page of four bytes a pixel, down to lastLevel (at least 1).
  SmallerLevels(int width, int height, int lastLevel);

  // Rows of the full size in the texture's order, starting at an even row.
  void Add(std::span<const std::uint8_t> rows, int bottom);
  // Levels 1 to lastLevel, each as the texture keeps it, bottom row first.
  std::vector<std::vector<std::uint8_t>> Levels() const;
  // Whether every level halves the one above it evenly, and so is the driver's own to the byte; where a
  // level has an odd side, the driver's may differ from these by 1 in a few bytes.
  bool AsTheDriverMakesThem() const {
    const int evenly = 1 << _lastLevel;
    return _width % evenly == 0 && _height % evenly == 0;
  }

 private:
  int _width;
  int _height;
  int _lastLevel;
  std::vector<std::uint8_t> _half;  // Level 1, filled as the rows arrive.
};
