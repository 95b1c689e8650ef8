/*
 * Gives the nested elements of a contract typed C++ shapes, so that code reaches a value by
 * following pointers such as a group's address and then its town. Constructing a group runs its
 * child table, whose rows call functions like ListInto, RovatInto and MandatoryInto; these build
 * the child at the shared Position and store it in the parent's field through a member pointer. A
 * child that is itself a group does the same for its own children, so one constructor call builds
 * a whole branch. Repeated elements go through TFelsorolásBase, which knows its entries only as
 * TAlrovat and makes them through a function pointer, while TFelsorolás<T> adds the casts back to
 * T. Fields start as null and hold nothing usable until their row has run, so row order matters to
 * code that runs during construction.
 */
#pragma once

// The element types of the contract template below its top-level groups, and
// the repeated-element list TFelsorolás<T>.
//
// Every group builds its children from a child table (the framework's binding
// rule: adopt or create each child at the running position, then refuse what
// is left). Text elements are TvkParentedInputNH, dates TDátum, values written
// by code plain TvkParentedNodeHandler. These classes share names with the
// court-form and founding-document models but nothing else: they live in the
// namespace Uvk4SZM.

#include "contract/model/Uvk4SZM_XMLNodeNames.h"

#include "framework/model/Uvk4ChildTables.h"
#include "framework/model/Uvk4TevekenysegiKorCollector.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QList>
#include <QString>

namespace Uvk4SZM {

using ::TDátum;

// ---------------------------------------------------------------------------
// The repeated-element list

// Makes one entry of a list under Parent at Position (which moves past it).
using TFelsorolásEntryClass = TAlrovat *(*)(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                            int &Position);

// One instance of this template exists per entry class. Its address has the plain type
// TFelsorolásEntryClass, which is how the untyped list base can build a T it knows nothing about.
// T must derive from TAlrovat, or the return does not compile.
template <class T>
TAlrovat *CreateFelsorolásEntry(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
{
    // Position is passed on by reference, so the caller's running position moves along with the
    // new entry.
    return TvkParentedNodeHandler::Create<T>(ParentHandler, NodeName, Position);
}

// The code of every list: the entries in document order, numbered through
// their "sorszám" by their position among the list element's child nodes from
// SorszámKezdete. The repeat stripes handle any list through this class.
class TFelsorolásBase : public TvkParentedNodeHandler
{
public:
    // AlrovatClass and AlrovatNodeName are fixed here: the class has getters for both but no
    // setters, so a list keeps one kind of entry under one element name for its whole life.
    TFelsorolásBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                    TFelsorolásEntryClass AlrovatClass, const QString &AlrovatNodeName);
    ~TFelsorolásBase() override;

    // Hands out the live list, not a copy. A loop that removes entries while walking this
    // reference changes the list under its own feet; walk from the end or take a copy first.
    const QList<TAlrovat *> &Alrovatok() const { return FAlrovatok; }
    QString AlrovatNodeName() const { return FAlrovatNodeName; }
    TFelsorolásEntryClass AlrovatClass() const { return FAlrovatClass; }
    int SorszámKezdete() const { return FSorszámKezdete; }
    // Stores the start and nothing more: entries keep their old numbers until SorszámUpdate runs.
    // With the start at 4 and entries that are the element's sole children, the next numbering
    // gives 4, 5, 6.
    void SetSorszámKezdete(int Value) { FSorszámKezdete = Value; }
    TNotifyEvent AfterSorszámUpdate() const { return FAfterSorszámUpdate; }
    // Setting the handler does not call it. A handler that depends on the current numbers needs a
    // SorszámUpdate after it has been set.
    void SetAfterSorszámUpdate(const TNotifyEvent &Value) { FAfterSorszámUpdate = Value; }

    // A new entry before the one now at Index, or at the end when Index is not below the count.
    TAlrovat *AddAlrovat(int Index);
    // A new entry right after Alrovat.
    TAlrovat *ContinueAlrovat(TAlrovat *Alrovat);
    // Numbers every entry, then calls AfterSorszámUpdate.
    void SorszámUpdate();
    // Takes the entry out of the list and its element, with everything below, out of the document.
    void RemoveAlrovat(TAlrovat *Alrovat);
    // Removes every entry after Alrovat, last first.
    void Discontinue(TAlrovat *Alrovat);
    // The cast narrows Qt's size type to the int that the index parameters of this class use, so
    // loops can compare the two without sign or width warnings.
    int AlrovatCount() const { return static_cast<int>(FAlrovatok.size()); }
    // Raises outside 0 .. count - 1.
    TAlrovat *GetAlrovat(int Index) const;

protected:
    void UpdateState() override;
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void InitAlrovatok();
    bool IsDuplikált(TAlrovat *Alrovat) const;
    void MarkDuplikált();
    void Number(TAlrovat *Alrovat, int Value);

    // Holds bare pointers: dropping one from the QList, or destroying the QList, does not delete
    // the entry behind it. List and element tree therefore have to be changed together, which is
    // why entries should be added and removed through the methods above.
    QList<TAlrovat *> FAlrovatok;
    QString FAlrovatNodeName;
    // Null until the constructor sets it. The refusing constructor of TFelsorolás also names a
    // null here, but it throws before that value can reach the base.
    TFelsorolásEntryClass FAlrovatClass = nullptr;
    // The default numbers from 1. A list that carries on from another one needs a higher start:
    // after three entries numbered 1 to 3 it would be 4.
    int FSorszámKezdete = 1;
    TNotifyEvent FAfterSorszámUpdate;
};

// A list whose entries are of class T; it only names them.
template <class T>
class TFelsorolás : public TFelsorolásBase
{
public:
    // Binding CreateFelsorolásEntry<T> here is what makes the static_casts below valid: entries
    // the base creates through this pointer are of class T.
    TFelsorolás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                const QString &AlrovatNodeName)
        : TFelsorolásBase(ParentHandler, NodeName, Position, &CreateFelsorolásEntry<T>, AlrovatNodeName)
    {
    }
    // A list is always told its entry element: this form is refused before anything is built.
    TFelsorolás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
        : TFelsorolásBase(Refuse(ParentHandler), NodeName, Position, nullptr, QString())
    {
    }

