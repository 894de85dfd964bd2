#pragma once

#include <QString>
#include <QStringList>

// Lists of names inside a sentence, joined as the player's language joins them.
namespace mirelo {

// "a", "a and b", "a, b and c".
QString listInWords(const QStringList &items);

// "a, b, c and 4 more": at most three items, so that a message stays readable.
QString shortListInWords(const QStringList &items);

} // namespace mirelo
