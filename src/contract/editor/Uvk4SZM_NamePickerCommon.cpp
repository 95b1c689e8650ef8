/*
 * Gathers person and firm names from XML trees into a map keyed by name, for the pickers to offer.
 * A fill runs BeginUpdate, Clear, one or more recursive walks that call AddPerson for each name
 * found, and EndUpdate, so the listener is not called for each name. As the map holds one entry
 * per name, the order of the walks decides which source and which kind wins. The walks skip blank
 * names, and an absent document or list adds nothing.
 */
#include "Uvk4SZM_NamePickerCommon.h"

#include "courtform/editor/ClientBase.h"
#include "framework/model/UDocumentInformation.h"

using namespace Qt::StringLiterals;

namespace {

QString NameOf(const vk::xml::Node &Element)
{
    const vk::xml::Node Name = Element.findChild(u"Név"_s);
    return Name.isNull() ? QString() : Name.peekText().trimmed();
}

QList<vk::xml::Node> ElementChildren(const vk::xml::Node &Node)
{
    QList<vk::xml::Node> Result;
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        if (Child.isElement())
            Result.append(Child);
    return Result;
}

QList<vk::xml::Node> Representatives(const vk::xml::Node &CégAzonosító)
{
    QList<vk::xml::Node> Result;
    const vk::xml::Node List = CégAzonosító.findChild(u"KépviseletreJogosultak"_s);
    if (List.isNull())
        return Result;
    for (const vk::xml::Node &Child : ElementChildren(List))
        if (Child.localName() == u"KépviselőAdatai")
            Result.append(Child);
    return Result;
}

vk::xml::Node RootOf(const vk::xml::Document *Document)
{
    return Document ? Document->documentElement() : vk::xml::Node();
}

} // namespace

void TLegalPersonDictionary::Changed()
{
    // The flag is set inside an update too, which is how EndUpdate knows there is something to
    // report; the listener is called from here only outside an update.
    FChanged = true;
    if (FUpdateCount == 0 && OnChange)
        OnChange();
}

void TLegalPersonDictionary::EndUpdate()
{
    // A surplus call must not push the count below zero. With two nested updates it goes 2, 1, 0,
    // and only the last step can reach the listener.
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0 && FChanged && OnChange)
        OnChange();
}

void TLegalPersonDictionary::Clear()
{
    FItems.clear();
    Changed();
}

void TLegalPersonDictionary::AddPerson(const QString &Name, TLegalPersonNameType Type, const QString &RecommendedRole,
                                       const QString &RecommendedName)
{
    FItems.insert(Name, TLegalPersonObject{Name, RecommendedRole, Type, RecommendedName});
    Changed();
}

TLegalPersonNameType TLegalPersonDictionary::GetTypeByName(const QString &Name) const
{
    const auto It = FItems.constFind(Name);
    return It == FItems.cend() ? lpntUnknown : It->PersonNameType;
}

QString TLegalPersonDictionary::GetRecommendedPersonByName(const QString &Name) const
{
    const auto It = FItems.constFind(Name);
    return It == FItems.cend() ? QString() : It->RecommendedName;
}

// A matched element is not searched further: a firm yields its named representatives as private
// persons, not its own name, and only other elements are walked deeper.
void TLegalPersonDictionary::CollectPersons(const vk::xml::Node &Node)
{
    for (const vk::xml::Node &Child : ElementChildren(Node)) {
        const QString Local = Child.localName();
        if (Local == u"Személymutató") {
            const QString Name = NameOf(Child);
            if (!Name.isEmpty())
                AddPerson(Name, lpntPrivate);
        } else if (Local == u"CégAzonosító") {
            for (const vk::xml::Node &Representative : Representatives(Child)) {
                const QString Name = NameOf(Representative);
                if (!Name.isEmpty())
                    AddPerson(Name, lpntPrivate);
            }
        } else {
            CollectPersons(Child);
        }
    }
}

