#include "dialogs/preferences.h"

namespace glossik {

// PLACEHOLDER: replaced by the real reader and writer.
void loadPreferences(Settings&, const std::string&) {}
void savePreferences(const Settings&, const std::string&) {}

}  // namespace glossik