    // Hides the base method instead of overriding it, as neither is virtual. Through a
    // TFelsorolásBase pointer the same call gives a TAlrovat, through this class a T; the entry
    // and the range check are the same.
    T *GetAlrovat(int Index) const { return static_cast<T *>(TFelsorolásBase::GetAlrovat(Index)); }
    T *AddAlrovat(int Index) { return static_cast<T *>(TFelsorolásBase::AddAlrovat(Index)); }
    // Takes any TAlrovat, so a caller that holds an entry by its base class can pass it without a
    // cast; the result is still a T.
    T *ContinueAlrovat(TAlrovat *Alrovat) { return static_cast<T *>(TFelsorolásBase::ContinueAlrovat(Alrovat)); }

private:
    // Called as an argument of the base constructor. Arguments are evaluated before the call, so
    // the exception leaves before the base part exists and no destructor of the list runs. The
    // pointer return type is there just to let the call stand in the argument's place.
    [[noreturn]] static IvkXMLHandlerComponent *Refuse(IvkXMLHandlerComponent *)
    {
        // The text names the template without its entry class, so the message is the same for
        // every T.
        throw vk::Exception(Str(SHibásKonstruktor).arg(QStringLiteral("TFelsorolás")));
    }
};

// ---------------------------------------------------------------------------
// Child-table rows beyond the framework's Into

// A list field; a mandatory message makes the list mandatory once it is built
// (so its last entry stays optional).
template <auto Field, const char16_t *EntryName = SAlrovatNode>
TvkParentedNodeHandler *ListInto(typename TMemberOf<decltype(Field)>::Class *Self, const QString &Name,
                                 int &Position, const QString &MandatoryMessage)
{
    using L = typename TMemberOf<decltype(Field)>::Type;
    // L is taken from the type of the field, so a table row names the field alone and cannot
    // create a list of the wrong entry class. EntryName becomes the AlrovatNodeName of the list, a
    // fourth argument that the refused three-argument constructor lacks.
    L *list = TvkParentedNodeHandler::Create<L>(Self, Name, Position, Str(EntryName));
    // Tests for a null string, not an empty one. QString() leaves the list optional, while an
    // empty but non-null message still makes it mandatory. MakeMandatory comes after Create, so
    // entries built during construction do not see a mandatory list.
    if (!MandatoryMessage.isNull())
        list->MakeMandatory(MandatoryMessage);
    // Set after Create has returned: while the list is being built the parent's field is still
    // null, and it stays null if Create throws.
    Self->*Field = list;
    return list;
}

// A rovat field with entries of class Entry; a mandatory message makes the
// rovat and so its first entry mandatory.
template <auto Field, class Entry>
TvkParentedNodeHandler *RovatInto(typename TMemberOf<decltype(Field)>::Class *Self, const QString &Name,
                                  int &Position, const QString &MandatoryMessage)
{
    // Unlike ListInto, the choice is made before construction: CreateAsMandatory receives the
    // message as the rovat is built, so the first entry can take part in it. Calling MakeMandatory
    // afterwards would be too late for that. AlrovatClassOf<Entry> tells the untyped rovat which
    // class to build.
    TRovat *rovat = MandatoryMessage.isNull()
                        ? TvkParentedNodeHandler::Create<TRovat>(Self, Name, Position, AlrovatClassOf<Entry>)
                        : TvkParentedNodeHandler::CreateAsMandatory<TRovat>(
                              Self, Name, Position, MandatoryMessage, AlrovatClassOf<Entry>, QString(), QString(), true);
    // Entry is not part of the field's type, as the field is a plain TRovat. Code that reads the
    // entries has to name the same class again in RovatEntry.
    Self->*Field = rovat;
    // Returned as the common base type, so that rows for lists, rovats and single elements share
    // one function signature in the child table.
    return rovat;
}

// Mandatory with an empty hint.
template <auto Field>
TvkParentedNodeHandler *MandatoryInto(typename TMemberOf<decltype(Field)>::Class *Self, const QString &Name,
                                      int &Position, const QString &)
{
    // The message of the table row is ignored, which is why that parameter has no name. Into gets
    // a null message, so being mandatory comes from the next call alone.
    TvkParentedNodeHandler *handler = Into<Field>(Self, Name, Position, QString());
    // The null string means something different here than in ListInto: there it leaves the list
    // optional, here it is passed straight to MakeMandatory and the element becomes mandatory
    // without a hint text.
    handler->MakeMandatory(QString());
    return handler;
}

// The entry at Index of a rovat, as its entry class.
template <class T>
T *RovatEntry(TRovat *Rovat, int Index)
{
    // The static_cast checks nothing at run time: T must be the Entry class that the field's
    // RovatInto row was given. Index must lie inside the rovat's current entries; this function
    // does not test it.
    return static_cast<T *>(Rovat->GetAlrovatok().at(Index));
}

// Declares the constructor of a group or entry and its child table.
#define SZM_CHILDREN(Class)                                                                                     \
public:                                                                                                        \
    Class(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);                      \
                                                                                                               \
private:                                                                                                       \
    static const TChildDef<Class> Children[];                                                                  \
                                                                                                               \
public:

// ---------------------------------------------------------------------------
// Small groups of one mandatory "Érték"

class TÉrtékCsoport : public TvkParentedNodeHandler
{
    // The macro ends in "public:", so the fields after it are open to other code while the table
    // stays private. It only declares: the constructor and Children both need a definition in a
    // source file, and a field added here stays null until a row for it is added to that table.
    SZM_CHILDREN(TÉrtékCsoport)
    TvkParentedInputNH *Érték = nullptr;
};

