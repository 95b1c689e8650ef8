#pragma once

#include <QByteArray>
#include <QString>

// A value for a URL or a form body: the text in the ANSI code page (Windows-1250),
// letters, digits and ! $ ' ( ) * , - . kept, every other byte as "%" and two
// upper-case hexadecimal digits (a blank as %20, "ő" as %F5).
QByteArray PercentEncode(const QString &Value);
