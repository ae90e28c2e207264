// Coins and pages, and the sparkle that they leave when they are picked up.

#include "battle/loot/coins.h"
#include "battle/loot/item.h"
#include "content/kit/kit.h"
#include "core/pooling/template_pooling.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/resources.h"

namespace {

// One name serves for both the template and the sprite, so an item's picture must be called what
// its template is. The builder copies both strings, as it outlives this call.
void RegisterItem(const std::string& name, std::string sound) {
  Template::Register(name, [=](Node root) {
    root->SetLayer(Layer::Interface);
    root->Add<Image>(name)->SizeToSprite();
    root->Add<Vantu::Item>()->collectAudio = AudioClip::Load(sound);
  });
}

void BuildGlitter(Node root) {
  root->SetLayer(Layer::Creatures);
  const auto sparks = root->Add<ParticleSystem>();
  // One burst of nine sparks that shrink to a fifth of their size as they age. Each lives 0.6
  // seconds at the most, while gravity pulls it down and drag slows it.
  sparks->settings = {.sprite = Sprite::Find("shape_sparkle"),
                      .palette = {Palette::Candlelight, Palette::Gold, Palette::Snow},
                      .size = {0.14f, 0.3f},
                      .sizeOverLife = Curve::Linear({{0, 1}, {1, 0.2f}}),
                      .spin = {-200, 200},
                      .duration = 0.1f,
                      .bursts = {{9}},
                      .lifetime = {0.35f, 0.6f},
                      .spread = 80,
                      .speed = {1.2f, 2.6f},
                      .gravity = {0, -3, 0},
                      .drag = 2};
  // The object goes back to its pool only when the particles have stopped, so that no spark is cut
  // short.
  sparks->stopped += {root, [root] { Recycle(root); }};
}

const ContentRegistration kLoot([] {
  // A denomination added to the list gets its template here, provided that there is a sprite
  // called what ItemName returns.
  for (const int denomination : Coins::kDenominations)
    RegisterItem(Coins::ItemName(denomination), "loot_coin");
  RegisterItem("item_page", "loot_page");
  Template::Register("ItemCollectGlitter", BuildGlitter);
});

}  // namespace
