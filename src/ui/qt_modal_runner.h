#pragma once

#include <QDialog>

namespace glossik {

// Every modal window of the Qt layer runs through this one seam, so widget tests
// can look at the dialog and press one of its buttons instead of blocking.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int run(QDialog& dialog) = 0;
};

class ExecModalRunner final : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace glossik
