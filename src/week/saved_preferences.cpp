/*
 * Loads the folder's preferences and, when reading fails, alerts the user but still returns the
 * record LoadPreferences gave.
 */
#include "week/saved_preferences.h"

#include "storage/config_file.h"
#include "log/failure_messages.h"

namespace hrk {

Preferences LoadSavedPreferences(Program& program) {
    IoResult failure;
    Preferences prefs = LoadPreferences(program.folder, failure);
    if (!failure) program.ui.Alert(IoFailureMessage(failure, false));
    return prefs;
}

}  // namespace hrk
