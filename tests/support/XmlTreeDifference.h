#pragma once

#include "platform/xml/Dom.h"

#include <QString>
#include <QStringList>

#include <string>

namespace vktest {

// Where two element trees differ ("" when they do not): names, namespaces,
// attributes, the text of leaf elements and the order of child elements.
// Comments (the file history) and white space between elements do not count;
// neither do the texts of the elements every save renews (the program version
// and the form filler's time stamp).
std::string TreeDifference(const vk::xml::Node &A, const vk::xml::Node &B, const QString &Path = QString());

// The same for two files; a file that does not parse is a difference.
std::string FileTreeDifference(const QString &FileA, const QString &FileB);

// Every value of A: each attribute and leaf element with a text other than
// blanks, as its path of local names from the root (no positions, attributes
// after "@") and "=" and the text trimmed. Sorted, repeated as often as A holds it.
QStringList TreeValues(const vk::xml::Node &A);
// The values of A that B lacks, as many times as B lacks them.
QStringList ValuesMissing(const vk::xml::Node &A, const vk::xml::Node &B);

} // namespace vktest