// Unlike CollectPersons, this walks through a CégAzonosító like any other element, so a
// representative counts only where a Személymutató is found.
void TLegalPersonDictionary::CollectPersonIndexes(const vk::xml::Node &Node)
{
    for (const vk::xml::Node &Child : ElementChildren(Node)) {
        if (Child.localName() == u"Személymutató") {
            const QString Name = NameOf(Child);
            if (!Name.isEmpty())
                AddPerson(Name, lpntPrivate);
        } else {
            CollectPersonIndexes(Child);
        }
    }
}

void TLegalPersonDictionary::CollectFirms(const vk::xml::Node &Node)
{
    for (const vk::xml::Node &Child : ElementChildren(Node)) {
        // A CégAzonosító without a name gives the same empty string as any other element, so the
        // walk goes on inside it; a named one is not searched for nested firms.
        const QString Name = Child.localName() == u"CégAzonosító" ? NameOf(Child) : QString();
        if (!Name.isEmpty()) {
            const QList<vk::xml::Node> List = Representatives(Child);
            // The last representative is the recommended one: with A listed before B, B is stored.
            // With none listed the recommendation is empty.
            AddPerson(Name, lpntFirm, QString(), List.isEmpty() ? QString() : NameOf(List.last()));
        } else {
            CollectFirms(Child);
        }
    }
}

void TLegalPersonDictionary::FillFromDocument(const vk::xml::Document *Document, TLegalPersonNameTypes Kinds)
{
    BeginUpdate();
    Clear();
    const vk::xml::Node Database = RootOf(ClientDatabase());
    const vk::xml::Node Template = RootOf(Document);
    // The order settles duplicates: the template's entry replaces the database's, and a name found
    // both as a person and as a firm ends up as lpntFirm when both kinds are asked for.
    if (Kinds.Private) {
        if (!Database.isNull())
            CollectPersons(Database);
        if (!Template.isNull())
            CollectPersons(Template);
    }
    if (Kinds.Firm) {
        if (!Database.isNull())
            CollectFirms(Database);
        if (!Template.isNull())
            CollectFirms(Template);
    }
    EndUpdate();
}

void TLegalPersonDictionary::FillFromMembers(const vk::xml::Document *Document, TLegalPersonNameTypes Kinds)
{
    QList<vk::xml::Node> Nodes;
    const vk::xml::Node Root = RootOf(Document);
    const vk::xml::Node Form = Root.isNull() || Root.localName() != u"SzerződésMinta"
                                   ? vk::xml::Node()
                                   : Root.findChild(u"CégformátólFüggőAdatok"_s);
    if (!Form.isNull()) {
        QStringList Lists;
        // Document can be dereferenced here, since a null one gives a null Root and so a null
        // Form. A company form outside these cases leaves Lists empty.
        switch (GetSZMType(*Document)) {
        case vkSZMKft:
        case vkSZM1szKft:
            Lists = {u"KftTagokAdatai"_s};
            break;
        case vkSZMBt:
            Lists = {u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s};
            break;
        case vkSZMKkt:
            Lists = {u"KözkeresetiTársaságTagjai"_s};
            break;
        default:
            break;
        }
        for (const QString &Name : Lists) {
            const vk::xml::Node List = Form.findChild(Name);
            if (!List.isNull())
                Nodes.append(List);
        }
    }
    // This runs even with no nodes, so the names of an earlier fill are cleared rather than kept.
    FillFromNodes(Nodes, Kinds);
}

void TLegalPersonDictionary::FillFromNodes(const QList<vk::xml::Node> &Nodes, TLegalPersonNameTypes Kinds)
{
    BeginUpdate();
    Clear();
    for (const vk::xml::Node &Node : Nodes) {
        if (Kinds.Private)
            CollectPersonIndexes(Node);
        if (Kinds.Firm)
            CollectFirms(Node);
    }
    EndUpdate();
}