// Makes a new type with the inherited constructor and no table of its own, so the child table of
// TÉrtékCsoport serves them all. A field added to such a class would not be bound; a group that
// needs more than "Érték" has to be written out with SZM_CHILDREN. The semicolon is left to the
// place of use.
#define SZM_ÉRTÉK_CSOPORT(Class)                                                                                \
    class Class : public TÉrtékCsoport                                                                         \
    {                                                                                                          \
    public:                                                                                                    \
        using TÉrtékCsoport::TÉrtékCsoport;                                                                    \
    }

// These types have equal content but are not interchangeable: a field of one cannot take a pointer
// to another, so a mix-up between two such groups is a compile error.
SZM_ÉRTÉK_CSOPORT(TNomenklatúraMódosítás);
SZM_ÉRTÉK_CSOPORT(TTagokFelelőssége);
SZM_ÉRTÉK_CSOPORT(TOsztalékelőleg);
SZM_ÉRTÉK_CSOPORT(TVeszteségFedezet);
SZM_ÉRTÉK_CSOPORT(TTeljesítésMódja);
SZM_ÉRTÉK_CSOPORT(TVisszafizetésMódja);
SZM_ÉRTÉK_CSOPORT(TElővásárlásiJog);
SZM_ÉRTÉK_CSOPORT(TSzemélyreÁtruházás);
SZM_ÉRTÉK_CSOPORT(TAdásvételKívüliJogcím);
// Used by both TTársaságTaggyűlése and TKözgyűlés, so giving it further children would affect the
// meetings of two kinds of company.
SZM_ÉRTÉK_CSOPORT(THatározatMódja);
SZM_ÉRTÉK_CSOPORT(TKözgyűléstÖsszehívja);
SZM_ÉRTÉK_CSOPORT(TMeghívásMódja);
SZM_ÉRTÉK_CSOPORT(TVálasztás);

// ---------------------------------------------------------------------------
// Company name, seat, sites and activities

// The structured address of every address of the template.
class TSZM_TagoltCím : public TvkParentedNodeHandler
{
    // Shared by seats, sites, homes, companies and meeting places. A row added, dropped or made
    // mandatory in its table therefore changes the expected XML in all of those places at once.
    SZM_CHILDREN(TSZM_TagoltCím)
    TvkParentedInputNH *Ország = nullptr;
    TvkParentedInputNH *Irsz = nullptr;
    TvkParentedInputNH *Hely = nullptr;
    TvkParentedInputNH *Kerület = nullptr;
    TvkParentedInputNH *Terület = nullptr;
    TvkParentedInputNH *Jelleg = nullptr;
    TvkParentedInputNH *Hsz = nullptr;
    TvkParentedInputNH *Épület = nullptr;
    TvkParentedInputNH *Lépcsőház = nullptr;
    TvkParentedInputNH *Szint = nullptr;
    TvkParentedInputNH *Ajtó = nullptr;
};

// The single, non-repeating form of the name pair. It is no TAlrovat, so it cannot be used as the
// entry class of a list or rovat.
class TCégNeveÉsRövidNeve : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TCégNeveÉsRövidNeve)
    TvkParentedInputNH *CégNév = nullptr;
    TvkParentedInputNH *RövidNév = nullptr;
};

// Has the same two fields as TCégNeveÉsRövidNeve but derives from TAlrovat, which the entry
// factories require. The two classes have separate child tables, so a change to one does not reach
// the other.
class TAlrovat_CégIdegenNeveÉsRövidNeve : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_CégIdegenNeveÉsRövidNeve)
    TvkParentedInputNH *CégNév = nullptr;
    TvkParentedInputNH *RövidNév = nullptr;
};

class TÜgyintézésHelye : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TÜgyintézésHelye)
    TvkParentedInputNH *Érték = nullptr;
    // An address of its own, apart from the one in the enclosing TAlrovat_Székhely. Both fields
    // are called Cím, so the level decides which is meant: entry->Cím is the seat,
    // entry->ÜgyintézésHelye->Cím this one.
    TSZM_TagoltCím *Cím = nullptr;
};

class TAlrovat_Székhely : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_Székhely)
    TSZM_TagoltCím *Cím = nullptr;
    TÜgyintézésHelye *ÜgyintézésHelye = nullptr;
};

// Wraps a bare address so that it can be repeated: TSZM_TagoltCím is not a TAlrovat and could not
// be an entry itself.
class TAlrovat_Cím : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_Cím)
    TSZM_TagoltCím *Cím = nullptr;
};

class TFőtevékenység : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TFőtevékenység)
    TvkParentedNodeHandler *TEÁOR_08 = nullptr;
    // A text input, whereas TEÁOR_08 beside it is a plain handler whose value is written by code.
    // Code that changes one of the two has to keep the other in step; nothing in the class
    // declaration ties them together.
    TvkParentedInputNH *TevékenységiKörMegnevezés = nullptr;
};

// Repeats the fields of TFőtevékenység and adds Közhasznú. As the classes are unrelated, code for
// both kinds of activity has to be written twice or as a template.
class TAlrovat_CégTevékenységiKöre : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_CégTevékenységiKöre)
    TvkParentedNodeHandler *TEÁOR_08 = nullptr;
    TvkParentedInputNH *TevékenységiKörMegnevezés = nullptr;
    TvkParentedNodeHandler *Közhasznú = nullptr;
};

class TCégTevékenységiKöre : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TCégTevékenységiKöre)
    // Removes the template's main and further activities (matched by name) from List.
    void RemoveFromTevékenységiKörList(TTevékenységiKörList &List);

    TFőtevékenység *Főtevékenység = nullptr;
    // The main activity is not among these entries. Code that needs the full set of activities has
    // to read Főtevékenység as well as this list.
    TFelsorolás<TAlrovat_CégTevékenységiKöre> *Felsorolás = nullptr;
};

class TAlrovat_MűködésBefejezése : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_MűködésBefejezése)
    TvkParentedInputNH *Érték = nullptr;
    // A TDátum, not a text input, so it is handled as a date and not as the free text held by
    // Érték.
    TDátum *BefejezésIdeje = nullptr;
};

// ---------------------------------------------------------------------------
// Persons, companies and the auditor

class TLakóhelyType : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TLakóhelyType)
    TSZM_TagoltCím *TagoltCím = nullptr;
};

