#pragma once

#include <QFileDevice>
#include <QString>

#include <vector>

namespace mirelo {

// Puts what was written into files on the disk, with the entries of the folders they lie in, so
// that a power cut after the renames that follow cannot leave a renamed file empty, nor a copy
// kept of a background. The files stay open until it returns. Returns why it failed; empty when
// everything is on the disk.
QString flushToDisk(const std::vector<QFileDevice *> &files);

} // namespace mirelo
