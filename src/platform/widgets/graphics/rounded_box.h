// A rectangle with round corners and a rim, which needs no art.
#pragma once

#include "platform/widgets/graphics/graphic.h"

struct BoxShape {
  bool operator==(const BoxShape&) const = default;

  float radius = 12;
  float rimWidth = 0;
  Color rim = Color::Black();
  float softness = 1;  // The width over which its edge fades; a wide one makes a shadow.
};

class RoundedBox : public MeshGraphic, public BoxShape {
 public:
  explicit RoundedBox(Color color = Color::White(), const BoxShape& shape = {});

 protected:
  void BuildMesh(Mesh& mesh, const Rect& area) override;
  void NoticeChanges() override;

 private:
  BoxShape _built;
};