// Describes a person wherever one occurs: members, auditors, managers, board members and others.
// Its table and its state query are shared by them all, so a rule meant for one role belongs in
// the class that holds the person, not here.
class TSzemélymutató : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TSzemélymutató)
    // The trimmed birth place, ", " after a place, then the trimmed birth date.
    void SzületésiHelyÉsIdő(QString &Text);

    TvkParentedInputNH *Név = nullptr;
    TvkParentedInputNH *SzületésiHely = nullptr;
    TDátum *SzületésiIdő = nullptr;
    TvkParentedInputNH *AnyjaNeve = nullptr;
    TLakóhelyType *Lakóhely = nullptr;
    // Same class as Lakóhely; field and element name alone tell the home from the foreign one. The
    // address is one level further down, at KülföldiLakóhely->TagoltCím.
    TLakóhelyType *KülföldiLakóhely = nullptr;

protected:
    // The state of a person is not settled by the table's mandatory messages alone: this class
    // adds its own step, so look here as well when a field is unexpectedly accepted or refused.
    void DoQueryState() override;
};

// A level of its own in the XML with the person below it. Code has to go through Személymutató; a
// TTermészetesSzemély cannot be passed where a TSzemélymutató is expected.
class TTermészetesSzemély : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TTermészetesSzemély)
    TSzemélymutató *Személymutató = nullptr;
};

// A company registration number typed into boxes: a blank is an empty box.
class TCégjegyzékszám : public TvkParentedInputNH
{
public:
    // Declared by hand because this is an input, not a group: it has no children to bind, and
    // SZM_CHILDREN would demand a child table.
    TCégjegyzékszám(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// An entry class in spite of its name, which lacks the TAlrovat_ prefix: it derives from TAlrovat
// and fills the KépviseletreJogosultak list of TCégAzonosító.
class TKépviselőAdatai : public TAlrovat
{
    SZM_CHILDREN(TKépviselőAdatai)
    TvkParentedInputNH *Név = nullptr;
    TvkParentedInputNH *AnyjaNeve = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
};

class TCégAzonosító : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TCégAzonosító)
    TCégjegyzékszám *Cégjegyzékszám = nullptr;
    TvkParentedInputNH *NyilvántartásiSzám = nullptr;
    TvkParentedInputNH *KülföldiNyilvántartásiSzám = nullptr;
    TvkParentedInputNH *KülföldiNyilvántartóHatóságNeve = nullptr;
    TvkParentedInputNH *Név = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
    // A list inside a group that can itself sit inside a list entry. Its numbering is its own, so
    // two companies in the same contract both start again at their list's SorszámKezdete.
    TFelsorolás<TKépviselőAdatai> *KépviseletreJogosultak = nullptr;

protected:
    // The three number fields and the authority's name are separate children, so what one of them
    // requires of another cannot be told by a table row; such dependencies have their place in
    // this query.
    void DoQueryState() override;
};

// Adds one XML level around TCégAzonosító. Some classes hold a TCégmutató and others, such as
// TAlrovat_TársaságÜgyvezetője, the TCégAzonosító directly, so the path to the company's name
// differs.
class TCégmutató : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TCégmutató)
    TCégAzonosító *CégAzonosító = nullptr;
};

// The smallest entry, one name. It lists the owners of a jointly held share in both
// TAlrovat_Üzletrészek and TKftKözösÜzletrész.
class TAlrovat_Név : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_Név)
    TvkParentedInputNH *Név = nullptr;
};

class TNévTagoltCím : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TNévTagoltCím)
    TvkParentedInputNH *Név = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
};

// Holds a text value next to the two dates, so the term can be given in words as well as by its
// limits. Code that reads Kezdete and Vége alone can miss what Érték says.
class TMegbízásIdeje : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TMegbízásIdeje)
    TvkParentedInputNH *Érték = nullptr;
    TDátum *Kezdete = nullptr;
    TDátum *Vége = nullptr;
};

class THelyettes : public TvkParentedNodeHandler
{
    SZM_CHILDREN(THelyettes)
    TSzemélymutató *Személymutató = nullptr;
};

class TSzemélyiFelelős : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TSzemélyiFelelős)
    TSzemélymutató *Személymutató = nullptr;
    TvkParentedInputNH *KamaraiNyilvántartásiSzám = nullptr;
};

// Has room for a person and for a company in one class. Személymutató and the first
// KamaraiNyilvántartásiSzám stand for the auditor, while SzemélyiFelelős has a person and a
// chamber number of its own; take care which of the two number fields is read.
class TKönyvvizsgáló : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TKönyvvizsgáló)
    TvkParentedInputNH *ÁllandóKönyvvizsgáló = nullptr;
    TSzemélymutató *Személymutató = nullptr;
    TvkParentedInputNH *KamaraiNyilvántartásiSzám = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TSzemélyiFelelős *SzemélyiFelelős = nullptr;
    THelyettes *Helyettes = nullptr;
    TDátum *MegbízásKezdete = nullptr;
    TDátum *MegbízásVége = nullptr;
};

// ---------------------------------------------------------------------------
// Members, capital and contributions

// A member who is a natural person or an organisation.
class TAlrovat_TagBase : public TAlrovat
{
    // The table belongs to this base and is bound by its constructor, which runs before that of
    // any derived class. The derived member classes therefore share it as it stands.
    SZM_CHILDREN(TAlrovat_TagBase)
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
};

// The same with the weight of the member's vote first.
class TAlrovat_SzavazóTagBase : public TAlrovat
{
    // Repeats both fields rather than deriving from TAlrovat_TagBase. A base constructor runs
    // first, so its table would meet the vote weight before a derived table could bind it, and
    // would refuse it as a leftover child. Code written for TAlrovat_TagBase does not accept these
    // entries.
    SZM_CHILDREN(TAlrovat_SzavazóTagBase)
    TvkParentedInputNH *SzavazatiJogMértéke = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
};

