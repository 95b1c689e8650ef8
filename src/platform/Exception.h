#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vk {

// Base of every exception the program raises with a (Hungarian) message for the user.
class Exception : public std::exception
{
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// The text of any exception, for the places that show or log whatever went wrong.
inline QString exceptionText(const std::exception &e)
{
    if (auto vkError = dynamic_cast<const Exception *>(&e))
        return vkError->message();
    return QString::fromUtf8(e.what());
}

} // namespace vk

using vk::Exception;
