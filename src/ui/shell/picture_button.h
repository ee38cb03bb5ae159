// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace glossik {

// A flat button that shows only its picture, drawn by the style. Where the style
// marks no focus on a flat button, it draws a frame in the highlight colour, so the
// keyboard's place is seen in every style.
class PictureButton final : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossik
