/*
 * Wraps model handlers in the read-only interfaces that the RTF formatting functions take. Each
 * adapter holds one TLORtfNode for the handler itself, which answers Changed and GetXMLNode, and
 * further nodes or nested adapters for its children, which the named accessors return by
 * reference. The wrappers store pointers and copy no text, so a value is read from the document at
 * the time of the call. They are cheap enough to be built as temporaries inside a formatting call.
 */
#pragma once

// Our handlers as the RTF blocks read them: money, counts, persons, firms and
// the place and date of signing. Each adapter is made over a handler (or none,
// then it reads as empty) and lives no longer than the handler.

#include "founding/rtf/Uvk4LORTFChapterKit.h"

#include "founding/model/Uvk4LOXML.Common.h"

namespace Uvk4LORTF {

class TLORtfMoney : public IRtfMoneyType
{
public:
    explicit TLORtfMoney(Uvk4LOXML::TMoneyType *Handler);
    bool Changed() const override { return FSelf.Changed(); }
    vk::xml::Node GetXMLNode() const override { return FSelf.GetXMLNode(); }
    const IRtfNodeHandler &Számmal() const override { return FSzámmal; }
    const IRtfNodeHandler &Betűvel() const override { return FBetűvel; }
    const IRtfNodeHandler &Pénznem() const override { return FPénznem; }

private:
    // Held by value, so the references handed out above end with the adapter; a caller must not
    // keep one taken from a temporary.
    TLORtfNode FSelf, FSzámmal, FBetűvel, FPénznem;
};

class TLORtfNumber : public IRtfNumber
{
public:
    explicit TLORtfNumber(Uvk4LOXML::TNumber *Handler);
    bool Changed() const override { return FSelf.Changed(); }
    vk::xml::Node GetXMLNode() const override { return FSelf.GetXMLNode(); }
    const IRtfNodeHandler &Számmal() const override { return FSzámmal; }
    const IRtfNodeHandler &Betűvel() const override { return FBetűvel; }

private:
    TLORtfNode FSelf, FSzámmal, FBetűvel;
};

class TLORtfPerson : public IRtfTermészetesSzemély
{
public:
    explicit TLORtfPerson(Uvk4LOXML::TTermészetesSzemély *Handler);
    bool Changed() const override { return FSelf.Changed(); }
    vk::xml::Node GetXMLNode() const override { return FSelf.GetXMLNode(); }
    const IRtfNodeHandler &Név() const override { return FNév; }

private:
    TLORtfNode FSelf, FNév;
};

// Changed and GetXMLNode speak for the outer address element, TagoltCím for the structured child
// inside it, so the two can give different answers.
class TLORtfAddress : public IRtfTagoltCím
{
public:
    explicit TLORtfAddress(Uvk4LOXML::TTagoltCím *Handler);
    bool Changed() const override { return FSelf.Changed(); }
    vk::xml::Node GetXMLNode() const override { return FSelf.GetXMLNode(); }
    const IRtfNodeHandler &TagoltCím() const override { return FTagoltCím; }

private:
    TLORtfNode FSelf, FTagoltCím;
};

class TLORtfFirm : public IRtfCégmutató
{
public:
    explicit TLORtfFirm(Uvk4LOXML::TCégmutató *Handler);
    bool Changed() const override { return FSelf.Changed(); }
    vk::xml::Node GetXMLNode() const override { return FSelf.GetXMLNode(); }
    const IRtfNodeHandler &Elnevezés() const override { return FElnevezés; }
    const IRtfNodeHandler &NyilvántartásiSzám() const override { return FNyilvántartásiSzám; }
    const IRtfNodeHandler &Cégjegyzékszám() const override { return FCégjegyzékszám; }
    const IRtfTagoltCím &Székhely() const override { return FSzékhely; }
    const IRtfTermészetesSzemély &KépviseletreJogosult() const override { return FKépviseletreJogosult; }

private:
    TLORtfNode FSelf, FElnevezés, FNyilvántartásiSzám, FCégjegyzékszám;
    // Nested adapters rather than plain nodes, so a block can go on to the seat's address and the
    // representative's name. Both accept a missing handler, so a firm without one still returns
    // valid references.
    TLORtfAddress FSzékhely;
    TLORtfPerson FKépviseletreJogosult;
};

class TLORtfKelt : public IRtfKelt
{
public:
    explicit TLORtfKelt(Uvk4LOXML::TKelt *Handler);
    bool Changed() const override { return FSelf.Changed(); }
    vk::xml::Node GetXMLNode() const override { return FSelf.GetXMLNode(); }
    const IRtfNodeHandler &Hely() const override { return FHely; }
    const IRtfNodeHandler &Dátum() const override { return FDátum; }

private:
    TLORtfNode FSelf, FHely, FDátum;
};

} // namespace Uvk4LORTF
