#pragma once

#include <QPushButton>

namespace glossik {

// A flat button that shows only its picture. Styles draw no focus on a flat
// button, so it draws its own frame in the highlight colour, whatever the style.
class PictureButton final : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glossik