// Adds a type and nothing else, as do the classes after it: behaviour comes from the base, while
// the distinct type keeps the member lists of the company forms apart at compile time.
class TAlrovat_KözkeresetiTársaságTagjai : public TAlrovat_TagBase
{
public:
    using TAlrovat_TagBase::TAlrovat_TagBase;
};
class TAlrovat_BetétiTársaságBeltagja : public TAlrovat_TagBase
{
public:
    using TAlrovat_TagBase::TAlrovat_TagBase;
};
class TAlrovat_BetétiTársaságKültagja : public TAlrovat_TagBase
{
public:
    using TAlrovat_TagBase::TAlrovat_TagBase;
};
// From here on the entries have a vote weight, so they build on TAlrovat_SzavazóTagBase. Moving
// such a class to the other base would make its SzavazatiJogMértéke element an unknown child.
class TAlrovat_KftTagokAdatai : public TAlrovat_SzavazóTagBase
{
public:
    using TAlrovat_SzavazóTagBase::TAlrovat_SzavazóTagBase;
};
class TAlrovat_RészvényesekAdatai : public TAlrovat_SzavazóTagBase
{
public:
    using TAlrovat_SzavazóTagBase::TAlrovat_SzavazóTagBase;
};

// A single member, not an entry, and without a Cégmutató: there is no place here for an
// organisation, so code that handles members in general must not expect that field.
class TEcTagAdatai : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TEcTagAdatai)
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TvkParentedInputNH *EgyéniVállalkozóiNyilvántartásiSzáma = nullptr;
};

class TAlrovat_Hozzájárulás : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_Hozzájárulás)
    TvkParentedInputNH *Megnevezés = nullptr;
    TvkParentedInputNH *Érték = nullptr;
    TvkParentedInputNH *AdandóRészvényekSzáma = nullptr;
};

// Serves both the cash and the non-cash part of TTársaságVagyona. The class is the union of what
// the two need, so a field that is present says nothing about which of them it is in.
class TTársaságVagyonaHozzájárulás : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TTársaságVagyonaHozzájárulás)
    TvkParentedInputNH *Összeg = nullptr;
    TvkParentedInputNH *Szövegesen = nullptr;
    TvkParentedInputNH *Pénznem = nullptr;
    TvkParentedInputNH *TörzstőkeSzázalék = nullptr;
    TvkParentedNodeHandler *BefizetésMódja = nullptr;
    TvkParentedInputNH *AlapításkorBefizetettÖsszeg = nullptr;
    TvkParentedInputNH *AlapításkorBefizetettSzázalék = nullptr;
    // The contributions one by one. Összeg above is a separate element, and nothing in this
    // declaration derives it from the entries.
    TFelsorolás<TAlrovat_Hozzájárulás> *Felsorolás = nullptr;
    TvkParentedInputNH *RészvényÉrtékTípus = nullptr;
    TvkParentedInputNH *RészvényekSzámaHozzájárulásUtán = nullptr;
};

// Keeps unknown children: they stay unbound and the saved copy drops them.
class TRészvények : public TvkParentedNodeHandler
{
    // Because leftovers raise no error in this group, a wrong element name in its table goes
    // unnoticed: a fresh empty child is created, the real one stays unbound, and its value is gone
    // from the saved copy.
    SZM_CHILDREN(TRészvények)
    TvkParentedInputNH *TörzsrészvényekSzáma = nullptr;
    TvkParentedInputNH *TörzsrészvényekNévértéke = nullptr;
    TvkParentedInputNH *ElőállításánakMódja = nullptr;
    TvkParentedInputNH *KibocsátásiÉrtéke = nullptr;
    TvkParentedInputNH *KibocsátásiÉrtékeÖsszeg = nullptr;
    TvkParentedInputNH *KibocsátásiÉrtékeSzövegesen = nullptr;
};

class TElőreBefizetés : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TElőreBefizetés)
    TvkParentedInputNH *Érték = nullptr;
    TvkParentedNodeHandler *BefizetésMódja = nullptr;
    TvkParentedInputNH *Százalék = nullptr;
};

class TRészvényekSzáma : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TRészvényekSzáma)
    TvkParentedInputNH *PénzbeliHozzájárulásUtán = nullptr;
    TvkParentedInputNH *NemPénzbeliHozzájárulásUtán = nullptr;
    TvkParentedInputNH *Összesen = nullptr;
};

// Holds two amounts, each with its own words and currency: the whole cash contribution, and the
// part named CégbejegyzésigSzolgáltatandó. A change to an amount has to be carried into the
// Szövegesen field of the same set.
class TTagokTörzsbetétjeKészpénz : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TTagokTörzsbetétjeKészpénz)
    TvkParentedInputNH *Összeg = nullptr;
    TvkParentedInputNH *Szövegesen = nullptr;
    TvkParentedInputNH *Pénznem = nullptr;
    TvkParentedInputNH *CégbejegyzésigSzolgáltatandóÖsszeg = nullptr;
    TvkParentedInputNH *CégbejegyzésigSzolgáltatandóSzövegesen = nullptr;
    TvkParentedInputNH *CégbejegyzésigSzolgáltatandóPénznem = nullptr;
    TvkParentedInputNH *SzolgáltatásMódja1 = nullptr;
    TvkParentedInputNH *SzolgáltatásMódja2 = nullptr;
    TDátum *RendelkezésreBocsátásIdeje = nullptr;
};

// Has its own means and date of provision, so two non-cash items of one member can differ in both.
class TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás)
    TvkParentedInputNH *Megnevezés = nullptr;
    TvkParentedInputNH *Érték = nullptr;
    TvkParentedInputNH *Szövegesen = nullptr;
    TvkParentedInputNH *Pénznem = nullptr;
    TvkParentedInputNH *RendelkezésreBocsátásMódja = nullptr;
    TDátum *RendelkezésreBocsátásIdeje = nullptr;
};

