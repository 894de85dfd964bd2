/*
 * Builds a warning message from the error's number and description and shows it over parent, under
 * a fixed object name.
 */
#include "errormessage.h"

#include "dialogs/messagebox.h"

#include <QCoreApplication>

namespace mirelo {

void showError(QWidget *parent, const Error &error)
{
    Message message;
    message.icon = QMessageBox::Warning;
    message.name = QStringLiteral("errorMessage");
    //: %1 is the error's number, %2 what went wrong
    message.text = QCoreApplication::translate("main_window", "Error %1\n\n%2")
                           .arg(error.number)
                           .arg(error.description);
    showMessage(parent, message);
}

} // namespace mirelo
