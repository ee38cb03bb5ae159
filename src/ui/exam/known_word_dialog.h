// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "ui/qt_control.h"

namespace glossik {

// Control numbers of "Do you really know that word?".
namespace knownWordDialog {
constexpr Control dialog{136, "knownWordDialog"};
constexpr Control keepIt{1, "keepIt"};
constexpr Control knownCards{2, "knownCards"};
}  // namespace knownWordDialog

// "Do you really know that word?" (dialog 136): 1 for "Keep It", 2 for
// "Known Cards", Escape and the close box.
class KnownWordDialog final : public QDialog {
    Q_OBJECT
public:
    explicit KnownWordDialog(QWidget* parent = nullptr);
    void reject() override { done(2); }
};

}  // namespace glossik