class TAlrovat_TagokTörzsbetétje : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_TagokTörzsbetétje)
    TvkParentedInputNH *Név = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TvkParentedInputNH *Összeg = nullptr;
    TvkParentedInputNH *Szövegesen = nullptr;
    TvkParentedInputNH *Pénznem = nullptr;
    TTagokTörzsbetétjeKészpénz *Készpénz = nullptr;
    // A list within a list entry: the member's items are numbered separately from the members.
    // Removing the member with RemoveAlrovat takes these items out of the document too, as they
    // lie below its element.
    TFelsorolás<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás> *NemPénzbeliHozzájárulás = nullptr;
    TvkParentedInputNH *RendelkezésreBocsátásMódja = nullptr;
    // The same name occurs at three levels: here, in Készpénz and in the entries of
    // NemPénzbeliHozzájárulás. They are separate elements, and setting one leaves the others as
    // they were.
    TDátum *RendelkezésreBocsátásIdeje = nullptr;
    TRészvényekSzáma *RészvényekSzáma = nullptr;
};

class TTársaságVagyona : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TTársaságVagyona)
    TvkParentedInputNH *Összeg = nullptr;
    TvkParentedInputNH *Szövegesen = nullptr;
    TvkParentedInputNH *Pénznem = nullptr;
    // This field and the next share one class, so a helper written for
    // TTársaságVagyonaHozzájárulás works on either; the field it was reached through is what tells
    // cash from non-cash.
    TTársaságVagyonaHozzájárulás *Készpénz = nullptr;
    TTársaságVagyonaHozzájárulás *NemPénzbeliHozzájárulás = nullptr;
    TvkParentedInputNH *KönyvvizsgálóIgénybevétel = nullptr;
    TKönyvvizsgáló *Könyvvizsgáló = nullptr;
    TRészvények *Részvények = nullptr;
    TElőreBefizetés *ElőreBefizetés = nullptr;
    TvkParentedInputNH *FennmaradóBefizetésHatáridő = nullptr;
    TOsztalékelőleg *Osztalékelőleg = nullptr;
};

// PénzbeliHozzájárulás is a text input here, not the group of amounts that similar names stand for
// in other classes; BefizetésMódja is plain and so filled by code.
class TTörzsbetétekHatárideje : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TTörzsbetétekHatárideje)
    TvkParentedInputNH *PénzbeliHozzájárulás = nullptr;
    TvkParentedNodeHandler *BefizetésMódja = nullptr;
    TvkParentedInputNH *NemPénzbeliHozzájárulás = nullptr;
};

class TGyakoriság : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TGyakoriság)
    TvkParentedInputNH *Érték = nullptr;
    TvkParentedInputNH *Alkalom = nullptr;
};

class TÜtemezés : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TÜtemezés)
    TvkParentedInputNH *Érték = nullptr;
    TvkParentedInputNH *Hónap = nullptr;
};

// Mixes direct inputs with small groups. The amount is read at Összeg, but the cover of losses at
// VeszteségFedezet->Érték, one level lower.
class TPótbefizetés : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TPótbefizetés)
    TVeszteségFedezet *VeszteségFedezet = nullptr;
    TvkParentedInputNH *Összeg = nullptr;
    TvkParentedInputNH *Szövegesen = nullptr;
    TvkParentedInputNH *Pénznem = nullptr;
    TTeljesítésMódja *TeljesítésMódja = nullptr;
    TGyakoriság *Gyakoriság = nullptr;
    TÜtemezés *Ütemezés = nullptr;
    TVisszafizetésMódja *VisszafizetésMódja = nullptr;
};

// ---------------------------------------------------------------------------
// Business shares and their transfer

class TAlrovat_FixÜzletrész : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_FixÜzletrész)
    TvkParentedInputNH *Százalék = nullptr;
    TvkParentedInputNH *Név = nullptr;
};

// A share with several owners: the percentage belongs to the share as a whole, and the entries of
// Tulajdonosok carry names without parts of their own.
class TAlrovat_Üzletrészek : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_Üzletrészek)
    TvkParentedInputNH *Százalék = nullptr;
    TFelsorolás<TAlrovat_Név> *Tulajdonosok = nullptr;
    TNévTagoltCím *KözösKépviselő = nullptr;
};

// The shares held in common continue the numbering of the single-holder shares.
class TÜzletrész : public TvkParentedNodeHandler
{
public:
    // Constructor and table are spelled out instead of using SZM_CHILDREN, in the same form the
    // macro would give them; the class also needs a destructor and a notification override.
    TÜzletrész(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    ~TÜzletrész() override;

    // Has the shape of a notify handler, the kind a list calls after numbering. With three entries
    // in FixÜzletrészek numbered 1 to 3, Üzletrészek has to start at 4; as setting a start does
    // not renumber, that list must be numbered again afterwards.
    void UpdateÜzletrészekSorszám(vk::Object *Sender);

    TvkParentedInputNH *Érték = nullptr;
    TFelsorolás<TAlrovat_FixÜzletrész> *FixÜzletrészek = nullptr;
    TFelsorolás<TAlrovat_Üzletrészek> *Üzletrészek = nullptr;

protected:
    // The two list fields are raw pointers, which do not become null by themselves when a list is
    // destroyed. Since numbering one list touches the other, a stale pointer here would be
    // followed during teardown.
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    static const TChildDef<TÜzletrész> Children[];
};

// Has the same fields as TAlrovat_Üzletrészek but is a group inside an entry, not an entry. It
// therefore has no place in a numbering of its own.
class TKftKözösÜzletrész : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TKftKözösÜzletrész)
    TvkParentedInputNH *Százalék = nullptr;
    TFelsorolás<TAlrovat_Név> *Tulajdonosok = nullptr;
    TNévTagoltCím *KözösKépviselő = nullptr;
};

// One entry class covers both kinds of share: Név for a single owner, KözösÜzletrész for joint
// ones. All shares sit in one list, so TKftÜzletrész needs none of the numbering across lists that
// TÜzletrész has.
class TAlrovat_KftÜzletrészek : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_KftÜzletrészek)
    TvkParentedInputNH *Százalék = nullptr;
    TvkParentedInputNH *Név = nullptr;
    TKftKözösÜzletrész *KözösÜzletrész = nullptr;
};

