#pragma once

#include <QComboBox>

namespace mirelo {

// The machine's drives: drive letters on Windows, the mounted volumes elsewhere, the root first.
class DriveListBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveListBox(QWidget *parent = nullptr);

    // The root folder of the drive shown, with native separators.
    QString drive() const;
    void setDrive(const QString &rootPath);

Q_SIGNALS:
    // The user picked another drive.
    void changed(const QString &rootPath);
};

} // namespace mirelo
