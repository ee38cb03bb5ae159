// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>

#include "session/app_state.h"

namespace glossik {

// A window opens where it stood last, on the screens there are now.
void restoreWindowPlace(QWidget& window, const AppState& state, const std::string& name);
// Where the window stands now is kept for the next time, at once.
void keepWindowPlace(const QWidget& window, AppState& state, const std::string& name);

}  // namespace glossik
