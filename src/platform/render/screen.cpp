/*
 * Holds one screen size and safe area for the whole program; until an area is set, the full screen
 * counts as safe.
 */
#include "platform/render/screen.h"

namespace Screen {
namespace {

int screenWidth = 640;
int screenHeight = 1136;
std::optional<Rect> safeArea;

}  // namespace

int Width() { return screenWidth; }
int Height() { return screenHeight; }
Vec2 Size() { return Vec2(screenWidth, screenHeight); }
float Aspect() { return Size().x / Size().y; }
Rect SafeArea() { return safeArea.value_or(Rect{{0, 0}, Size()}); }

// A new size forgets the safe area, so SetSafeArea must come after it. Sides stay at least 1,
// which keeps Aspect from dividing by zero.
void SetSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
  safeArea.reset();
}

void SetSafeArea(const Rect& area) { safeArea = area; }

}  // namespace Screen
