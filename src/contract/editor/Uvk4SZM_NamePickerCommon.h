#pragma once

// The candidate names of the contract-template name pickers: natural persons
// and firms collected from the open template and the client database, keyed by
// the trimmed name (a later entry of the same name replaces an earlier one).
// A fill clears the dictionary first and tells its listener once at the end.

#include "platform/xml/Dom.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

enum TLegalPersonNameType : std::uint8_t { lpntUnknown, lpntPrivate, lpntFirm };

// Which kinds a fill collects.
struct TLegalPersonNameTypes
{
    bool Private = false;
    bool Firm = false;
};
inline constexpr TLegalPersonNameTypes CPersonsOnly{true, false};
inline constexpr TLegalPersonNameTypes CFirmsOnly{false, true};
inline constexpr TLegalPersonNameTypes CPersonsAndFirms{true, true};

struct TLegalPersonObject
{
    QString Name;
    QString RecommendedRole; // always empty
    TLegalPersonNameType PersonNameType = lpntUnknown;
    // For a firm: the representative to offer.
    QString RecommendedName;
};

class TLegalPersonDictionary
{
public:
    void BeginUpdate() { ++FUpdateCount; }
    // Tells the listener once the outermost update ends, when anything changed.
    void EndUpdate();
    std::function<void()> OnChange;

    void Clear();
    void AddPerson(const QString &Name, TLegalPersonNameType Type, const QString &RecommendedRole = QString(),
                   const QString &RecommendedName = QString());
    int Count() const { return static_cast<int>(FItems.size()); }
    QStringList Names() const { return FItems.keys(); }
    bool Contains(const QString &Name) const { return FItems.contains(Name); }
    TLegalPersonNameType GetTypeByName(const QString &Name) const;
    QString GetRecommendedPersonByName(const QString &Name) const;

    // The client database's, then the template's persons; then the firms likewise.
    void FillFromDocument(const vk::xml::Document *Document, TLegalPersonNameTypes Kinds);
    // The members of a contract template, by its company form.
    void FillFromMembers(const vk::xml::Document *Document, TLegalPersonNameTypes Kinds);
    void FillFromNodes(const QList<vk::xml::Node> &Nodes, TLegalPersonNameTypes Kinds);

    void CollectPersons(const vk::xml::Node &Node);
    void CollectPersonIndexes(const vk::xml::Node &Node);
    void CollectFirms(const vk::xml::Node &Node);

private:
    void Changed();

    QMap<QString, TLegalPersonObject> FItems;
    int FUpdateCount = 0;
    bool FChanged = false;
};
