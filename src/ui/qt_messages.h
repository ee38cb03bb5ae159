// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ports.h"
#include "ui/qt_modal_runner.h"

namespace glossik {

// Message boxes: caption, icon, buttons; no owner window. Texts are shown translated.
class QtMessages final : public Messages {
public:
    explicit QtMessages(ModalRunner& modal) : modal_(modal) {}
    void showBox(BoxKind kind, const Text& caption, const Text& text) override;
    Reply askYesNoCancel(const Text& caption, const Text& text) override;
    Reply askYesNo(const Text& caption, const Text& text) override;
    void fieldWarning(const Text& text) override;
    void endProgram(int status) override;

private:
    ModalRunner& modal_;
};

}  // namespace glossik
