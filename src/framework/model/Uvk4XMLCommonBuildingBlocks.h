#pragma once

// The building blocks of schema-bound handlers: parented handlers that adopt or
// create their element under a parent at a running child position, the input
// handler with a changed mark, the date handler, and numbered sections (rovat)
// with their repeatable entries (alrovat).
//
// How typed handlers are written
// ------------------------------
// A typed handler is a class whose constructor takes (parent, element name,
// running position [, extra arguments]) and passes the first three to its base.
// By the time its body runs, the element is adopted (or created) and registered.
// The body builds the children in schema order with one running position of its
// own and ends by checking that nothing foreign is left:
//
//     class TPélda : public TvkParentedNodeHandler
//     {
//     public:
//         TPélda(IvkXMLHandlerComponent *Parent, const QString &NodeName, int &Position)
//             : TvkParentedNodeHandler(Parent, NodeName, Position)
//         {
//             int P = 0;
//             Név = CreateAsMandatory<TvkParentedNodeHandler>(this, QStringLiteral("Név"), P, SNévKötelező);
//             Kelt = Create<TDátum>(this, QStringLiteral("Kelt"), P);
//             Típus = CreateAttributed(this, QStringLiteral("típus"));
//             CheckNoUnexpectedNode(GetXMLNode(), P);
//         }
//         TvkParentedNodeHandler *Név, *Típus;
//         TDátum *Kelt;
//     };
//
// Handlers are always made through the static factories Create<T>,
// CreateAsMandatory<T> and CreateAttributed<T> (never with a bare `new`): they
// run AfterConstruction once the whole constructor chain has finished, which is
// where work that needs the subclass's settings belongs (a TRovat builds its
// entries there). The document owns every handler; the factories return
// non-owning pointers. A constructor that throws leaves no handler of its own
// behind (the destructor takes it out of the document).

#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4Document.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>

inline const QString SValueMandatory = QStringLiteral("Az érték megadása kötelező.");
inline const QString SXMLNodeTypeError = QStringLiteral("XML node típus hiba.");
inline const QString SInvalidCharacter = QStringLiteral("Érvénytelen karakter a beviteli mezőben.");
inline const QString SBadDate = QStringLiteral("A dátum kitöltése nem megfelelő.");
inline const QString SSorszámMandatory = QStringLiteral("Az alrovat sorszámának kitöltése kötelező.");
inline const QString SSorszámNotUnique = QStringLiteral("Az alrovat sorszám nem egyedi.");
inline const QString SFolytatásNotFilled = QStringLiteral("Bejelölte \"Folytatás\"-t, de nem töltötte ki a rovatot.");
inline const QString SRovatMandatory = QStringLiteral("A rovat kitöltése kötelező.");

// Element and attribute names.
inline const QString SVáltozott = QStringLiteral("Változott");
inline const QString SAlrovat = QStringLiteral("Alrovat");
inline const QString SSorszámAttr = QStringLiteral("sorszám");
inline const QString STörölveAttr = QStringLiteral("Törölve");
inline const QString SRovatAttr = QStringLiteral("rovat");
inline const QString SFejlécAttr = QStringLiteral("fejléc");
inline const QString SFalse = QStringLiteral("false");

