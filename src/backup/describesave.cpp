#include "backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mirelo::backup {

namespace {

// Each case is a whole sentence, so that a translation words each as its language does. In the
// window's, %1 is the folder and %2 the time of day; in the command line's, %1 is the folder.
// Indexed by kind (saved, restored, HD taken out), then whether anything was kept.
const char *const kWindowSentences[3][2] = {
        {QT_TRANSLATE_NOOP("backup", "Saved the background into \"%1\" at %2; no earlier background "
                                     "of this folder is kept."),
         //: "Kept backgrounds..." is the caption of the window's button that shows them
         QT_TRANSLATE_NOOP("backup", "Saved the background into \"%1\" at %2; the background it "
                                     "replaced is kept: \"Kept backgrounds...\" brings it back.")},
        {QT_TRANSLATE_NOOP("backup", "Put a kept background back into \"%1\" at %2; no earlier "
                                     "background of this folder is kept."),
         //: "Kept backgrounds..." is the caption of the window's button that shows them
         QT_TRANSLATE_NOOP("backup", "Put a kept background back into \"%1\" at %2; the one it "
                                     "replaced is kept too: \"Kept backgrounds...\" brings it back.")},
        {QT_TRANSLATE_NOOP("backup", "Took Mirelo's HD background out of the game of \"%1\" at %2; no "
                                     "earlier background of this folder is kept."),
         //: "Kept backgrounds..." is the caption of the window's button that shows them
         QT_TRANSLATE_NOOP("backup", "Took Mirelo's HD background out of the game of \"%1\" at %2; the "
                                     "files it changed are kept: \"Kept backgrounds...\" brings them "
                                     "back.")},
};
const char *const kCommandLineSentences[3][2] = {
        {QT_TRANSLATE_NOOP("backup", "Saved the background into \"%1\"; no earlier background of this "
                                     "folder is kept."),
         QT_TRANSLATE_NOOP("backup", "Saved the background into \"%1\"; the background it replaced is "
                                     "kept: 'mirelo-export --restore \"%1\"' brings it back.")},
        {QT_TRANSLATE_NOOP("backup", "Put a kept background back into \"%1\"; no earlier background "
                                     "of this folder is kept."),
         QT_TRANSLATE_NOOP("backup", "Put a kept background back into \"%1\"; the one it replaced is "
                                     "kept too: 'mirelo-export --restore \"%1\"' brings it back.")},
        {QT_TRANSLATE_NOOP("backup", "Took Mirelo's HD background out of the game of \"%1\"; no "
                                     "earlier background of this folder is kept."),
         QT_TRANSLATE_NOOP("backup", "Took Mirelo's HD background out of the game of \"%1\"; the files "
                                     "it changed are kept: 'mirelo-export --restore \"%1\"' brings "
                                     "them back.")},
};

} // namespace

QString describeSave(const QString &folder, SaveKind kind, const QDateTime &when, Front front)
{
    const QString shownFolder =
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    const auto sets = keptSets(folder);
    // The newest kept set is what the folder held before: this save kept it, or it was kept
    // already (a save that changes nothing keeps nothing). A set of twelve missing files (a first
    // save into an empty folder) is nothing to bring back.
    // Taking the HD background out keeps its files, not the twelve tiles.
    const bool kept = sets && !sets.value().isEmpty() &&
                      (kind == SaveKind::HdTakenOut ? sets.value().first().otherFileCount
                                                    : sets.value().first().fileCount) > 0;
    const int k = static_cast<int>(kind);
    if (front == Front::Window) {
        return QCoreApplication::translate("backup", kWindowSentences[k][kept])
                .arg(shownFolder, when.toLocalTime().toString(QStringLiteral("HH:mm")));
    }
    return QCoreApplication::translate("backup", kCommandLineSentences[k][kept]).arg(shownFolder);
}

} // namespace mirelo::backup
