#pragma once

// The shared types of the founding document: the presence flag, the
// percentage, the address element, number with words, amount of money, place
// and date of signing, the enumerated elements, and the persons and mandates.

#include "founding/model/Uvk4CGJSZCegjegyzekszam.h"
#include "founding/model/Uvk4CJSzovegCJSzoveg.h"
#include "founding/model/Uvk4LOXMLBuiltinTypes.h"
#include "founding/model/Uvk4LOXMLNodeNames.h"
#include "founding/model/Uvk4LOXMLValues.h"
#include "founding/model/Uvk4NYSZNyilvantartasiSzam.h"
#include "founding/model/Uvk4PNPenznem.h"
#include "founding/model/Uvk4TCTagoltCim.h"

#include "framework/model/Uvk4SzemelyCollector.h"

#include <span>

namespace Uvk4LOXML {

// An option that is chosen ("true") or not (empty); a loaded "1" becomes
// "true", any other text refuses the file.
class TTrueBoolean : public TLOParentedNodeHandler
{
public:
    TTrueBoolean(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    void SetTrue();
    bool IsTrue() const;
};

// 0 to 100, at most four digits, at most two after the point.
class TPercent : public TLOXMLDecimal
{
public:
    using TLOXMLDecimal::TLOXMLDecimal;

protected:
    void DoQueryState() override;
};

// An address element: its inner structured address carries the message of
// the element.
class TTagoltCím : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    void CreateChildNodes() override;
    QString GetMandatoryMessage() const override;
    void SetMandatoryMessage(const QString &Value) override;

    TTCTagoltCím *TagoltCím = nullptr;
};

class TNumber : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLDecimal *Számmal = nullptr;
    TCJSzovegCJSzöveg *Betűvel = nullptr;
};

class TMoneyType : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLDecimal *Számmal = nullptr;
    TCJSzovegCJSzöveg *Betűvel = nullptr;
    TPNPénznem *Pénznem = nullptr;
};

class TKelt : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TCJSzovegCJSzöveg *Hely = nullptr;
    TLOXMLDate *Dátum = nullptr;
};

// An element whose text is one of a fixed list.
class TLOEnumerated : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;

    virtual std::span<const char16_t *const> Values() const = 0;

protected:
    void DoQueryState() override;
    bool Is(const char16_t *Value) const { return GetXMLNode().peekText() == QString::fromUtf16(Value); }
};

class TKözleményHelye : public TLOEnumerated
{
public:
    using TLOEnumerated::TLOEnumerated;
    std::span<const char16_t *const> Values() const override;
    bool IsCégközlöny() const { return Is(SVCégközlöny); }
    bool IsSajátHonlap() const { return Is(SVSajátHonlap); }
};

class TMegbízatásTípusa : public TLOEnumerated
{
public:
    using TLOEnumerated::TLOEnumerated;
    std::span<const char16_t *const> Values() const override;
    bool IsMegbízásiJogviszony() const { return Is(SVMegbízásiJogviszony); }
    bool IsMunkaviszony() const { return Is(SVMunkaviszony); }
};

// --- persons and mandates -------------------------------------------------------

enum TSzemélyTípus { sztNone, sztTermészetesSzemély, sztCégmutató };

class TTermészetesSzemély : public TLOParentedNodeHandler, public ITSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    void GetTSzemély(TTSzemély &Record) override;
    void SetTSzemély(const TTSzemély &Record) override;

    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Lakcím = nullptr;

protected:
    void AfterBuild() override;
};

class TCégmutató : public TLOParentedNodeHandler, public INTSzemély
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    void GetNTSzemély(TNTSzemély &Record) override;
    void SetNTSzemély(const TNTSzemély &Record) override;

    TCJSzovegCJSzöveg *Elnevezés = nullptr;
    TNYSZNyilvántartásiSzám *NyilvántartásiSzám = nullptr;
    TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
    TTagoltCím *Székhely = nullptr;
    TTermészetesSzemély *KépviseletreJogosult = nullptr;

protected:
    void AfterBuild() override;
    void DoQueryState() override;
};

// A person that is either natural or a firm; the choice made on screen before
// any data is held in SzemélyTípus.
class TSzemély : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;
    bool Changed() override;
    bool Clear() override;

    TSzemélyTípus GetSzemélyTípus() const { return FSzemélyTípus; }
    void SetSzemélyTípus(TSzemélyTípus Value);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    void DoQueryState() override;

    TSzemélyTípus FSzemélyTípus = sztNone;
};

class TMegbízatásIdeje : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TLOXMLDate *MegbízatásKezdete = nullptr;
    TTrueBoolean *Határozatlan = nullptr;
    TLOXMLDate *MegbízatásLejárta = nullptr;

protected:
    void DoQueryState() override;
};

class TMegbízatás : public TLOParentedNodeHandler
{
public:
    using TLOParentedNodeHandler::TLOParentedNodeHandler;
    void CreateChildNodes() override;

    TMegbízatásTípusa *MegbízatásTípusa = nullptr;
    TMegbízatásIdeje *MegbízatásIdeje = nullptr;
};

// A person holding a mandate.
class TMegbízott : public TSzemély
{
public:
    using TSzemély::TSzemély;
    void CreateChildNodes() override;

    TMegbízatás *Megbízatás = nullptr;
};

// Adds Handler to the natural-person and/or firm list of its document's root;
// nothing outside a founding-document tree.
void AddToPersonLists(TvkNodeHandler *Handler, bool NaturalPerson, bool Firm);

// Handler gave its element a value derived from others while the tree was
// built (a file read without it): the document's root remembers it, so the
// document does not open as unchanged; nothing outside a founding-document tree.
void NoteDerivedValueAdded(TvkNodeHandler *Handler);

// Whether both or neither of two alternatives is filled.
inline bool BothOrNeither(bool A, bool B)
{
    return A == B;
}

} // namespace Uvk4LOXML
