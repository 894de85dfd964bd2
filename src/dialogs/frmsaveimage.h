#pragma once

#include "game/game.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

namespace mirelo {

class DirListBox;
class DriveListBox;

// The dialog in which the user picks the folder that receives the background tiles. "Save"
// and "Cancel" only hide it; the folder list's enabled state tells the caller which.
class frmSaveImage : public QDialog
{
    Q_OBJECT

public:
    // Opens where saveStartFolder() says with firstGame, the first game a search found (the
    // dialog looks for none itself).
    explicit frmSaveImage(QWidget *parent = nullptr,
                          const std::optional<game::Installation> &firstGame = std::nullopt);
    ~frmSaveImage() override;

    DirListBox *Dir1() const { return m_Dir1; }
    DriveListBox *Drive1() const { return m_Drive1; }
    QPushButton *btnSaveImage() const { return m_btnSaveImage; }
    QPushButton *btn_SaveCancel() const { return m_btn_SaveCancel; }
    QLabel *Label1() const { return m_Label1; }

    void Drive1_Change();
    void btnSaveImage_Click();
    void btn_SaveCancel_Click();

    void reject() override;

private:
    void Form_Load(const std::optional<game::Installation> &firstGame);
    void rememberFolder();

    DirListBox *m_Dir1;
    DriveListBox *m_Drive1;
    QPushButton *m_btnSaveImage;
    QPushButton *m_btn_SaveCancel;
    QLabel *m_Label1;
};

} // namespace mirelo
