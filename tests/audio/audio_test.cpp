/*
 * Steps the game's time and reads mixer levels and the music's volume to check mutes, ducking,
 * button clicks and stings. A duck acts on the master group and a mute on its own group, so one
 * can end without undoing the other.
 */
#include <gmock/gmock.h>

#include "audio/audio_service.h"
#include "audio/music_controller.h"
#include "content/audio/scene_audio.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/app.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/controls/button.h"
#include "support/booted_game.h"

using namespace Vantu;

namespace {

TEST(AudioService, MutesAreStoredAndOutlastADuck) {
  Game::deviceSpecificDataStore().Set("Sfx/Mute", true);
  BootGame();
  EXPECT_EQ(Mixer::Decibels(AudioGroup::Sfx), -80);

  // Their addresses tell the two blockers apart, so each needs a variable of its own.
  const int advert = 0, call = 0;
  auto& blockers = Game::Audio()->AudioBlockers();
  blockers.AddBlocker(&advert);
  blockers.AddBlocker(&call);
  // Toggled during the duck: the music's own mute must still show in its group once the master is
  // back at 0.
  Hub::Publish(Signals::ToggleMusic{});
  blockers.RemoveBlocker(&advert);
  StepSeconds(0.12f);
  EXPECT_EQ(Mixer::Decibels(AudioGroup::Master), -80);

  blockers.RemoveBlocker(&call);
  StepSeconds(0.12f);
  EXPECT_EQ(Mixer::Decibels(AudioGroup::Master), 0);
  EXPECT_EQ(Mixer::Decibels(AudioGroup::Music), -80);
  EXPECT_TRUE(Game::deviceSpecificDataStore().Get("Music/Mute", false));
}

TEST(AudioService, ButtonsClick) {
  BootGame();
  SceneObject::Create("Button")->Add<Button>()->Click();
  EXPECT_TRUE(Game::Audio().As<Component>()->Object()->Get<AudioSource>()->IsPlaying());
}

class Music : public testing::Test {
 protected:
  void SetUp() override {
    BootGame();
    Scenes::Register("Glade", [](Node root) { AddSceneAudio(root, "music_map"); });
    Scenes::Load("Glade");
    StepSeconds(0.9f);
    music = Game::getMusicController();
  }

  float Volume() const { return music->Object()->Get<AudioSource>()->volume; }

  Ref<MusicController> music;
  const AudioClip sting = AudioClip::Load("QV_STG_Lose");
};

TEST_F(Music, DipsUnderAStingAndStaysSilentAfterAVictory) {
  EXPECT_FLOAT_EQ(Volume(), 0.3f);
  music->playSting(sting);
  // Just before the sting ends the music is still down at 0.1; 0.6 seconds after the end it is
  // back at 0.3.
  StepSeconds(sting.Length() - 0.1f);
  EXPECT_FLOAT_EQ(Volume(), 0.1f);
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(Volume(), 0.3f);

  music->playStingAndMuteMusicPermanently(sting);
  StepSeconds(sting.Length() + 3);
  EXPECT_EQ(Volume(), 0);
}

TEST_F(Music, AStingCanOutliveItsScene) {
  music->playSting(sting.Name(), true);
  Scenes::Load("Glade");
  StepSeconds(sting.Length());
  // The old scene's controller lives on until its sting is over; 0.6 seconds later it has gone,
  // and the new scene's remains.
  EXPECT_TRUE(music);
  StepSeconds(0.6f);
  EXPECT_FALSE(music);
  EXPECT_TRUE(Game::getMusicController());
}

}  // namespace
