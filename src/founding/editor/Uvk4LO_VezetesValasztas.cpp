/*
 * Two choosers bind a pair of alternatives, lochA and lochB, to a management handler: managers or
 * a chief executive for the Zrt, the trader or managers for the sole trader. The inherited chooser
 * supplies the handler and the subframes; the overrides here translate its neutral choices into
 * handler types, data nodes, frames and questions. Letter, label, node, frame and enum value must
 * agree across the overrides of one class. The two classes place the managers on opposite letters.
 */
#include "Uvk4LO_VezetesValasztas.h"

#include "Uvk4LO_Vezetes.h"

#include "founding/model/Uvk4LOXML.Vezetes.h"

#include "framework/model/UsrMessages.h"

using namespace Uvk4LOXML;

// --- Zrt: managing directors or a chief executive ---

TvkLOVezetesZrtUgyvezetes::TvkLOVezetesZrtUgyvezetes(QWidget *Parent)
    : TvkLOSzemelyTipusValaszto(Parent, QStringLiteral("Ügyvezető"), QStringLiteral("Vezérigazgató"))
{
}

TZRTÜgyvezetés *TvkLOVezetesZrtUgyvezetes::GetÜgyvezetés() const
{
    // The cast is unchecked: it relies on the base holding a handler of the type that
    // AcceptHandler lets through. A null stays null.
    return static_cast<TZRTÜgyvezetés *>(ChoiceHandler());
}

TvkLOVezetesZrtUgyvezetesUgyvezeto *TvkLOVezetesZrtUgyvezetes::Ugyvezetok() const
{
    // Valid only while CreateSubFrame builds this same type for lochA; changing one without the
    // other makes the cast undefined.
    return static_cast<TvkLOVezetesZrtUgyvezetesUgyvezeto *>(SubFrame(lochA));
}

TvkLOVezetesVezerigazgato *TvkLOVezetesZrtUgyvezetes::Vezerigazgato() const
{
    return static_cast<TvkLOVezetesVezerigazgato *>(SubFrame(lochB));
}

TLOParentedNodeHandler *TvkLOVezetesZrtUgyvezetes::AcceptHandler(IvkXMLHandlerComponent *Value) const
{
    // A handler of another class gives null here, as does a null Value.
    return Value ? dynamic_cast<TZRTÜgyvezetés *>(Value->GetComponent()) : nullptr;
}

TLOParentedNodeHandler *TvkLOVezetesZrtUgyvezetes::AlternativeElement(TLOChoice Which) const
{
    TZRTÜgyvezetés *Handler = GetÜgyvezetés();
    // The chief executive is a single element, so lochB answers here and lochA in
    // AlternativeSequence; for either letter the other method returns null.
    return Handler && Which == lochB ? Handler->Vezérigazgató : nullptr;
}

TLOSequence *TvkLOVezetesZrtUgyvezetes::AlternativeSequence(TLOChoice Which) const
{
    TZRTÜgyvezetés *Handler = GetÜgyvezetés();
    return Handler && Which == lochA ? Handler->Ügyvezető.get() : nullptr;
}

TvkStripe *TvkLOVezetesZrtUgyvezetes::CreateSubFrame(TLOChoice Which)
{
    if (Which == lochA)
        return new TvkLOVezetesZrtUgyvezetesUgyvezeto();
    return new TvkLOVezetesVezerigazgato();
}

TLOChoice TvkLOVezetesZrtUgyvezetes::ReadChoice() const
{
    // Dereferences the handler without a check, so one must be assigned before the choice is read
    // or written.
    switch (GetÜgyvezetés()->GetÜgyvezetőTípus()) {
    case utÜgyvezető:
        return lochA;
    case utVezérigazgató:
        return lochB;
    default:
        return lochNone;
    }
}

void TvkLOVezetesZrtUgyvezetes::WriteChoice(TLOChoice Value)
{
    // Inverse of ReadChoice: lochB stores utVezérigazgató, which reads back as lochB; anything but
    // the two letters stores utNone.
    GetÜgyvezetés()->SetÜgyvezetőTípus(Value == lochA ? utÜgyvezető : Value == lochB ? utVezérigazgató : utNone);
}

bool TvkLOVezetesZrtUgyvezetes::AskLeave(TLOChoice Which)
{
    // Which names the alternative being left, so the question concerns the data of that side.
    return Which == lochA ? AskDeleteAllManagers() : AskDeleteCEO();
}

// --- sole trader: the trader himself or managing directors ---

TvkLOVezetesECUgyvezetes::TvkLOVezetesECUgyvezetes(QWidget *Parent)
    : TvkLOSzemelyTipusValaszto(Parent, QStringLiteral("Tag"), QStringLiteral("Ügyvezető"))
{
}

TECÜgyvezetés *TvkLOVezetesECUgyvezetes::GetÜgyvezetés() const
{
    return static_cast<TECÜgyvezetés *>(ChoiceHandler());
}

TvkLOVezetesECUgyvezetesTag *TvkLOVezetesECUgyvezetes::Tag() const
{
    return static_cast<TvkLOVezetesECUgyvezetesTag *>(SubFrame(lochA));
}

TvkLOVezetesECUgyvezetesUgyvezeto *TvkLOVezetesECUgyvezetes::Ugyvezetok() const
{
    return static_cast<TvkLOVezetesECUgyvezetesUgyvezeto *>(SubFrame(lochB));
}

TLOParentedNodeHandler *TvkLOVezetesECUgyvezetes::AcceptHandler(IvkXMLHandlerComponent *Value) const
{
    return Value ? dynamic_cast<TECÜgyvezetés *>(Value->GetComponent()) : nullptr;
}

TLOParentedNodeHandler *TvkLOVezetesECUgyvezetes::AlternativeElement(TLOChoice Which) const
{
    TECÜgyvezetés *Handler = GetÜgyvezetés();
    // Here the single element is on lochA and the sequence on lochB, the reverse of the Zrt.
    return Handler && Which == lochA ? Handler->Megbízatás : nullptr;
}

TLOSequence *TvkLOVezetesECUgyvezetes::AlternativeSequence(TLOChoice Which) const
{
    TECÜgyvezetés *Handler = GetÜgyvezetés();
    return Handler && Which == lochB ? Handler->Ügyvezető.get() : nullptr;
}

TvkStripe *TvkLOVezetesECUgyvezetes::CreateSubFrame(TLOChoice Which)
{
    if (Which == lochA)
        return new TvkLOVezetesECUgyvezetesTag();
    return new TvkLOVezetesECUgyvezetesUgyvezeto();
}

TLOChoice TvkLOVezetesECUgyvezetes::ReadChoice() const
{
    switch (GetÜgyvezetés()->GetÜgyvezetőTípus()) {
    case ecutTag:
        return lochA;
    case ecutÜgyvezető:
        return lochB;
    default:
        return lochNone;
    }
}

void TvkLOVezetesECUgyvezetes::WriteChoice(TLOChoice Value)
{
    GetÜgyvezetés()->SetÜgyvezetőTípus(Value == lochA ? ecutTag : Value == lochB ? ecutÜgyvezető : ecutNone);
}

bool TvkLOVezetesECUgyvezetes::AskLeave(TLOChoice Which)
{
    // The managers' question is the one the Zrt uses, but reached through lochB.
    return Which == lochA ? AskDeleteMemberMandate() : AskDeleteAllManagers();
}
