// Where on the map each chapter lies.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace Vantu {
class TaskObject;
}

class Chapter : public Component {
 public:
  Ref<Vantu::TaskObject> PrimaryTask() const { return _primaryTask; }

  Ref<Vantu::TaskObject> _primaryTask;
  // The primary task's object or, without one, its own.
  Node Origin;

 private:
  void OnWake() override;
};

// Holds the chapters that are at or below its object when it wakes. The first has index 0.
class ChapterTable : public Component {
 public:
  int Count() const { return static_cast<int>(_chapters.size()); }
  const std::vector<Ref<Chapter>>& Chapters() const { return _chapters; }
  Ref<Chapter> operator[](int index) const { return _chapters.at(static_cast<std::size_t>(index)); }

 private:
  void OnWake() override { _chapters = Object()->GetAllInChildren<Chapter>(); }

  std::vector<Ref<Chapter>> _chapters;
};
