/*
 * Puts the main window's questions and notices to the player in message boxes: each builds a
 * Message and hands it to showMessage, and a question counts as yes only when Yes comes back. The
 * HD questions read and write the per-game permission for liblist.gam in Settings, so that a game
 * already allowed is not asked again, and askHdChoice may also set choice.hdOff. reportGameCheck
 * runs the game check on a saved folder, shows its warnings and runs the layout repair after a
 * yes. offerHdSave builds an HD save only when that check found valve's HD layouts in force and an
 * HD size is known.
 */
#include "questions.h"

#include "background/tileset.h"
#include "dialogs/messagebox.h"
#include "errormessage.h"
#include "game/hdbackground.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mirelo::questions {

namespace {

// Asks a yes-or-no question, preferred the default answer: whether the answer was yes. A text
// that quotes a path keeps it whole on one line.
bool ask(QWidget *parent, const QString &name, const QString &text, QMessageBox::StandardButton preferred,
         bool quotesPath = false)
{
    Message question;
    question.icon = QMessageBox::Question;
    question.name = name;
    question.text = text;
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.preferred = preferred;
    question.quotedNamesWhole = quotesPath;
    // Any answer other than Yes, such as No or closing the box, gives false.
    return showMessage(parent, question) == QMessageBox::Yes;
}

} // namespace

bool askLoadWholeBackground(QWidget *parent, const QString &path)
{
    const QFileInfo file(path);
    // Only a file whose name is a tile's, in a folder that holds a tile set, is asked about; any
    // other path gives false without a box.
    if (!background::isTileFileName(file.fileName()) || !background::holdsTileSet(file.path()))
        return false;
    return ask(
            parent, QStringLiteral("wholeBackgroundQuestion"),
            QCoreApplication::translate(
                    "main_window", "This file is one tile of a menu background. Load the whole background?"),
            QMessageBox::Yes);
}

bool askHdChoice(QWidget *parent, const QString &folder, backup::SaveChoice &choice)
{
    const auto installation = game::installationContaining(folder);
    if (!installation)
        return true; // outside a game the save itself says that an HD background cannot go there
    Settings settings;
    // A save that writes an HD screen needs the player's say for liblist.gam; any other save is
    // asked only whether to take out an HD background in force.
    if (choice.hdScreen) {
        // This game folder was allowed before, so no question is asked.
        if (settings.hdAllowed(installation->gameFolder))
            return true;
        const QString liblist = QDir(installation->gameFolder).filePath(QStringLiteral("liblist.gam"));
        const QString text = QCoreApplication::translate(
                                     "main_window",
                                     "An HD background of %1 × %2 is drawn only when the game's \"%3\" says "
                                     "hd_background \"1\". Mirelo adds that line (and keeps the file as it "
                                     "was first, so that it can be put back). Change it?")
                                     .arg(choice.hdScreen->width())
                                     .arg(choice.hdScreen->height())
                                     .arg(QDir::toNativeSeparators(liblist));
        // No is preferred, and a No calls off the whole save; the last argument keeps the quoted
        // liblist.gam path on one line.
        if (!ask(parent, QStringLiteral("hdQuestion"), text, QMessageBox::No, true))
            return false;
        // A yes is remembered for the game folder, so the next HD save into that game goes ahead
        // without a box.
        settings.setHdAllowed(installation->gameFolder);
        return true;
    }
    const auto inForce = game::hdInForce(*installation);
    // Asked only when an HD background is in force and folder is the game's background folder;
    // anywhere else the save goes on unchanged.
    if (!inForce || !installation->isBackgroundFolder(folder))
        return true;
    const QString text =
            QCoreApplication::translate(
                    "main_window", "Mirelo's HD background of %1 × %2 is in force in this game. Take it out "
                                   "again (its tiles, its layouts and the hd_background line of liblist.gam, "
                                   "all kept first), so that the game shows the 800 × 600 background? With "
                                   "No, the HD background is saved again too.")
                    .arg(inForce->width())
                    .arg(inForce->height());
    // Either answer lets the save go on; the answer only sets hdOff.
    choice.hdOff = ask(parent, QStringLiteral("hdOffQuestion"), text, QMessageBox::No);
    return true;
}

