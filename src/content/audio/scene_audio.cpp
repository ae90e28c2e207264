/*
 * Registers the template of the audio service, and gives a scene its 2D source and, if a tune is
 * named, a looping music player.
 */
#include "content/audio/scene_audio.h"

#include "audio/audio_service.h"
#include "audio/audio_source_2d.h"
#include "audio/music_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace {

void BuildAudioService(Node root) {
  const auto service = root->Add<Services::AudioService>();
  // Two components of one class, told apart by the audio group that each is given.
  service->_musicVolume = root->Add<AudioVolumeController>(AudioGroup::Music);
  service->_sfxVolume = root->Add<AudioVolumeController>(AudioGroup::Sfx);
}

const ContentRegistration kAudioService([] {
  Template::Register(std::string(Services::AudioService::kTemplate), BuildAudioService);
});

}  // namespace

void AddSceneAudio(Node root, std::string_view music) {
  root->AddChild("AudioSource2D")->Add<Vantu::AudioSource2D>();
  // The 2D source is already in place here, so a scene without a tune can still play its sounds.
  if (music.empty()) return;

  // A top object of its own, since a sting may carry it into the next scene.
  const Node player = root->AddChild("MusicController");
  player->Add<Vantu::MusicController>();
  const Ref<AudioSource> source = player->Add<AudioSource>();
  source->clip = AudioClip::Load(music);
  source->loop = true;
  source->playOnEnable = true;
}
