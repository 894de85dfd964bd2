#include "errormessage.h"

#include "dialogs/messagebox.h"

namespace mirelo {

void showError(QWidget *parent, const Error &error)
{
    Message message;
    message.icon = QMessageBox::Warning;
    message.name = QStringLiteral("errorMessage");
    message.text = QStringLiteral("Error %1\n\n%2").arg(error.number).arg(error.description);
    showMessage(parent, message);
}

} // namespace mirelo
