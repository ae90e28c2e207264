// Eases: how a tween's progress follows its time.
#pragma once

#include "platform/base/enum_names.h"

// Each family comes as In, Out and InOut, in that order.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine,          InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,       InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,       InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,          InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,    InFlash, OutFlash, InOutFlash)
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 at t = 0 and 1 at t = 1; some overshoot in between.
float Eased(Ease ease, float t);
