/*
 * Checks what a card shows: its sprite and rank letter, the pixels drawn on screen, and the mesh
 * built round its sprite. The first two tests play on the CardTable board, the last needs only a
 * scene object.
 */
#include "board/card_table.h"
#include "board/cards/card_service.h"
#include "board/cards/ui_card_image.h"
#include "board/cards/ui_playing_card.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/pointer.h"
#include "support/offscreen.h"

namespace Vantu {
namespace {

TEST_F(CardTable, FacesFollowTheDecksFormat) {
  Begin();
  DealHand({Heart(12), Spade(1), kFirstJoker, Club(2), Club(4), Club(6), Club(8), Club(10)});
  const auto queen = CardOf(Heart(12))->Object()->Get<UIPlayingCard>();
  const auto joker = CardOf(kFirstJoker)->Object()->Get<UIPlayingCard>();
  EXPECT_EQ(queen->Background()->sprite.name, "face_hearts_12");
  EXPECT_EQ(joker->Background()->sprite.name, "face_joker");
  EXPECT_EQ(joker->RankText()->text, "");

  // Held by reference, so each assignment changes the service's own format, and the card must
  // follow without being dealt again.
  auto& format = Framework::Service::Get<Orvia::Services::ICardService>()->ActiveDeckFormat();
  EXPECT_EQ(queen->RankText()->text, "Q");
  format = DeckFormats::Russian;
  EXPECT_EQ(queen->RankText()->text, "Д");
  format = static_cast<DeckFormats>(9);
  EXPECT_EQ(queen->RankText()->text, "Д");
}

// The face's colour has no alpha, so a shader that failed would leave nothing of the card to see.
TEST_F(CardTable, CardsAreDrawnAndStrengthGildsThem) {
  Offscreen screen;
  Begin();
  DealHand();
  const auto card = CardOf(Diamond(4));
  const Vec3 margin = GameBoard::Camera_3DCards->WorldToScreen(card->Object()->ToWorld({-58, -20, 0}));
  const auto paper = [&] {
    screen.Capture();
    return screen.At(static_cast<int>(margin.x), static_cast<int>(margin.y));
  };

  EXPECT_THAT(paper(), Shows(Color::Hex(0xFBF5E6), 0.1f));
  card->strengthenCard();
  StepSeconds(1.5f);
  // Plain paper has blue at 0xE6, about 0.9, so blue under 0.5 with red still high means gold.
  EXPECT_LT(paper().b, 0.5f);
  EXPECT_GT(paper().r, 0.8f);
}

TEST(CardImage, PutsARingRoundItsSprite) {
  const Node object = SceneObject::Create("Card");
  object->SetSize({100, 140});
  const auto image = object->Add<UICardImage>();
  EXPECT_TRUE(image->CurrentMesh().IsEmpty());

  image->SetSprite("face_joker");
  const Mesh& mesh = image->CurrentMesh();
  // 30 indices are ten triangles: two for the sprite and eight for the ring. The ring is 26 wide,
  // so its far corner is at 50 + 26, 70 + 26, and uv2 divides by the full 152 by 192.
  ASSERT_EQ(mesh.indices.size(), 30u);
  EXPECT_EQ(mesh.vertices[7].position, Vec3(76, 96, 0));
  EXPECT_EQ(mesh.vertices[2].position, Vec3(-50, -70, 0));
  EXPECT_EQ(mesh.vertices[2].uv2, Vec2(26.f / 152, 26.f / 192));
  EXPECT_EQ(mesh.vertices[0].uv, mesh.vertices[2].uv);
}

}  // namespace
}  // namespace Vantu
