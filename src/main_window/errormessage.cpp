#include "errormessage.h"

#include <QMessageBox>

namespace mirelo {

void showError(QWidget *parent, const Error &error)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral(MIRELO_PRODUCT_NAME),
                    QStringLiteral("Error %1\n\n%2").arg(error.number).arg(error.description),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorMessage"));
    box.exec();
}

} // namespace mirelo
