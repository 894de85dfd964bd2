#pragma once

#include "game/game.h"

#include <QStringList>

#include <optional>

namespace mirelo {

// Where a dialog's folder list starts: the first of candidates that is an existing folder, or
// the system drive's root when none is. A remembered folder may have been removed or be on a
// drive that is not mounted now, so each candidate is checked, and empty ones are skipped.
QString firstExistingFolder(const QStringList &candidates);

// Where a user keeps pictures: their Pictures folder, then their home folder.
QStringList pictureFolders();

// Where the save dialog opens: the folder the user last saved to, else the background folder of
// firstGame, the first game a search found (its game folder until tiles are saved there, which
// makes it), as firstExistingFolder() picks. No search for the game is made here: the window
// searches off the GUI thread.
QString saveStartFolder(const std::optional<game::Installation> &firstGame);

// The root of the mounted volume that holds folder, as the drive list names it.
QString driveOf(const QString &folder);

} // namespace mirelo