class TvkParentedNodeHandler : public TvkNodeHandler
{
public:
    // The element NodeName under ParentHandler's element, adopted at Position
    // (comments there are skipped; a later element of that name moves up) or
    // created there; Position moves past it.
    TvkParentedNodeHandler(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    // The attribute NodeName of OwnerHandler's element, created empty when missing.
    TvkParentedNodeHandler(IvkXMLHandlerComponent *OwnerHandler, const QString &NodeName);

    template <class T = TvkParentedNodeHandler, class... A>
    static T *Create(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position, A &&...Args)
    {
        return Finish(new T(ParentHandler, NodeName, Position, std::forward<A>(Args)...));
    }

    // As Create, then mandatory with MandatoryMessage ("Az érték megadása
    // kötelező." when empty), before AfterConstruction runs.
    template <class T = TvkParentedNodeHandler, class... A>
    static T *CreateAsMandatory(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                                const QString &MandatoryMessage, A &&...Args)
    {
        T *handler = new T(ParentHandler, NodeName, Position, std::forward<A>(Args)...);
        handler->SetMandatory(true);
        handler->SetMandatoryMessage(MandatoryMessage.isEmpty() ? SValueMandatory : MandatoryMessage);
        return Finish(handler);
    }

    template <class T = TvkParentedNodeHandler, class... A>
    static T *CreateAttributed(IvkXMLHandlerComponent *OwnerHandler, const QString &NodeName, A &&...Args)
    {
        return Finish(new T(OwnerHandler, NodeName, std::forward<A>(Args)...));
    }

    TCreationMethod GetCreationMethod() const { return FCreationMethod; }
    void SetCreationMethod(TCreationMethod Value) { FCreationMethod = Value; }

    // Index of the element among its parent's children.
    virtual int IndexOfXMLNode();
    virtual void MakeMandatory(const QString &ErrorMessage);
    // Mandatory, with Value as text and default and always vksOK: kept in the
    // clean export, never reported as a change.
    virtual void MakeConstant(const QString &Value);
    // A TQueryState that makes the sender vksOK with an empty hint.
    void ReturnOK(IvkXMLHandlerComponent *Sender);

protected:
    // Runs AfterConstruction; a failure there frees the handler and passes on.
    template <class T>
    static T *Finish(T *Handler)
    {
        try {
            Handler->AfterConstruction();
        } catch (...) {
            delete Handler;
            throw;
        }
        return Handler;
    }

    // The allowed-character check of bound text in court-form requests.
    void DoQueryState() override;
};

// A handler edited through a control, with the changed mark "Változott".
class TvkParentedInputNH : public TvkParentedNodeHandler
{
public:
    TvkParentedInputNH(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void SetControlValueFromXML() override;
    void SetXMLValueFromControl() override;

    TvkParentedNodeHandler *Változott = nullptr;
};

// The framework's date handler: text "yyyy-MM-dd" (month and day may have one digit).
class TDátum : public TvkParentedInputNH
{
public:
    TDátum(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

class TRovat;
class TAlrovat;

// The entry type of a section: builds one entry under the section at Position
// (which moves on). Made with AlrovatClassOf<T>.
using TAlrovatClass = TAlrovat *(*)(TRovat *ParentRovat, int &Position);

// A numbered section: its entries ("Alrovat" elements) in document order, their
// numbers ("sorszám"), continuation and discontinuation.
class TRovat : public TvkParentedNodeHandler
{
public:
    // Rovatszám and Leírás, when given, become the constant attributes "rovat"
    // and "fejléc". The entries are built after the whole constructor chain (see
    // AfterConstruction), so a subclass may first set StartingNodeNumber and the
    // unit counts and build fixed children that precede the entries.
    TRovat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
           TAlrovatClass AlrovatClass, const QString &Rovatszám = QString(), const QString &Leírás = QString(),
           bool AMandatory = false);
    ~TRovat() override;

    void AfterConstruction() override;

    const QList<TAlrovat *> &GetAlrovatok() const { return FAlrovatok; }
    TAlrovatClass GetAlrovatClass() const { return FAlrovatClass; }
    int GetAlrovatEgység() const { return FAlrovatEgység; }
    void SetAlrovatEgység(int Value) { FAlrovatEgység = Value; }
    // Reading 0 gives AlrovatEgység.
    int GetElsőAlrovatEgység() const { return FElsőAlrovatEgység == 0 ? FAlrovatEgység : FElsőAlrovatEgység; }
    void SetElsőAlrovatEgység(int Value) { FElsőAlrovatEgység = Value; }
    bool GetWarningTovábbításÜresen() const { return FWarningTovábbításÜresen; }
    void SetWarningTovábbításÜresen(bool Value) { FWarningTovábbításÜresen = Value; }
    int GetStartingNodeNumber() const { return FStartingNodeNumber; }
    void SetStartingNodeNumber(int Value) { FStartingNodeNumber = Value; }

    // A new entry at child index Position, appended to the list.
    TAlrovat *AddAlrovat(int Position);
    // A new entry at list position Position (element order follows).
    TAlrovat *InsertNewAlrovat(int Position);
    // A new entry right after Alrovat.
    TAlrovat *ContinueAlrovat(TAlrovat *Alrovat);
    // AlrovatEgység new entries after the last one.
    void ContinueLastAlrovat();
    // Removes every entry after Alrovat.
    void Discontinue(TAlrovat *Alrovat);
    // Removes one entry: list, element and handlers.
    void RemoveAlrovat(TAlrovat *Alrovat);
    void InitAlrovatok();
    void SetFejléc(const QString &ARovat, const QString &AFejléc);
    int CountAlrovatElements() const;

    virtual void MakeSingleEntryMandatory();
    virtual void RestoreEntriesMandatory();
    // Renumbers the entries in registrations (and documents without a request kind).
    virtual void SorszámUpdate();

    TvkParentedNodeHandler *Rovatszám = nullptr;
    TvkParentedNodeHandler *Fejléc = nullptr;

protected:
    void UpdateState() override;
    void DoQueryState() override;
    void notification(vk::Component *AComponent, Operation AOperation) override;

    void CheckSorszámDuplicates();
    // Element index right after the last entry (the first entry's place when there is none).
    int IndexAfterLastAlrovat();
    void Adopt(TAlrovat *Alrovat, int ListPosition);

    QList<TAlrovat *> FAlrovatok;
    // The entries by component, so a freed entry is found without touching it.
    QHash<const vk::Component *, TAlrovat *> FAlrovatComponents;
    TAlrovatClass FAlrovatClass = nullptr;
    int FAlrovatEgység = 1;
    int FElsőAlrovatEgység = 1;
    bool FWarningTovábbításÜresen = false;
    bool FOriginalMandatory = false;
    // A continuation made the section mandatory; FOriginalMandatory holds what it was.
    bool FContinued = false;
    int FStartingNodeNumber = 0;

private:
    // CountAlrovatElements' last count during InitAlrovatok, valid while the
    // element's stamp holds.
    mutable vk::xml::Node FAlrovatCountNode;
    mutable quint64 FAlrovatCountStamp = 0;
    mutable int FAlrovatCount = -1;
    // InitAlrovatok is adding entries; SorszámUpdate numbered the first
    // FNumberedEntries, the last of them FLastNumberedEntry.
    bool FBulkAdding = false;
    int FNumberedEntries = 0;
    TAlrovat *FLastNumberedEntry = nullptr;
};

// An entry of a section, or of any element when made with the three-argument form.
class TAlrovat : public TvkParentedNodeHandler
{
public:
    TAlrovat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    using TvkParentedNodeHandler::Create;
    // The entry element "Alrovat" under the section, built by T's constructor.
    template <class T = TAlrovat>
    static T *Create(TRovat *ParentRovat, int &Position)
    {
        T *handler = new T(ParentRovat, SAlrovat, Position);
        static_cast<TAlrovat *>(handler)->SetRovat(ParentRovat);
        return Finish(handler);
    }

    TRovat *GetRovat() const { return FRovat; }
    bool GetDuplikált() const { return FDuplikált; }
    void SetDuplikált(bool Value);
    bool GetSorszámozott() const { return FSorszámozott; }
    void SetSorszámozott(bool Value);

    // The section's ContinueLastAlrovat, then a change of this entry.
    void ContinueAlrovat();
    void Discontinue();
    int Index() const;
    bool IsLast() const;
    TAlrovat *NextSibling() const;
    int TovábbiAlrovatok() const;

    TvkParentedNodeHandler *Sorszám = nullptr;
    TvkParentedNodeHandler *Törölve = nullptr;

protected:
    void DoQueryState() override;
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void SetRovat(TRovat *Value);

    TRovat *FRovat = nullptr;
    vk::Component *FRovatComponent = nullptr;
    bool FDuplikált = false;
    bool FSorszámozott = false;
};

template <class T>
TAlrovat *CreateAlrovatOf(TRovat *ParentRovat, int &Position)
{
    return TAlrovat::Create<T>(ParentRovat, Position);
}

// The entry type T as a TAlrovatClass.
template <class T>
inline constexpr TAlrovatClass AlrovatClassOf = &CreateAlrovatOf<T>;
