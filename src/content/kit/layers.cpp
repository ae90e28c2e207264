#include "content/kit/layers.h"

#include "platform/scene/layers.h"
#include "platform/scene/resources.h"

namespace {

// Those that the game asks for by name.
const ContentRegistration kLayerNames([] {
  Layers::Name(Layer::Terrain, "Terrain");
  Layers::Name(Layer::OverDraw, "2D_over_draw");
  Layers::Name(Layer::Cards, "UI_CARDS_3D");
  Layers::Name(Layer::Smoke, "SMOKE_EFFECT");
  Layers::Name(Layer::Daytime, "DAYTIME");
  Layers::Name(Layer::Nighttime, "NIGHTTIME");
});

}  // namespace
