#pragma once

// Routines shared by the typed handlers and the readers of the three document kinds.

#include "platform/Exception.h"
#include "platform/xml/Dom.h"

#include <QDate>
#include <QList>
#include <QString>

#include <initializer_list>

// --- walking children -----------------------------------------------------------
// The DOM reaches a child by index by walking the sibling list; these read a
// node's children in one pass, so a loop over them stays linear.

// The children of Node (every kind) in order; empty for anything but an element.
QList<vk::xml::Node> ChildNodesOf(const vk::xml::Node &Node);
vk::xml::Node FirstChildOf(const vk::xml::Node &Node);
// The next node under the same parent; null after the last one and for attributes.
vk::xml::Node NextSiblingOf(const vk::xml::Node &Node);

// The running position of a typed constructor moved past the comments at
// Position; -1 (append) when it lies beyond the last child. -1 stays -1.
int SkipCommentsAt(const vk::xml::Node &Parent, int Position);

// --- unexpected content of a typed element ---------------------------------

inline const QString SBadXMLElement = QStringLiteral("Hibás XML elem");

// Raised for content that the schema does not allow where it was found; the
// load of the whole document fails with it.
class EBadXMLElement : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// Whether anything but comments stands among the children of Node from
// Position on. Name receives the local name of such a child when it is an
// element (empty for text and other nodes). False when Node is not an element.
bool HasUnexpectedNode(const vk::xml::Node &Node, int Position, QString *Name = nullptr);
// Raises EBadXMLElement when HasUnexpectedNode finds something. Every typed
// constructor ends with it, given its element and final running position.
void CheckNoUnexpectedNode(const vk::xml::Node &Node, int Position);
// "Hibás XML elem", or "Hibás XML elem: <Name>" when a name is given.
[[noreturn]] void RaiseBadXMLElement(const QString &Name = QString());

// --- choices and characters -------------------------------------------------

// With RequireOne exactly one flag must be set, otherwise at most one.
bool IsExclusiveChoice(bool RequireOne, std::initializer_list<bool> Flags);

// True for the empty text; false when the text begins with a blank; otherwise
// true exactly when every character is in the allowed set of document text:
// blank, digits, unaccented letters, the Hungarian accented letters in both
// cases, ä, Ä, ß and a fixed list of punctuation.
bool HasOnlyAllowedCharacters(const QString &Text);
// Builds the allowed set; done on first use, may be called early.
void InitAllowedCharacters();

// --- dates --------------------------------------------------------------------

// Reads a date written year, month, day with "-" between them ("yyyy-MM-dd"),
// leniently: month and day may have one or two digits. The year has four. No
// other characters are accepted. False for an impossible date.
bool TryParseDateYMD(const QString &Text, QDate &Date);
