/*
 * Shows a Message as a modal QMessageBox and returns the button pressed. When quoted names must
 * stay whole, withQuotedNamesWhole() escapes the plain text to HTML, wraps each quoted span in
 * nobr, turns line feeds into br, and the box then shows it as rich text. A picture replaces the
 * icon and widens Qt's text label to forty average characters of the parent's font.
 */
#include "messagebox.h"

#include <QLabel>
#include <QRegularExpression>

namespace mirelo {

QString withQuotedNamesWhole(const QString &plain)
{
    // Translations quote a path as their language quotes: "…", «…» (French with spaces inside),
    // „…“ and „…” (German, Polish) or “…”.
    static const QRegularExpression quoted(QStringLiteral("\"[^\"\n]*\"|«[^»\n]*»|„[^“”\n]*[“”]|“[^”\n]*”"));
    QString html;
    qsizetype from = 0;
    for (auto it = quoted.globalMatch(plain); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The text before each match is escaped on its own, so a '<' or '&' in the message stays a
        // literal character.
        html += plain.mid(from, match.capturedStart() - from).toHtmlEscaped();
        html += QStringLiteral("<nobr>%1</nobr>").arg(match.captured().toHtmlEscaped());
        from = match.capturedEnd();
    }
    html += plain.mid(from).toHtmlEscaped();
    // Line feeds become breaks only after escaping, because rich text would otherwise fold them
    // into spaces.
    return html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QMessageBox::StandardButton showMessage(QWidget *parent, const Message &message)
{
    QMessageBox box(message.icon, QStringLiteral(MIRELO_PRODUCT_NAME),
                    message.quotedNamesWhole ? withQuotedNamesWhole(message.text) : message.text,
                    message.buttons, parent);
    box.setObjectName(message.name);
    if (message.quotedNamesWhole)
        box.setTextFormat(Qt::RichText);
    if (message.preferred != QMessageBox::NoButton)
        box.setDefaultButton(message.preferred);
    if (!message.picture.isNull()) {
        box.setIconPixmap(message.picture);
        if (auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); text && parent)
            text->setMinimumWidth(parent->fontMetrics().averageCharWidth() * 40);
    }
    return QMessageBox::StandardButton(box.exec());
}

} // namespace mirelo
