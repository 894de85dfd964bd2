#pragma once

#include "base/error.h"

class QWidget;

namespace mirelo {

// Tells the user about an error: a message box with its number and description. The command
// that failed has already left everything as it was; the application goes on.
void showError(QWidget *parent, const Error &error);

} // namespace mirelo
