#pragma once

#include "backup/backups.h"
#include "game/game.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What the main window asks and tells the player in message boxes besides its errors (see
// errormessage.h). Each box waits for the answer over parent.
namespace mirelo::questions {

// Whether path is one tile of a whole set beside it that the player wants loaded as one picture.
bool askLoadWholeBackground(QWidget *parent, const QString &path);

// Asks what a save into folder does with the HD background: liblist.gam is changed only after a
// yes, the first time for each game; an "800 × 600" save while Mirelo's HD background is in force
// asks whether to take it out. False when the save is called off.
bool askHdChoice(QWidget *parent, const QString &folder, backup::SaveChoice &choice);

// Tells the player what would stop the game from showing the tiles just saved (or brought back)
// into folder, and offers the one repair Mirelo can make. The check it made.
game::CheckResult reportGameCheck(QWidget *parent, const QString &folder);

// An HD save of the picture, into the game's background folder.
struct HdSave
{
    QString folder;
    backup::SaveChoice choice;
};
// With valve's HD layouts in force (Half-Life's own picture) the saved tiles are not what the
// game shows: offers the HD save of hdSize, the HD size chosen or the one to offer. The save the
// player said yes to.
std::optional<HdSave> offerHdSave(QWidget *parent, const game::CheckResult &check,
                                  const std::optional<QSize> &hdSize);

// Says, after a load, that part of the picture on show is damaged in its file.
void showLoadWarnings(QWidget *parent, const QStringList &warnings);

// What a save says besides having written the tiles.
void showSaveNotes(QWidget *parent, const QStringList &notes);

} // namespace mirelo::questions
