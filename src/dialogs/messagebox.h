#pragma once

#include <QMessageBox>
#include <QPixmap>
#include <QString>

class QWidget;

namespace mirelo {

// One message the windows show the player, in a box titled with the application's name.
struct Message
{
    QMessageBox::Icon icon = QMessageBox::Information;
    QString name; // the box's object name, by which tests answer it
    QString text; // plain text
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton preferred = QMessageBox::NoButton; // the default button, when one
    // Qt wraps a long path after any '/', and the player could not read it back: with this, a
    // quoted name (a path) is never broken across lines.
    bool quotedNamesWhole = false;
    // Shown in place of the icon, the text keeping room for whole lines beside it.
    QPixmap picture;
};

// The plain text as rich text in which nothing quoted (a path) is ever broken across lines.
QString withQuotedNamesWhole(const QString &plain);

// Shows the message over parent and waits for the answer: the button pressed.
QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message);

} // namespace mirelo
