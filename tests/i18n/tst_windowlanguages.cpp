/*
 * Checks, for each language that i18n::languages lists, that the windows no longer show English on
 * their main controls and that no caption overflows its control. initTestCase builds the windows
 * once with no translator installed, keeps each window's captions in m_english in the order
 * Windows::all gives, and requires them to fit. Each data row then installs one language, builds
 * fresh windows and compares their captions against that record. Both passes must list the windows
 * in the same order, since m_english is read by index.
 */
#include "dialogs/frm_fileselect.h"
#include "dialogs/frmkeptbackgrounds.h"
#include "dialogs/frmsaveimage.h"
#include "i18n/language.h"
#include "main_window/form1.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace mirelo;

namespace {

// The texts of a window's controls, by object name: what a player reads on them.
QMap<QString, QString> captions(const QWidget &window)
{
    // The window title goes under the key "<title>" so that the list of main controls can name it
    // beside object names.
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("<title>"), window.windowTitle());
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        // Unnamed widgets are skipped because the object name is the key; a second child with the
        // same name replaces the first one's text.
        if (child->objectName().isEmpty())
            continue;
        // QAbstractButton covers both push buttons and check boxes; other widgets give no caption.
        if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            texts.insert(child->objectName(), button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(child))
            texts.insert(child->objectName(), label->text());
    }
    return texts;
}

// Why a control's text does not fit its rectangle at the default font, or nothing when it fits:
// a push button or a check box needs its text's width besides its frame or box, a label its
// text's width on one line, or, where it wraps, its text's height at its width.
QStringList overflows(const QWidget &window)
{
    QStringList problems;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        // Hidden controls are skipped, because no player reads them.
        if (child->objectName().isEmpty() || child->isHidden())
            continue;
        const QSize size = child->size();
        int needed = 0;
        // This is the width by default; a word-wrapping label replaces it with its height below.
        int room = size.width();
        if (const auto *button = qobject_cast<const QPushButton *>(child)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            // This is the style's full button size for the text, less its button margin, so a
            // caption that eats only into the margin still counts as fitting.
            needed = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width() -
                     (button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button));
        } else if (const auto *box = qobject_cast<const QCheckBox *>(child)) {
            // The check box's size hint covers its indicator and spacing as well as its text.
            needed = box->sizeHint().width();
        } else if (const auto *label = qobject_cast<const QLabel *>(child)) {
            // Rich text and pixmap labels are left out, since horizontalAdvance would measure
            // markup or nothing.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
                continue;
            const QRect area = label->contentsRect();
            if (label->wordWrap()) {
                // Laying the text out in the contents rectangle with word wrap gives the wrapped
                // height, which is compared with that rectangle's height.
                needed =
                        label->fontMetrics()
                                .boundingRect(area, Qt::TextWordWrap | int(label->alignment()), label->text())
                                .height();
                room = area.height();
            } else {
                needed = label->fontMetrics().horizontalAdvance(label->text());
                room = area.width();
            }
        } else {
            continue;
        }
        if (needed > room) {
            // For example, a button 80 pixels wide whose caption needs 95 is reported as its name
            // and text followed by "needs 95, has 80".
            problems.append(QStringLiteral("%1 \"%2\": needs %3, has %4")
                                    .arg(child->objectName(),
                                         qobject_cast<const QAbstractButton *>(child)
                                                 ? qobject_cast<const QAbstractButton *>(child)->text()
                                                 : qobject_cast<const QLabel *>(child)->text())
                                    .arg(needed)
                                    .arg(room));
        }
    }
    return problems;
}

// The translations of one language installed for as long as it lives.
class Language
{
public:
    explicit Language(const QString &language)
    {
        // An empty language installs nothing, so the windows keep their source texts.
        if (language.isEmpty())
            return;
        m_own = std::make_unique<QTranslator>();
        // If the game's translation does not load, the test fails and QVERIFY leaves the
        // constructor before anything is installed.
        QVERIFY(m_own->load(QStringLiteral(":/i18n/mirelo_%1.qm").arg(language)));
        QCoreApplication::installTranslator(m_own.get());
        m_qt = std::make_unique<QTranslator>();
        // Qt's own translations are optional: they are installed only when found in Qt's
        // translations path.
        if (m_qt->load(QStringLiteral("qtbase_%1").arg(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_qt.get());
    }
    // Removing both translators leaves the application untranslated again for the next row.
    ~Language()
    {
        if (m_own)
            QCoreApplication::removeTranslator(m_own.get());
        if (m_qt)
            QCoreApplication::removeTranslator(m_qt.get());
    }

private:
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
};

// The three windows and the kept-backgrounds dialog, as a player first sees them.
struct Windows
{
    explicit Windows(const QString &keptFolder) : kept(keptFolder) {}
    Form1 main;
    frm_FileSelect open;
    frmSaveImage save;
    frmKeptBackgrounds kept;

    // This order must match the order of m_english, which is read by index.
    QList<const QWidget *> all() const { return {&main, &open, &save, &kept}; }
};

} // namespace

// Each language's windows: the main controls speak it, and every caption fits its control.
class TestWindowLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowsSpeakEachLanguage_data();
    void windowsSpeakEachLanguage();

private:
    QTemporaryDir m_home;
    QList<QMap<QString, QString>> m_english;
};

void TestWindowLanguages::initTestCase()
{
    QVERIFY(m_home.isValid());
    test::useTestHome(m_home.path());
    const Windows windows(m_home.path());
    for (const QWidget *window : windows.all()) {
        m_english.append(captions(*window));
        QVERIFY2(overflows(*window).isEmpty(), qPrintable(overflows(*window).join(QLatin1Char('\n'))));
    }
}

void TestWindowLanguages::windowsSpeakEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : i18n::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestWindowLanguages::windowsSpeakEachLanguage()
{
    QFETCH(QString, language);
    // The translators must be installed before the windows are built so that the windows' captions
    // come out translated; members are destroyed in reverse order, so the windows go before the
    // translators.
    const Language installed(language);
    const Windows windows(m_home.path());
    // The controls a player reads first: none may keep its English caption.
    const QStringList mainControls{QStringLiteral("<title>"),       QStringLiteral("cmdSHow"),
                                   QStringLiteral("btnSaveImage"),  QStringLiteral("cmdQuit"),
                                   QStringLiteral("btn_fileopen"),  QStringLiteral("bnt_filecancel"),
                                   QStringLiteral("btn_SaveCancel")};
    QStringList untranslated, problems;
    for (qsizetype i = 0; i < windows.all().size(); ++i) {
        const QWidget &window = *windows.all().at(i);
        const QMap<QString, QString> texts = captions(window);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            // The open dialog's title is a name, "Form2", not words.
            if (mainControls.contains(it.key()) && !it.value().isEmpty() &&
                it.value() != QLatin1String("Form2") && it.value() == m_english.at(i).value(it.key()))
                untranslated.append(QStringLiteral("%1: %2").arg(it.key(), it.value()));
        }
        // Overflows from all windows are gathered before verifying, so a single failure lists
        // every one of them.
        problems += overflows(window);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWindowLanguages)
#include "tst_windowlanguages.moc"
