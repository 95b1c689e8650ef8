#pragma once

// Helpers of the court-form model tests: a document parsed from text with its
// request kind, handlers built under its root, rovats with one entry, and the
// state of a handler as one comparable value.

#include "courtform/model/Uvk4XMLGenerator.h"

#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include "platform/xml/Dom.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace courtformtest {

using namespace Uvk4XMLGenerator;

inline QString Q(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// A state and its hint, printable in failures.
struct TStateHint
{
    TvkState State;
    QString Hint;
    bool operator==(const TStateHint &Other) const { return State == Other.State && Hint == Other.Hint; }
};

inline std::ostream &operator<<(std::ostream &Out, const TStateHint &Value)
{
    static const char *const names[] = {"vksIrrelevant", "vksOK", "vksWarning", "vksError"};
    return Out << names[Value.State] << " \"" << Value.Hint.toStdString() << "\"";
}

inline TStateHint StateOf(IvkXMLHandlerComponent *Handler)
{
    const TvkState state = Handler->GetState();
    return {state, Handler->GetStateString()};
}

inline TStateHint OK()
{
    return {vksOK, QString()};
}
inline TStateHint Irrelevant()
{
    return {vksIrrelevant, QString()};
}
inline TStateHint Error(const char16_t *Message)
{
    return {vksError, Q(Message)};
}
inline TStateHint Error(const QString &Message)
{
    return {vksError, Message};
}
inline TStateHint Warning(const char16_t *Message)
{
    return {vksWarning, Q(Message)};
}

// A court-form document of one request kind, whose root holds the handlers
// under test. Freed (and out of the document list) with the fixture.
class TTestDocument
{
public:
    explicit TTestDocument(TDocumentType Type, const QString &Content = QString())
    {
        vk::xml::ParseResult parsed =
            vk::xml::Document::parseString(QStringLiteral("<Teszt>%1</Teszt>").arg(Content));
        if (!parsed) {
            ADD_FAILURE() << "cannot parse: " << parsed.error.toStdString();
            parsed = vk::xml::Document::parseString(QStringLiteral("<Teszt/>"));
        }
        Document = std::make_unique<TvkDocument>(parsed.document);
        Document->SetDocumentType(Type);
    }

    IvkXMLHandlerComponent *Root() { return Document->GetDocumentElementHandler(); }

    // A handler of type T for the element Name of the root, at the running position.
    template <class T, class... A>
    T *Build(const QString &Name, A &&...Args)
    {
        return TvkParentedNodeHandler::Create<T>(Root(), Name, Position, std::forward<A>(Args)...);
    }

    // A rovat of entries of type T under the root with its first entry. In a
    // change request the entry's number is given, as the user would.
    template <class T>
    T *BuildEntry(const QString &RovatName = QStringLiteral("Rovat"))
    {
        TRovat *rovat = Build<TRovat>(RovatName, AlrovatClassOf<T>, QStringLiteral("99"), QStringLiteral("Teszt"));
        T *entry = dynamic_cast<T *>(rovat->GetAlrovatok().value(0));
        if (entry && Document->GetDocumentType() != dtRegistration)
            entry->Sorszám->SetXMLNodeText(QStringLiteral("1"));
        return entry;
    }

    std::unique_ptr<TvkDocument> Document;
    int Position = 0;
};

// Writes a whole address through the record interface.
inline void FillAddress(TTagoltCím *Address, const QString &Ország, const QString &Irsz, const QString &Hely,
                        const QString &Jelleg = QStringLiteral("utca"))
{
    TCím cím;
    cím.Ország = Ország;
    cím.Irsz = Irsz;
    cím.Hely = Hely;
    cím.Terület = QStringLiteral("Fő");
    cím.Jelleg = Jelleg;
    cím.Hsz = QStringLiteral("1");
    Address->SetCím(cím);
}

// A natural person with name, mother's name and a Hungarian residence.
inline void FillPerson(TSzemélymutató *Person)
{
    Person->Név->SetXMLNodeText(QStringLiteral("Kovács Éva"));
    Person->AnyjaNeve->SetXMLNodeText(QStringLiteral("Szabó Mária"));
    FillAddress(Person->Lakóhely->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
}

// A company identifier with name, address, registration number and EUID.
inline void FillFirm(TCégazonosító *Firm)
{
    Firm->Név->SetXMLNodeText(QStringLiteral("Példa Kft."));
    FillAddress(Firm->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
    Firm->Cégjegyzékszám->SetXMLNodeText(QStringLiteral("0109123456"));
    Firm->EUID->SetXMLNodeText(QStringLiteral("HUOCCSZ.01-09-123456"));
}

// Local names of the element children of Node.
inline QStringList ChildNames(const vk::xml::Node &Node)
{
    QStringList names;
    for (int i = 0; i < Node.childCount(); ++i)
        if (Node.child(i).isElement())
            names << Node.child(i).localName();
    return names;
}

// The message of the exception Action raises, or "<no exception>".
inline QString RaisedMessage(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const vk::Exception &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QStringLiteral("<std::exception> ") + QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no exception>");
}

} // namespace courtformtest
