#include "decodererrors.h"

#include <QCoreApplication>

#include "base/paths.h"

namespace mirelo::imaging {

// The library's messages read "Magick: <reason> (<file>) reported by <source>"; the user only
// needs the reason, since our own description already names the file.
QString reasonOf(const Magick::Exception &e)
{
    QString text = QString::fromLocal8Bit(e.what());
    const int reported = text.indexOf(QLatin1String(" reported by"));
    if (reported >= 0)
        text.truncate(reported);
    const int colon = text.indexOf(QLatin1String(": "));
    if (colon >= 0 && colon < 24)
        text.remove(0, colon + 2);
    if (text.endsWith(QLatin1String(" ()")))
        text.chop(3);
    text = text.trimmed();
    if (text.isEmpty())
        text = QCoreApplication::translate("imaging", "the imaging library gave no reason");
    return text;
}

namespace {

// What a decoder's words say the cause is. The libraries raise one class of exception for a
// variant they lack and for data that breaks the format's rules, and libjpeg even calls a broken
// marker "unsupported", so the cause is read from the words, most telling ones first.
struct Cause
{
    const char *words; // lower case, found anywhere in the decoder's message
    ErrorCode code;
    const char *plain; // translated where it is shown
};

const char kBroken[] = QT_TRANSLATE_NOOP("imaging", "the file is damaged: its picture data is broken");
const char kCutShort[] = QT_TRANSLATE_NOOP("imaging", "the file is damaged: it ends before the picture does");
const char kStructure[] = QT_TRANSLATE_NOOP("imaging", "the file is damaged: its structure is broken");
const char kVariant[] =
        QT_TRANSLATE_NOOP("imaging", "the picture is stored in a way that Mirelo cannot read");
const char kTooLarge[] = QT_TRANSLATE_NOOP("imaging", "the picture is larger than Mirelo can read");

const Cause kCauses[] = {
        {"unsupported marker", ErrorCode::Damaged, kStructure},
        {"maximum supported image dimension", ErrorCode::TooLarge, kTooLarge},
        {"exceeds limit", ErrorCode::TooLarge, kTooLarge},
        {"exceeds the limit", ErrorCode::TooLarge, kTooLarge},
        {"premature end", ErrorCode::Damaged, kCutShort},
        {"insufficient image data", ErrorCode::Damaged, kCutShort},
        {"unexpected end", ErrorCode::Damaged, kCutShort},
        {"end of file", ErrorCode::Damaged, kCutShort},
        {"cut short", ErrorCode::Damaged, kCutShort},
        {"truncated", ErrorCode::Damaged, kCutShort},
        {"not supported", ErrorCode::Unsupported, kVariant},
        {"unsupported", ErrorCode::Unsupported, kVariant},
        {"not implemented", ErrorCode::Unsupported, kVariant},
        {"not configured", ErrorCode::Unsupported, kVariant},
        {"marker", ErrorCode::Damaged, kStructure},
        {"file structure", ErrorCode::Damaged, kStructure},
        {"ihdr", ErrorCode::Damaged, kStructure},
        {"out of place", ErrorCode::Damaged, kStructure},
        {"not a jpeg file", ErrorCode::Damaged, kStructure},
        {"header", ErrorCode::Damaged, kStructure},
};

// The description for a file the decoder refused for the given cause, its own words following.
QString refused(const QString &path, const QString &plain, const QString &decoderWords)
{
    QString words = decoderWords.trimmed();
    while (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return QCoreApplication::translate("imaging", "Cannot read \"%1\": %2 (%3).")
            .arg(shown(path), plain, words);
}

} // namespace

// The one place that decides what a decoder complaint means. Damage and resource exhaustion
// always fail; warnings about damaged data fail too, because such a file decodes to a picture
// with made-up pixels, which is not what the player chose. Other warnings (an unknown tag, an
// odd profile) leave a good picture and are ignored by the caller.
Error readError(const Magick::Exception &e, const QString &path)
{
    const QString reason = reasonOf(e);
    if (dynamic_cast<const Magick::ErrorResourceLimit *>(&e) ||
        dynamic_cast<const Magick::WarningResourceLimit *>(&e)) {
        // The library blames the disk, since it would page out if we let it.
        return Error::make(ErrorCode::OutOfResources,
                           QCoreApplication::translate(
                                   "imaging", "Cannot read \"%1\": it needs more memory than the %2 MiB "
                                              "that Mirelo uses for pictures.")
                                   .arg(shown(path))
                                   .arg(kMaxPixelMemoryBytes / (1024 * 1024)));
    }
    if (dynamic_cast<const Magick::ErrorFileOpen *>(&e))
        return Error::make(
                ErrorCode::CannotOpen,
                refused(path, QCoreApplication::translate("imaging", "the file cannot be opened"), reason));
    if (dynamic_cast<const Magick::ErrorMissingDelegate *>(&e)) {
        return Error::make(ErrorCode::NotAPicture,
                           refused(path,
                                   QCoreApplication::translate(
                                           "imaging", "it is not a picture of a type that Mirelo reads"),
                                   reason));
    }
    return decoderError(path, reason);
}

Error decoderError(const QString &path, const QString &decoderWords)
{
    const QString lower = decoderWords.toLower();
    for (const Cause &cause : kCauses) {
        if (lower.contains(QLatin1String(cause.words)))
            return Error::make(cause.code, refused(path, QCoreApplication::translate("imaging", cause.plain),
                                                   decoderWords));
    }
    return Error::make(ErrorCode::Damaged,
                       refused(path, QCoreApplication::translate("imaging", kBroken), decoderWords));
}

bool isHarmlessWarning(const Magick::Warning &w)
{
    return !dynamic_cast<const Magick::WarningCorruptImage *>(&w) &&
           !dynamic_cast<const Magick::WarningResourceLimit *>(&w);
}

} // namespace mirelo::imaging
