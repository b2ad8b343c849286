// Where the game keeps its files on the device.
//
// Follows the XDG base-directory rule so the store lands where the desktop expects user data,
// with an override for tests and CI that must not touch the user's real settings.
#pragma once

#include <filesystem>

namespace pa {

// $PUZZLE_ATLAS_DATA_DIR/settings.db if that is set and not empty, else
// $XDG_DATA_HOME/puzzle-atlas/settings.db if that is an absolute path, else
// $HOME/.local/share/puzzle-atlas/settings.db (HOME falling back to the account's home folder).
// Empty when no home folder can be found at all; the store then works in memory only.
std::filesystem::path defaultSettingsPath();

}  // namespace pa
