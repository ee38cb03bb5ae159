// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "ui/qt_control.h"
#include "ui/qt_ui_context.h"

namespace glossik {

// Control numbers of "Search for...".
namespace searchDialog {
constexpr Control search{1, "search"};
constexpr Control prompt{1021, "prompt"};
constexpr Control field{1022, "field"};
}  // namespace searchDialog

// The small modal "Search for..." dialog: a prompt, the search text and "Search".
class SearchDialog final : public QDialog {
    Q_OBJECT

public:
    SearchDialog(UiContext& ui, int promptText, std::string_view start, QWidget* parent);
    // The field's text as card bytes.
    std::string text() const;

private:
    void search();

    UiContext ui_;
    QLineEdit* field_ = nullptr;
};

// Runs the search dialog through the modal seam. The search text as "Search" read
// it, or the starting text when the dialog was closed in any other way.
std::string runSearchDialog(UiContext& ui, QWidget* parent, int promptText, std::string_view start);

}  // namespace glossik
