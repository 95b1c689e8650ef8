#pragma once

// What the change-selection dialog shows of a converted change request and what
// it does on OK, without the window: the items of its tree (the two groups,
// their rovats, each rovat's entries with a one-line description) and the
// removal of the entries the user left unticked.

#include "platform/xml/Dom.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

inline const QString SÁltalánosAdatokCsoport = QStringLiteral("Általános adatok");
inline const QString SCégformátólFüggőAdatokCsoport = QStringLiteral("Cégformától függő adatok");

struct TConvertEntryItem
{
    QString Caption; // "/" + sorszám + ". " + description
    vk::xml::Node Entry;
};

struct TConvertRovatItem
{
    QString Caption; // rovat + ". " + fejléc
    vk::xml::Node Rovat;
    QList<TConvertEntryItem> Entries;
};

struct TConvertGroupItem
{
    QString Caption;
    QList<TConvertRovatItem> Rovats;
};

// The tree over a converted request element: "Általános adatok" with the rovats
// of the request's second child, "Cégformától függő adatok" with those of its
// third (the first is the data sheet).
QList<TConvertGroupItem> BuildConvertTree(const vk::xml::Node &Request);

// The entry's children described one after the other, joined by two blanks and trimmed.
QString DescribeConvertedNode(const vk::xml::Node &Entry);
// Adds the description of Node: a caption and its text for a value element, a
// caption and the descriptions of its children for a container; nothing for
// other nodes and all below them.
void DescribeNode(const vk::xml::Node &Node, QStringList &List);

// Removes every entry of the request's containers that is not in Kept, and every
// rovat left without entries. The containers stay, even when empty.
void RemoveUnkeptEntries(const vk::xml::Node &Request, const QSet<vk::xml::Node> &Kept);
