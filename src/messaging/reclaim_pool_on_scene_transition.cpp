/*
 * Listens for the stage-change signal only while enabled, and answers it by taking back the pool's
 * copies while the scene being left still exists.
 */
#include "messaging/reclaim_pool_on_scene_transition.h"

#include "core/pooling/template_pooling.h"
#include "messaging/signals/app.h"

void ReclaimPoolOnSceneTransition::OnWake() {
  if (!_pool) _pool = Object()->Get<MultiTemplatePool>();
}

void ReclaimPoolOnSceneTransition::OnEnable() {
  Hub::Subscribe<Signals::AppStageChanging>(this, &ReclaimPoolOnSceneTransition::OnSceneChanging);
}

void ReclaimPoolOnSceneTransition::OnDisable() { Hub::UnsubscribeAll(this); }

void ReclaimPoolOnSceneTransition::OnSceneChanging() { _pool->ReclaimAll(); }
