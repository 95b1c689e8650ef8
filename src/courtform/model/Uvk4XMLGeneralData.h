#pragma once

// The two groups of numbered sections (rovats) of a registration or change
// request: the general data ("ÁltalánosAdatok"), the same for every company
// form, and the company-form data ("CégformátólFüggőAdatok"), whose rovats
// depend on the company form. Which rovats exist, with which number, caption,
// element, mandatory flag and entry type, is one table per group; the
// constructors loop over it.

#include "courtform/model/Uvk4XMLCompanyFormEntries.h"
#include "courtform/model/Uvk4XMLGeneralEntries.h"
#include "courtform/model/Uvk4XMLGeneratorCommon.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4TevekenysegiKorCollector.h"

#include <QList>
#include <QString>

#include <span>

namespace Uvk4XMLGenerator {

inline constexpr char16_t SÁltalánosAdatok[] = u"ÁltalánosAdatok";
inline constexpr char16_t SCégformátólFüggőAdatok[] = u"CégformátólFüggőAdatok";
inline constexpr char16_t SAlrovat1[] = u"Alrovat1";

// The activities: a fixed main activity "Alrovat1" before the repeated entries.
class TRovat_09 : public TRovat
{
public:
    TRovat_09(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
              TAlrovatClass AlrovatClass, const QString &Rovatszám = QString(), const QString &Leírás = QString(),
              bool AMandatory = false);

    // The main activity, then every entry, each unless List already holds it.
    void AddToTevékenységiKörList(TTevékenységiKörList &List);

    // The main activity is always there: continuing the rovat does not make it mandatory.
    void MakeSingleEntryMandatory() override {}
    void RestoreEntriesMandatory() override {}

    TAlrovat_09 *Alrovat1 = nullptr;
};

// Told about every entry added to rovat 45, so the entry learns at once whether
// the request follows a contract template. Implemented by the registration request.
class IRovat45Listener
{
public:
    virtual void Rovat45EntryAdded(TAlrovat_45 *Entry) = 0;

protected:
    virtual ~IRovat45Listener() = default;
};

// When a rovat is mandatory.
enum class TRovatMandatory : std::uint8_t {
    No,
    InRegistration, // in a registration request only
    Always,
};

// In which request kinds a rovat exists.
enum class TRovatPresence : std::uint8_t { Both, ChangeOnly, RegistrationOnly };

// Makes the rovat: TRovat or one of its subclasses.
using TRovatFactory = TRovat *(*)(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                                  TAlrovatClass AlrovatClass, const QString &Rovatszám, const QString &Leírás,
                                  bool AMandatory);

template <class T>
TRovat *MakeRovat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                  TAlrovatClass AlrovatClass, const QString &Rovatszám, const QString &Leírás, bool AMandatory)
{
    return TvkParentedNodeHandler::Create<T>(ParentHandler, NodeName, Position, AlrovatClass, Rovatszám, Leírás,
                                             AMandatory);
}

// One rovat of a table. Number and caption also become the rovat element's
// constant attributes "rovat" and "fejléc", so they are part of the file format.
struct TRovatDef
{
    const char16_t *Number;
    const char16_t *Caption;
    const char16_t *Element;
    TRovatMandatory Mandatory;
    TAlrovatClass EntryClass; // nil: a rovat without entries
    TRovatPresence Presence = TRovatPresence::Both;
    TRovatFactory Make = &MakeRovat<TRovat>;
};

// Stores a new rovat into a field of Owner, of the field's own rovat type.
template <class Owner>
using TRovatStore = void (*)(Owner *Self, TRovat *Rovat);

template <auto Field, class Owner = typename TMemberOf<decltype(Field)>::Class>
void StoreInto(Owner *Self, TRovat *Rovat)
{
    Self->*Field = static_cast<typename TMemberOf<decltype(Field)>::Type *>(Rovat);
}

// A rovat of the general data, with the rovat it is placed right after (nil:
// at the running position) and the field that keeps it.
template <class Owner>
struct TGeneralRovatDef
{
    TRovatDef Rovat;
    const char16_t *After;
    TRovatStore<Owner> Store;
};

// The general data of both request kinds.
class TÁltalánosAdatokBase : public TvkParentedNodeHandler
{
public:
    TÁltalánosAdatokBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void InvalidateState() override;