class TKftÜzletrész : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TKftÜzletrész)
    TFelsorolás<TAlrovat_KftÜzletrészek> *Üzletrészek = nullptr;
};

// The three answers are different classes made by SZM_ÉRTÉK_CSOPORT, so their texts are read one
// level down, for example at ElővásárlásiJog->Érték.
class TÜzletrészÁtruházás : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TÜzletrészÁtruházás)
    TElővásárlásiJog *ElővásárlásiJog = nullptr;
    TSzemélyreÁtruházás *SzemélyreÁtruházás = nullptr;
    TAdásvételKívüliJogcím *AdásvételKívüliJogcím = nullptr;
};

// Both children are plain handlers, not inputs: their values come from code, unlike the typed
// answers of TÜzletrészÁtruházás.
class TRészvényÁtruházás : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TRészvényÁtruházás)
    TvkParentedNodeHandler *Korlátozás = nullptr;
    TvkParentedNodeHandler *MegtagadásOka = nullptr;
};

// ---------------------------------------------------------------------------
// Meetings, voting and profit

class TAlrovat_SzavazatMegosztása : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_SzavazatMegosztása)
    TvkParentedInputNH *Név = nullptr;
    TvkParentedInputNH *SzavazatSzám = nullptr;
};

class TSzavazatMegosztása : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TSzavazatMegosztása)
    TvkParentedInputNH *Érték = nullptr;
    // The entries are one level below the group: from TTagokGyűlése the path is
    // SzavazatMegosztása->Felsorolás->GetAlrovat(Index).
    TFelsorolás<TAlrovat_SzavazatMegosztása> *Felsorolás = nullptr;
};

// A partnership's vote distribution always offers two entries.
class TTagokGyűlése : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TTagokGyűlése)
    TvkParentedInputNH *Gyakoriság = nullptr;
    TvkParentedInputNH *Hónap = nullptr;
    TvkParentedInputNH *Helyszín = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
    TvkParentedInputNH *Határozatképesség = nullptr;
    TvkParentedInputNH *HatározatképességSzázalék = nullptr;
    TSzavazatMegosztása *SzavazatMegosztása = nullptr;
};

// Adds Arány to the fields of TAlrovat_SzavazatMegosztása without deriving from it, so the two
// vote lists cannot be handled through a common entry type beyond TAlrovat.
class TAlrovat_SzavazatMegosztása2 : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_SzavazatMegosztása2)
    TvkParentedInputNH *Név = nullptr;
    TvkParentedInputNH *SzavazatSzám = nullptr;
    TvkParentedInputNH *Arány = nullptr;
};

class TTársaságTaggyűlése : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TTársaságTaggyűlése)
    THatározatMódja *HatározatMódja = nullptr;
    TvkParentedInputNH *Gyakoriság = nullptr;
    TvkParentedInputNH *Hónap = nullptr;
    TvkParentedInputNH *Helyszín = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
    // Here the field is the list itself, whereas the field of the same name in TTagokGyűlése is a
    // group that contains a list. Code copied from one meeting class to the other has to add or
    // drop the Felsorolás step.
    TFelsorolás<TAlrovat_SzavazatMegosztása2> *SzavazatMegosztása = nullptr;
    TvkParentedInputNH *Megismételt = nullptr;
};

class TKözgyűlésPeriódus : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TKözgyűlésPeriódus)
    TvkParentedInputNH *Érték = nullptr;
    TvkParentedInputNH *Hónapok = nullptr;
};

class TKözgyűlésHelyszíne : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TKözgyűlésHelyszíne)
    TvkParentedInputNH *Érték = nullptr;
    TSZM_TagoltCím *TagoltCím = nullptr;
};

// Splits into small groups what TTársaságTaggyűlése keeps as direct inputs: the place is at
// KözgyűlésHelyszíne->Érték here, but at Helyszín there.
class TKözgyűlés : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TKözgyűlés)
    TKözgyűléstÖsszehívja *KözgyűléstÖsszehívja = nullptr;
    TKözgyűlésPeriódus *KözgyűlésPeriódus = nullptr;
    TKözgyűlésHelyszíne *KözgyűlésHelyszíne = nullptr;
    TMeghívásMódja *MeghívásMódja = nullptr;
    THatározatMódja *HatározatMódja = nullptr;
    TvkParentedInputNH *Megismételt = nullptr;
};

// Keeps the shares in profit and in loss apart, so a member's loss share need not equal the profit
// share; code that sets Arány must not expect VeszteségArány to follow.
class TAlrovat_NyereségFelosztása : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_NyereségFelosztása)
    TvkParentedInputNH *Név = nullptr;
    TvkParentedInputNH *Arány = nullptr;
    TvkParentedInputNH *VeszteségArány = nullptr;
};

class TOsztalékraJogosultTag : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TOsztalékraJogosultTag)
    TvkParentedInputNH *Érték = nullptr;
    TvkParentedInputNH *Hónap = nullptr;
    TvkParentedInputNH *Nap = nullptr;
};

class TNyereségFelosztása : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TNyereségFelosztása)
    TvkParentedInputNH *Érték = nullptr;
    TFelsorolás<TAlrovat_NyereségFelosztása> *Felsorolás = nullptr;
    TOsztalékraJogosultTag *OsztalékraJogosultTag = nullptr;
    TvkParentedInputNH *OsztalékelőlegHatározat = nullptr;
};

// ---------------------------------------------------------------------------
// Management, representation and supervision

class TAlrovat_TársaságÜgyvezetője : public TAlrovat
{
    // The field is spelled SzemélyMutató, with a capital M, unlike the Személymutató of the other
    // classes. A template or macro that relies on the common spelling fails to compile for this
    // entry.
    SZM_CHILDREN(TAlrovat_TársaságÜgyvezetője)
    TSzemélymutató *SzemélyMutató = nullptr;
    TCégAzonosító *CégAzonosító = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

class TMindenTagKorlátozásNélkülJogosult : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TMindenTagKorlátozásNélkülJogosult)
    TDátum *JogviszonyKezdete = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

