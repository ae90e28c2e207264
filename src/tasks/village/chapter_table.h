// Where each chapter lies on the map.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"
#include "tasks/village/task_object.h"

class Chapter : public Component {
 public:
  Ref<Vantu::TaskObject> PrimaryTask() const { return _primaryTask; }

  Ref<Vantu::TaskObject> _primaryTask;
  // What the camera looks at when the chapter is the player's.
  Node Origin;

 private:
  void OnWake() override { Origin = _primaryTask->Object(); }
};

// The active chapters at or below its object, in order, from 0.
class ChapterTable : public Component {
 public:
  int Count() const { return static_cast<int>(_chapters.size()); }
  const std::vector<Ref<Chapter>>& Chapters() const { return _chapters; }
  Ref<Chapter> operator[](int index) const { return _chapters.at(index); }

 private:
  void OnWake() override { _chapters = Object()->GetAllInChildren<Chapter>(); }

  std::vector<Ref<Chapter>> _chapters;
};
