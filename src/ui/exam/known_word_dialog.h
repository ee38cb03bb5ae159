#pragma once

#include <QDialog>

namespace glossik {

// Control numbers of "Do you really know that word?".
namespace knownWordDialog {
constexpr int dialog = 136;
constexpr int keepIt = 1;
constexpr int knownCards = 2;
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