// Differs from TMindenTagKorlátozásNélkülJogosult by the end date, the mark of a limited term. The
// classes are unrelated, so the dates cannot be read through a shared base.
class TMindenBeltagHatározottIdeigJogosult : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TMindenBeltagHatározottIdeigJogosult)
    TDátum *JogviszonyKezdete = nullptr;
    TDátum *JogviszonyVége = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

class TAlrovat_IdőbeliKorlátozásNélkülJogosultak : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_IdőbeliKorlátozásNélkülJogosultak)
    TvkParentedInputNH *Név = nullptr;
    TSzemélymutató *KijelöltTermészetesSzemély = nullptr;
    TDátum *JogviszonyKezdete = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

// The single form of TAlrovat_IdőbeliKorlátozásNélkülJogosultak with the same four fields. A field
// added to one has to be added to the other by hand if both are to offer it.
class TIdőbeliKorlátozásNélkülJogosultSzemély : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TIdőbeliKorlátozásNélkülJogosultSzemély)
    TvkParentedInputNH *Név = nullptr;
    TSzemélymutató *KijelöltTermészetesSzemély = nullptr;
    TDátum *JogviszonyKezdete = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

class TAlrovat_HatározottIdeigJogosultak : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_HatározottIdeigJogosultak)
    TvkParentedInputNH *Név = nullptr;
    TSzemélymutató *KijelöltTermészetesSzemély = nullptr;
    TDátum *JogviszonyKezdete = nullptr;
    TDátum *JogviszonyVége = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

// Offers one branch for each way of arranging representation: all at once, by list, or a single
// person, with and without a time limit. The branches are separate objects, so reading one says
// nothing about the state of the rest.
class TBetétiTársaságÜzletvezetésKépviselet : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TBetétiTársaságÜzletvezetésKépviselet)
    TvkParentedInputNH *Érték = nullptr;
    TMindenTagKorlátozásNélkülJogosult *MindenTagKorlátozásNélkülJogosult = nullptr;
    TFelsorolás<TAlrovat_IdőbeliKorlátozásNélkülJogosultak> *IdőbeliKorlátozásNélkülJogosultak = nullptr;
    TMindenBeltagHatározottIdeigJogosult *MindenBeltagHatározottIdeigJogosult = nullptr;
    TFelsorolás<TAlrovat_HatározottIdeigJogosultak> *HatározottIdeigJogosultak = nullptr;
    TIdőbeliKorlátozásNélkülJogosultSzemély *IdőbeliKorlátozásNélkülJogosultSzemély = nullptr;
};

class TKözkeresetiTársaságÜzletvezetésKépviselet : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TKözkeresetiTársaságÜzletvezetésKépviselet)
    TvkParentedInputNH *Érték = nullptr;
    TMindenTagKorlátozásNélkülJogosult *MindenTagKorlátozásNélkülJogosult = nullptr;
    TFelsorolás<TAlrovat_IdőbeliKorlátozásNélkülJogosultak> *IdőbeliKorlátozásNélkülJogosultak = nullptr;
    // The type says Beltag although the field says Tag: the class of the limited partnership is
    // reused here. A change made for that company form also changes this one.
    TMindenBeltagHatározottIdeigJogosult *MindenTagHatározottIdeigJogosult = nullptr;
    TFelsorolás<TAlrovat_HatározottIdeigJogosultak> *HatározottIdeigJogosultak = nullptr;
};

class TAlrovat_IgazgatóságTagok : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_IgazgatóságTagok)
    TSzemélymutató *Személymutató = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

// Same fields as TAlrovat_IgazgatóságTagok, but a single group and not an entry, so there is one
// general director at most where the board has a list.
class TVezérigazgató : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TVezérigazgató)
    TSzemélymutató *Személymutató = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;
    TvkParentedInputNH *MegbízásMódja = nullptr;
};

class TIgazgatóság : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TIgazgatóság)
    TFelsorolás<TAlrovat_IgazgatóságTagok> *Tagok = nullptr;
};

// Holds the board and the general director side by side with Érték. Board members are two levels
// down, at Igazgatóság->Tagok, as TIgazgatóság is a group around the list.
class TIgazgatóságVezérigazgató : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TIgazgatóságVezérigazgató)
    TvkParentedInputNH *Érték = nullptr;
    TIgazgatóság *Igazgatóság = nullptr;
    TVezérigazgató *Vezérigazgató = nullptr;
};

// Unlike a board member, this entry also has a CégAzonosító beside the person, and it has no
// MegbízásMódja; code shared with TAlrovat_IgazgatóságTagok can count on the person and the term
// alone.
class TAlrovat_FelügyelőBizottságiTag : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_FelügyelőBizottságiTag)
    TSzemélymutató *Személymutató = nullptr;
    TCégAzonosító *CégAzonosító = nullptr;
    TMegbízásIdeje *MegbízásIdeje = nullptr;
};

class TFelügyelőBizottság : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TFelügyelőBizottság)
    TVálasztás *Választás = nullptr;
    TFelsorolás<TAlrovat_FelügyelőBizottságiTag> *Tagok = nullptr;
};

class TAlrovat_Cégvezető : public TAlrovat
{
    SZM_CHILDREN(TAlrovat_Cégvezető)
    TSzemélymutató *Személymutató = nullptr;
    // A text input although it names a point in time: the dates of the other classes are TDátum,
    // so code that handles dates by that type passes over this one.
    TvkParentedInputNH *KinevezésIdőpontja = nullptr;
};

class TCégvezető : public TvkParentedNodeHandler
{
    SZM_CHILDREN(TCégvezető)
    TvkParentedInputNH *Érték = nullptr;
    // The field is named in the singular but is a list: the appointed employees are its numbered
    // entries, read through GetAlrovat.
    TFelsorolás<TAlrovat_Cégvezető> *KinevezettMunkavállaló = nullptr;
    TvkParentedInputNH *ÁltalánosKépviseletiJog = nullptr;
};

} // namespace Uvk4SZM
