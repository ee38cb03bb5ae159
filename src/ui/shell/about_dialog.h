#pragma once

#include <QDialog>

namespace glossik {

// Control numbers of the about box.
namespace aboutDialog {
constexpr int ok = 1;
}  // namespace aboutDialog

// The about box: icon, version, credits, contact and two notes; OK closes it.
class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace glossik
