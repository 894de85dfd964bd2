#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace mirelo::test {

inline const char *const kModalAnswerName = "modalAnswer";

// Answers the next modal window of type T (and objectName, when given) from inside the event
// loop that the window runs, as soon as it is shown. A window that the answer leaves open is
// closed after a while, so that a failing answer fails its test instead of hanging it.
// Answers still waiting when a test ends are dropped by dropModalAnswers().
template<typename T>
void whenModal(std::function<void(T *)> answer, const QString &objectName = QString())
{
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QLatin1String(kModalAnswerName));
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, objectName] {
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || (!objectName.isEmpty() && window->objectName() != objectName))
            return;
        poll->stop();
        poll->deleteLater();
        answer(window);
        QTimer::singleShot(5000, window, [window] {
            if (window->isVisible()) {
                qWarning("%s was left open by the test; closing it", qPrintable(window->objectName()));
                window->close();
            }
        });
    });
    poll->start();
}

// Checks the control named by the current data row of a layout table: its rectangle, a
// button's caption and that it is no default button, and that resizing the window moves it not.
inline void checkPlacement(QWidget *window, const QRect &rect, const QString &caption)
{
    auto *control = window->findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    const QSize original = window->size();
    window->show();
    for (const QSize size : {QSize(1200, 900), QSize(300, 200), original}) {
        window->resize(size);
        QCOMPARE(control->geometry(), rect);
    }
}

// The controls of window that the user meets (named ones, not Qt's own parts) with no
// accessible name; empty when every one has its name.
inline QStringList controlsWithoutAccessibleName(const QWidget *window)
{
    QStringList missing;
    const QList<QWidget *> controls = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls)
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")) &&
            control->accessibleName().isEmpty())
            missing.append(control->objectName());
    return missing;
}

inline void dropModalAnswers()
{
    qDeleteAll(qApp->findChildren<QTimer *>(QLatin1String(kModalAnswerName), Qt::FindDirectChildrenOnly));
}

// The item whose text is text.
inline QListWidgetItem *itemNamed(const QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text)
            return list->item(row);
    return nullptr;
}

// Clicks (or double-clicks) an item the way a user does: with the mouse, on the item.
inline bool clickItem(QListWidget *list, const QString &text, bool twice = false)
{
    QListWidgetItem *item = itemNamed(list, text);
    if (!item)
        return false;
    list->scrollToItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    if (twice) {
        // What the window system delivers for the second click of a double-click.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre);
    }
    return true;
}

inline QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Widgets of window that Tab reaches, in the order it reaches them, starting at first.
inline QStringList tabChain(QWidget *first)
{
    QStringList names;
    QWidget *widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == first->window() &&
            !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            names.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return names;
}

} // namespace mirelo::test
