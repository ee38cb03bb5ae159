#pragma once

#include "base/ports.h"
#include "ui/qt_modal_runner.h"

namespace glossik {

// Message boxes: caption, icon, buttons; no owner window.
class QtMessages final : public Messages {
public:
    explicit QtMessages(ModalRunner& modal) : modal_(modal) {}
    void showBox(BoxKind kind, std::string_view caption, std::string_view text) override;
    Reply askYesNoCancel(std::string_view caption, std::string_view text) override;
    Reply askYesNo(std::string_view caption, std::string_view text) override;
    void fieldWarning(std::string_view text) override;
    void endProgram(int status) override;

private:
    ModalRunner& modal_;
};

}  // namespace glossik
