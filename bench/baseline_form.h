// What the two start-up yardsticks share: their window, of the game's client size and in the
// game's form colour, which the start-up probe waits for.
#pragma once

#include "window/panel_layout.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

inline void SetUpBaselineWindow(QWidget& window, const QString& title) {
    window.setWindowTitle(title);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(FormClientWidth, FormClientHeight);
}
