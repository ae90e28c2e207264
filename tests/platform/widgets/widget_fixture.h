// A canvas that fills a screen of 540 x 960, so that one unit is one pixel, and ways to touch it.
#pragma once

#include <gmock/gmock.h>

#include "platform/input/input_feed.h"
#include "platform/render/screen.h"
#include "platform/widgets/widgets.h"
#include "support/frames.h"

class WidgetTest : public testing::Test {
 protected:
  WidgetTest() {
    Screen::SetSize(540, 960);
    canvas = root->Add<Canvas>(CanvasSpace::Overlay);
  }
  // A test may hear the buttons' sounds through something of its own, gone with it.
  ~WidgetTest() override { Button::SoundPlayer() = {}; }

  // Measured from the parent's bottom left corner.
  static Node Box(Node parent, std::string name, Vec2 centre, Vec2 size = {100, 100}) {
    const Node box = parent->AddChild(std::move(name));
    box->Place(Anchor::BottomLeft, centre, size);
    return box;
  }

  static void Tap(Vec2 point) {
    InputFeed::Tap(point);
    StepFrames(3);
  }
  static void Tap(Node object) { Tap(Pointer::ScreenCentreOf(object)); }

  // Leaves the finger down.
  static void Slide(Vec2 from, Vec2 to, int frames = 5) {
    InputFeed::Press(from);
    StepFrames(1);
    for (int frame = 1; frame <= frames; ++frame) {
      InputFeed::Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      StepFrames(1);
    }
  }
  static void Lift(Vec2 point) {
    InputFeed::Lift(point);
    StepFrames(2);
  }

  static std::vector<std::string> HitsAt(Vec2 point) {
    std::vector<std::string> names;
    for (const WidgetHit& hit : Pointer::Raycast(point)) names.push_back(hit.object->Name());
    return names;
  }

  Node root = SceneObject::Create("Canvas");
  Ref<Canvas> canvas;
};
