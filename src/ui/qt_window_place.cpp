// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

namespace glossik {

// Keeps each window's place under its name in state.windowPlaces and applies it when the window
// opens again. A name without an entry leaves the window as it is.
void restoreWindowPlace(QWidget& window, const AppState& state, const std::string& name) {
    const auto kept = state.windowPlaces.find(name);
    if (kept == state.windowPlaces.end()) return;
    std::vector<WindowPlace> screens;
    std::size_t primary = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Taken before the push, the size is the index this screen is about to get.
        if (screen == QGuiApplication::primaryScreen()) primary = screens.size();
        const QRect area = screen->availableGeometry();
        screens.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    const WindowPlace place = placeOnScreens(kept->second, screens, primary);
    window.resize(place.width, place.height);
    window.move(place.x, place.y);
}

void keepWindowPlace(const QWidget& window, AppState& state, const std::string& name) {
    // A maximised window keeps the place it returns to.
    const QRect frame = window.isMaximized() ? window.normalGeometry() : window.geometry();
    if (frame.width() <= 0 || frame.height() <= 0) return;
    // pos() counts the window's frame, as move() does on restoring; the inner corner would shift
    // the window by its title bar each time.
    const QPoint at = window.isMaximized() ? frame.topLeft() : window.pos();
    const WindowPlace place{at.x(), at.y(), frame.width(), frame.height()};
    WindowPlace& kept = state.windowPlaces[name];
    // An unmoved window spares writing the preferences file.
    if (kept == place) return;
    kept = place;
    // Only a convenience: a place that cannot be kept is not worth a box.
    saveWindowPlaces(state.prefsFile, state.windowPlaces);
}

}  // namespace glossik