    // The rovats in element order (the subclasses' ones included).
    const QList<TRovat *> &GetRovatok() const { return FRovatok; }
    // The rovat of that number ("2", "45"), or nil.
    TRovat *RovatByNumber(const QString &Number) const;

    TRovat *Rovat_02 = nullptr;
    TRovat *Rovat_03 = nullptr;
    TRovat *Rovat_04 = nullptr;
    TRovat *Rovat_05 = nullptr;
    TRovat *Rovat_06 = nullptr;
    TRovat *Rovat_07 = nullptr;
    TRovat *Rovat_08 = nullptr;
    TRovat *Rovat_10 = nullptr;
    TRovat *Rovat_11 = nullptr;
    TRovat *Rovat_13 = nullptr;
    TRovat *Rovat_14 = nullptr;
    TRovat *Rovat_15 = nullptr;
    TRovat *Rovat_16 = nullptr;
    TRovat *Rovat_18 = nullptr;
    TRovat *Rovat_45 = nullptr;
    TRovat *Rovat_46 = nullptr;
    TRovat *Rovat_47 = nullptr;
    TRovat *Rovat_48 = nullptr;
    TRovat *Rovat_50 = nullptr;
    TRovat *Rovat_51 = nullptr;
    TRovat *Rovat_52 = nullptr;
    TRovat *Rovat_53 = nullptr;
    TRovat *Rovat_54 = nullptr;
    TRovat *Rovat_56 = nullptr;
    TRovat *Rovat_63 = nullptr;

protected:
    // Makes the rovats of Defs; a rovat with an After is placed right after
    // that rovat, the others at Position. Position ends after the last one made.
    template <class Owner>
    void BuildRovatok(Owner *Self, std::span<const TGeneralRovatDef<Owner>> Defs, int &Position);
    // Both a domestic and a cross-border predecessor are given.
    void UpdatePredecessorConflict();

    QList<TRovat *> FRovatok;
};

// The general data of a registration: rovat 1 first and rovat 9 after rovat 8.
class TÁltalánosAdatokBejegyzés : public TÁltalánosAdatokBase
{
public:
    TÁltalánosAdatokBejegyzés(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TRovat_01 *Rovat_01 = nullptr;
    TRovat_09 *Rovat_09 = nullptr;
};

// The general data of a change request: rovats 22, 25, 26 after rovat 18 and
// rovat 64 after rovat 63.
class TÁltalánosAdatokVáltozás : public TÁltalánosAdatokBase
{
public:
    TÁltalánosAdatokVáltozás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void InvalidateState() override;

    TRovat *Rovat_22 = nullptr;
    TRovat *Rovat_25 = nullptr;
    TRovat *Rovat_26 = nullptr;
    TRovat *Rovat_64 = nullptr;

private:
    // Both a domestic and a cross-border successor are given.
    void UpdateSuccessorConflict();
};

class TCégformátólFüggőAdatok;

// One rovat of a company form.
struct TCégformaRovatDef
{
    TFirmTypeID FirmTypeID;
    TRovatDef Rovat;
    // The field of the four member rovats that pages reach by name.
    TRovat *TCégformátólFüggőAdatok::*Field = nullptr;
};

// The company-form rovats of every company form, in creation order.
std::span<const TCégformaRovatDef> CégformaRovatDefs();
// Whether the rovat exists in a request of that kind.
bool RovatExists(const TRovatDef &Def, TDocumentType Type);
// The AMandatory of the rovat in a request of that kind.
bool RovatMandatory(const TRovatDef &Def, TDocumentType Type);

class TCégformátólFüggőAdatok : public TvkParentedNodeHandler
{
public:
    TCégformátólFüggőAdatok(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                            TFirmTypeID FirmTypeID);

    TFirmTypeID GetFirmTypeID() const { return FFirmTypeID; }
    // Every rovat made, in order; the document owns them.
    const QList<TRovat *> &GetRovatok() const { return Rovatok; }

    QList<TRovat *> Rovatok;
    TRovat *KözkeresetiTársaságTagjai = nullptr;
    TRovat *BetétiTársaságBeltagja = nullptr;
    TRovat *BetétiTársaságKültagja = nullptr;
    TRovat *Cégtulajdonos = nullptr;

private:
    TFirmTypeID FFirmTypeID;
};

} // namespace Uvk4XMLGenerator
