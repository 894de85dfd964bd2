#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace mirelo {

// The program's one error type: a number and a description. Every layer reports its failures
// with it and hands back a Result; the numbers below are what a user quotes back to us.
//
// The description says which file and why.
//
//   0  no error
//   1  the file does not exist
//   2  the file cannot be opened (no permission, or the system refused it)
//   3  the file is not a picture of any type we read
//   4  the picture uses a variant that the decoder does not support
//   5  the picture data is damaged or cut short
//   6  the picture is larger than we accept
//   7  a file cannot be written
//   8  there is no picture to work on
//   9  the area asked for does not lie within the picture
//  10  the system ran out of memory or another resource
//  11  the name is a folder, not a file
//  12  the file is empty
//  13  the work was cancelled (never shown: whoever cancelled it drops the result)
enum class ErrorCode : int {
    None = 0,
    NotFound = 1,
    CannotOpen = 2,
    NotAPicture = 3,
    Unsupported = 4,
    Damaged = 5,
    TooLarge = 6,
    CannotWrite = 7,
    NoPicture = 8,
    OutsidePicture = 9,
    OutOfResources = 10,
    IsAFolder = 11,
    EmptyFile = 12,
    Cancelled = 13,
};

struct Error
{
    int number = 0;
    QString description;

    static Error make(ErrorCode code, QString description)
    {
        return {static_cast<int>(code), std::move(description)};
    }
    ErrorCode code() const { return static_cast<ErrorCode>(number); }
};

// What an error number means, in a few words for a place too small for the description (the
// open dialog's notice under the preview).
inline QString errorSummary(int number)
{
    // Each takes the place of "Image will be Re-sized" in the open dialog, in a line whose font
    // shrinks to fit.
    switch (static_cast<ErrorCode>(number)) {
    case ErrorCode::None:
        return QString();
    case ErrorCode::NotFound:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "The file is not there");
    case ErrorCode::CannotOpen:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "The file cannot be opened");
    case ErrorCode::NotAPicture:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "Not a picture Mirelo reads");
    case ErrorCode::Unsupported:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "A kind Mirelo cannot read");
    case ErrorCode::Damaged:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "The file is damaged");
    case ErrorCode::TooLarge:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "The picture is too large");
    case ErrorCode::OutOfResources:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "Not enough memory to read it");
    case ErrorCode::IsAFolder:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "This is a folder");
    case ErrorCode::EmptyFile:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "The file is empty");
    default:
        //: A notice in the open dialog; its font shrinks to fit about 28 characters
        return QCoreApplication::translate("base", "The file cannot be read");
    }
}

// Either a value or the error that prevented it. Operations of the core never throw; they hand one of these
// back.
template<typename T>
class Result
{
public:
    Result(T value) : m_data(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_data(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(m_data); }
    T &value() & { return std::get<0>(m_data); }
    T &&value() && { return std::get<0>(std::move(m_data)); }
    const Error &error() const { return std::get<1>(m_data); }

private:
    std::variant<T, Error> m_data;
};

struct Done
{};
using Status = Result<Done>;

inline Status success()
{
    return Done{};
}

} // namespace mirelo
