/*
 * Checks single values and builds the child handlers of small request elements. A value class
 * hooks into DoQueryState: it tests its own text, records an error if the test fails and then
 * hands over to the base method, so its finding is in place before the base query runs. A
 * composite class works in its constructor, where a static table pairs each XML child name with
 * the member for its handler and, for required children, a message. The share classes add an order
 * to this: the base constructor builds the four common children first, and the derived ones
 * measure further positions from the last of them.
 */
#include "courtform/model/Uvk4XMLValueElements.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UValueChecks.h"

namespace Uvk4XMLGenerator {

namespace {

// A format rule whose error belongs on the element's own control.
void CheckFormat(TvkParentedNodeHandler *Handler, bool (*IsValid)(const QString &), const char16_t *Message)
{
    // The validator runs only for a usable handler, so IsValid is not given the text of an
    // unusable one.
    if (IsUsable(Handler) && !IsValid(TextOf(Handler))) {
        SetError(Handler, Str(Message));
        Handler->SetErrorSource(true);
    } else {
        // The format is not at fault here, but the state may already hold another error; the flag
        // then stays true for it and is cleared otherwise. Without this branch, a flag from an
        // earlier failed check would remain after the value is corrected.
        Handler->SetErrorSource(Handler->GetState() == vksError);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Value elements

void TPénznem::DoQueryState()
{
    CheckFormat(this, IsValidCurrencyCode, SPénznemFormátum);
    TvkParentedNodeHandler::DoQueryState();
}

// Keeps form and content apart: a code that fails the lookup gives only a warning, whereas the
// format check above sets an error. An unfilled element is skipped through Changed().
void TPénznem::DoCheckWarning()
{
    if (Changed() && !IsKnownCurrencyCode(TextOf(this)))
        SetWarning(this, Str(SPénznemIsmeretlen));
    TvkParentedNodeHandler::DoCheckWarning();
}

void TEUID::DoQueryState()
{
    CheckFormat(this, IsValidEUID, SEUIDFormátum);
    TvkParentedNodeHandler::DoQueryState();
}

TEmailCím::TEmailCím(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TEmailCím::DoQueryState()
{
    // Sets the error without touching the error source flag, unlike the classes that go through
    // CheckFormat. An unfilled address passes.
    if (Changed() && !IsValidEmail(TextOf(this)))
        SetError(this, Str(SHibásEmail));
    TvkParentedNodeHandler::DoQueryState();
}

TSzavazatiJogTerjedelme::TSzavazatiJogTerjedelme(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                 int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

// Reports a failed test twice, in the handler's state and on the input control, and takes it off
// the control again once the value passes.
void TSzavazatiJogTerjedelme::DoQueryState()
{
    // The control can be null, so both uses below are guarded; the error is then kept in the state
    // alone.
    IvkXMLInputControl *control = GetXMLInputControl();
    if (Changed() && !IsValidPercentage(TextOf(this))) {
        // The error must be set before ShowXMLError, because GetStateString supplies the text that
        // is shown.
        SetOwnError(this, Str(SSzavazatiJogFormátum));
        if (control)
            control->ShowXMLError(true, GetStateString());
    } else if (control) {
        // Reached for a valid or an unfilled value. Without this call, a message shown for an
        // earlier value would stay on the control.
        control->ShowXMLError(false, QString());
    }
    TvkParentedNodeHandler::DoQueryState();
}

TEgyéniVállalkozóiNyilvántartásiSzám::TEgyéniVállalkozóiNyilvántartásiSzám(IvkXMLHandlerComponent *ParentHandler,
                                                                           const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TEgyéniVállalkozóiNyilvántartásiSzám::DoQueryState()
{
    // Tests only a filled number, so a blank element does not raise the message for a malformed
    // one.
    if (Changed() && !IsValidSoleTraderNumber(TextOf(this)))
        SetError(this, Str(SEgyéniVállalkozóiSzámHibás));
    TvkParentedNodeHandler::DoQueryState();
}

// ---------------------------------------------------------------------------
// Shares and bonds

const TChildDef<TRészvényBase> TRészvényBase::Children[] = {
    {.Name = u"Darab", .Make = Into<&TRészvényBase::Darab>, .MandatoryMessage = SRészvényDarabKötelező},
    {.Name = u"Névérték", .Make = Into<&TRészvényBase::Névérték>, .MandatoryMessage = SRészvényNévértékKötelező},
    {.Name = u"Pénznem", .Make = Into<&TRészvényBase::Pénznem>, .MandatoryMessage = SRészvényPénznemKötelező},
    {.Name = u"Szövegesen",
     .Make = Into<&TRészvényBase::Szövegesen>,
     .MandatoryMessage = SRészvénySzövegesenKötelező},
};

TRészvényBase::TRészvényBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // P is local and its final value is lost on return, so a derived constructor has to work out
    // the next position from Szövegesen.
    int P = 0;
    BuildChildren(this, Children, P);
}

TRészvény::TRészvény(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TRészvényBase(ParentHandler, NodeName, Position)
{
    // Szövegesen is the last child a plain share may have, so the check starts right behind it:
    // with Szövegesen at index 3, it starts at 4. The check stands here and not in the base
    // constructor, because TRészvényX allows Név at that place.
    CheckNoUnexpectedNode(GetXMLNode(), Szövegesen->IndexOfXMLNode() + 1);
}

// Only the kind carries a mandatory message; class and series may be missing without one.
const TChildDef<TRészvényX> TRészvényX::ChildrenBefore[] = {
    {.Name = u"Részvényfajta", .Make = Into<&TRészvényX::Részvényfajta>, .MandatoryMessage = SRészvényfajtaKötelező},
    {.Name = u"Részvényosztály", .Make = Into<&TRészvényX::Részvényosztály>},
    {.Name = u"Sorozatszám", .Make = Into<&TRészvényX::Sorozatszám>},
};

// Kept apart from ChildrenBefore because Név is looked for from a position that is known only once
// Szövegesen has been located.
const TChildDef<TRészvényX> TRészvényX::ChildrenAfter[] = {
    {.Name = u"Név", .Make = Into<&TRészvényX::Név>},
};

TRészvényX::TRészvényX(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TRészvényBase(ParentHandler, NodeName, Position)
{
    // The share's kind, class and series stand before the four data.
    int P = 0;
    // The four common children already exist at this point, since the base constructor runs first,
    // although these three precede them in the XML. P therefore starts again from 0.
    BuildChildren(this, ChildrenBefore, P);
    // Moves behind the four common children instead of going on from the value ChildrenBefore
    // left. With all eight elements at indexes 0 to 7, Szövegesen is at 6, Név is looked for from
    // 7, and the check for unexpected nodes starts at 8.
    P = Szövegesen->IndexOfXMLNode() + 1;
    BuildChildren(this, ChildrenAfter, P);
    CheckNoUnexpectedNode(GetXMLNode(), Név->IndexOfXMLNode() + 1);
}

// The child names match those of a share, but the table is separate because its messages speak of
// bonds.
const TChildDef<TKötvény> TKötvény::Children[] = {
    {.Name = u"Darab", .Make = Into<&TKötvény::Darab>, .MandatoryMessage = SKötvényDarabKötelező},
    {.Name = u"Névérték", .Make = Into<&TKötvény::Névérték>, .MandatoryMessage = SKötvényNévértékKötelező},
    {.Name = u"Pénznem", .Make = Into<&TKötvény::Pénznem>, .MandatoryMessage = SKötvényPénznemKötelező},
    {.Name = u"Szövegesen", .Make = Into<&TKötvény::Szövegesen>, .MandatoryMessage = SKötvénySzövegesenKötelező},
};

TKötvény::TKötvény(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // No position is passed, unlike with BuildChildren, as this one table holds all the children
    // and nothing is built after it.
    BuildAllChildren(this, Children);
}

// ---------------------------------------------------------------------------
// Authorities

const TChildDef<TNyilvántartóHatóság> TNyilvántartóHatóság::Children[] = {
    {.Name = u"Név", .Make = Into<&TNyilvántartóHatóság::Név>},
    {.Name = u"NyilvántartásiSzám", .Make = Into<&TNyilvántartóHatóság::NyilvántartásiSzám>},
};

TNyilvántartóHatóság::TNyilvántartóHatóság(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Neither child carries a mandatory message, so this table does not demand a name or a number.
    BuildAllChildren(this, Children);
}

// The first three children are required, the last is not. A new row must keep the order Name,
// Make, MandatoryMessage, because C++ wants designated initialisers in declaration order.
const TChildDef<TSzolgálatiHely> TSzolgálatiHely::Children[] = {
    {.Name = u"JelzőSzám", .Make = Into<&TSzolgálatiHely::JelzőSzám>, .MandatoryMessage = SBíróságJelzőszámKötelező},
    {.Name = u"BíróságNeve", .Make = Into<&TSzolgálatiHely::BíróságNeve>, .MandatoryMessage = SBíróságNeveKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TSzolgálatiHely::TagoltCím>, .MandatoryMessage = SBíróságCímeKötelező},
    {.Name = u"IlletékességKiterjesztése", .Make = Into<&TSzolgálatiHely::IlletékességKiterjesztése>},
};

TSzolgálatiHely::TSzolgálatiHely(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// The mandatory message covers only a missing extent; a filled one is tested by
// TSzavazatiJogTerjedelme itself.
const TChildDef<TKözjegyzőTagokAdatai> TKözjegyzőTagokAdatai::Children[] = {
    {.Name = u"SzavazatiJogTerjedelme",
     .Make = Into<&TKözjegyzőTagokAdatai::SzavazatiJogTerjedelme>,
     .MandatoryMessage = SSzavazatiJogKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TKözjegyzőTagokAdatai::TagoltCím>, .MandatoryMessage = SCímKötelező},
};

TKözjegyzőTagokAdatai::TKözjegyzőTagokAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

} // namespace Uvk4XMLGenerator
