// The Qt side of a canvas: the image it plots into and who is told what changed.
#pragma once

#include "platform/graphics.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace platform {

class TCanvas::Impl {
public:
    // changed is told the logical rectangle that a drawing touched, clipped to the surface.
    Impl(QImage& surface, std::function<void(const QRect&)> changed);

    QImage& Surface;
    std::function<void(const QRect&)> Changed;
    int PenX = 0;
    int PenY = 0;
};

} // namespace platform
