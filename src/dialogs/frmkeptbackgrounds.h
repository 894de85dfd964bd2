#pragma once

#include "backup/backups.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QList>

#include <optional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace mirelo {

// A background as the list shows it: a small picture of the player's screen with it in place,
// its missing and damaged tiles marked where they land.
struct ShownBackground
{
    QImage picture;
    backup::BackgroundPicture tiles; // its image left out, as the small picture stands for it
};

// The backgrounds of one folder: the one in it now, the original, then the other sets kept for
// it, newest first, each with its picture as the player's screen (of the shape screen) would show
// it. The player picks one to bring back (after a question that shows
// both pictures) or to open in the main window; the dialog hands back which, and the caller does it. The
// pictures are made off the GUI thread, so that a folder with many sets opens at once.
class frmKeptBackgrounds : public QDialog
{
    Q_OBJECT

public:
    enum class Choice { Nothing, BringBack, Open };

    explicit frmKeptBackgrounds(const QString &folder, const framing::ScreenShape &screen = {},
                                QWidget *parent = nullptr);
    ~frmKeptBackgrounds() override;

    QLabel *lblFolder() const { return m_lblFolder; }
    QListWidget *lstBackgrounds() const { return m_lstBackgrounds; }
    QLabel *lblNote() const { return m_lblNote; }
    QPushButton *btnBringBack() const { return m_btnBringBack; }
    QPushButton *btnOpen() const { return m_btnOpen; }
    QPushButton *btnClose() const { return m_btnClose; }

    QString folder() const { return m_folder; }
    // What the player chose, once the dialog has closed, and the background it concerns.
    Choice choice() const { return m_choice; }
    std::optional<backup::ListedBackground> chosen() const { return m_chosen; }
    // Whether every picture of the list has been made.
    bool picturesMade() const;

    void btnBringBack_Click();
    void btnOpen_Click();
    void btnClose_Click();

Q_SIGNALS:
    void allPicturesMade();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void listBackgrounds();
    int newestKept() const;
    void pictureMade(int row);
    void showEntry(int row);
    void entryChanged();
    // The picture of the entry, made now if the worker has not got to it yet.
    const ShownBackground &shownBackground(int row);
    bool canBringBack(int row) const;
    bool askBringBack(int row);
    void finish(Choice choice, int row);

    QString m_folder;
    framing::ScreenShape m_screen;
    QLabel *m_lblFolder;
    QListWidget *m_lstBackgrounds;
    QLabel *m_lblNote;
    QPushButton *m_btnBringBack;
    QPushButton *m_btnOpen;
    QPushButton *m_btnClose;

    QList<backup::ListedBackground> m_listed;
    QList<std::optional<ShownBackground>> m_shown;
    QString m_listFailure;
    QFutureWatcher<ShownBackground> m_pictures;
    Choice m_choice = Choice::Nothing;
    std::optional<backup::ListedBackground> m_chosen;
};

} // namespace mirelo
