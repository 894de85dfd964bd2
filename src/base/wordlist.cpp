#include "wordlist.h"

#include <QCoreApplication>

namespace mirelo {

namespace {

// The items joined by the language's comma alone: "a, b, c".
QString commaList(const QStringList &items)
{
    QString list = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i) {
        //: Two items of a longer list; %2 is the next item
        list = QCoreApplication::translate("base", "%1, %2").arg(list, items[i]);
    }
    return list;
}

} // namespace

QString listInWords(const QStringList &items)
{
    if (items.size() <= 1)
        return items.value(0);
    //: The last two items of a list: "a, b and c"; %1 holds every item before the last
    return QCoreApplication::translate("base", "%1 and %2")
            .arg(commaList(items.mid(0, items.size() - 1)), items.last());
}

QString shortListInWords(const QStringList &items)
{
    constexpr int shownItems = 3;
    if (items.size() <= shownItems + 1)
        return listInWords(items);
    //: %1 lists three items, %n is how many more there are: "a, b, c and 4 more"
    return QCoreApplication::translate("base", "%1 and %n more", nullptr, int(items.size() - shownItems))
            .arg(commaList(items.mid(0, shownItems)));
}

} // namespace mirelo