game::CheckResult reportGameCheck(QWidget *parent, const QString &folder)
{
    const game::CheckResult check = game::checkBackground(folder);
    // Without warnings there is no box, and the check goes back as it is.
    if (check.warnings.isEmpty())
        return check;
    Message message;
    message.icon = QMessageBox::Warning;
    message.name = QStringLiteral("gameCheckMessage");
    message.text = QCoreApplication::translate("main_window",
                                               "The tiles were saved, but the game may not show them:\n\n%1")
                           .arg(check.warnings.join(QStringLiteral("\n\n")));
    message.quotedNamesWhole = true;
    // The checked game is named only when the check found one.
    if (check.installation)
        message.text += QStringLiteral("\n\n") + game::checkedGame(*check.installation);
    // Only a check that can be repaired gives the box Yes and No, with No preferred.
    if (check.canRepair()) {
        message.text += QStringLiteral("\n\n") + game::repairQuestion(check);
        message.buttons = QMessageBox::Yes | QMessageBox::No;
        message.preferred = QMessageBox::No;
    }
    // The repair runs only after a Yes.
    if (showMessage(parent, message) != QMessageBox::Yes)
        return check;
    // An empty text means the repair worked; a failure is shown as a write error. The check handed
    // back is the one made before the repair either way.
    const QString failure = game::repairLayouts(check);
    if (!failure.isEmpty())
        showError(parent, Error::make(ErrorCode::CannotWrite, failure));
    return check;
}

std::optional<HdSave> offerHdSave(QWidget *parent, const game::CheckResult &check,
                                  const std::optional<QSize> &hdSize)
{
    // All three are needed: valve's HD layouts in force, a game found, and an HD size to offer;
    // otherwise no box.
    if (!check.hdFromValve || !check.installation || !hdSize)
        return std::nullopt;
    const QString text =
            QCoreApplication::translate(
                    "main_window",
                    "The game shows Half-Life's HD background, not these tiles. Save the picture "
                    "as Mirelo's HD background of %1 × %2 too? Mirelo then writes its own HD "
                    "layouts into cstrike and sets hd_background \"1\" in its liblist.gam, "
                    "keeping every file it replaces.")
                    .arg(hdSize->width())
                    .arg(hdSize->height());
    if (!ask(parent, QStringLiteral("hdOffer"), text, QMessageBox::No))
        return std::nullopt;
    // The yes is the player's say for liblist.gam.
    Settings().setHdAllowed(check.installation->gameFolder);
    // A fresh choice that carries only the HD size, saved into the game's background folder
    // whatever folder was checked.
    backup::SaveChoice choice;
    choice.hdScreen = hdSize;
    return HdSave{check.installation->backgroundFolder(), choice};
}

void showLoadWarnings(QWidget *parent, const QStringList &warnings)
{
    // No warnings, no box.
    if (warnings.isEmpty())
        return;
    // The picture is on show; the player should know that what looks odd in it is in the file.
    Message message;
    message.icon = QMessageBox::Warning;
    message.name = QStringLiteral("loadWarning");
    message.text = QCoreApplication::translate("main_window",
                                               "The picture was loaded, but part of it is damaged:\n\n%1")
                           .arg(warnings.join(QStringLiteral("\n\n")));
    message.quotedNamesWhole = true;
    showMessage(parent, message);
}

void showSaveNotes(QWidget *parent, const QStringList &notes)
{
    // No notes, no box; otherwise they are joined by blank lines into one box that sets no icon.
    if (notes.isEmpty())
        return;
    Message message;
    message.name = QStringLiteral("saveNotes");
    message.text = notes.join(QStringLiteral("\n\n"));
    showMessage(parent, message);
}

} // namespace mirelo::questions
