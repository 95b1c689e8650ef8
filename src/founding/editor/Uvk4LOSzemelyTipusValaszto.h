#pragma once

// A choice between two alternatives of one handler (a natural or a
// non-natural person, or two kinds of management): a panel with two radio
// buttons and, below it, the sub-frame of the chosen alternative, created on
// demand. The choice itself is an in-memory property of the handler; the
// frame derives it from the filled element when it is bound. Leaving a filled
// alternative asks first and then empties it. An alternative is either an
// optional element (made mandatory while chosen) or a repeated element
// (its minimum raised to one while chosen; left with one emptied entry).
//
// A member of the family names its handler class, the two alternatives, the
// sub-frame classes, the questions and how the type property is read and
// written; the base does the rest.

#include "framework/widgets/Uvk4Stripe.h"

#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXML.Common.h"

class QWidget;
class TShape;
class TvkRadioButton;

enum TLOChoice { lochNone, lochA, lochB };

class TvkLOSzemelyTipusValaszto : public TvkStripe
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Keeps sub-frame B below sub-frame A whenever the height changes.
    void IncreaseHeightBy(int IncreaseBy) override;
    bool Unassignable() const override { return true; }

    // Makes the alternative required and shows its sub-frame (created when missing).
    void AddSubFrame(TLOChoice Which);
    // Makes the alternative optional again, removes its sub-frame and empties it.
    void ClearAndRemove(TLOChoice Which);
    // The red outline around the radio buttons.
    void UpdateChoiceError();
    // The tab order of the sub-frames: right after the radio panel, A first.
    virtual void SetSubFrameTabOrder();

    // The bound handler (nil while none of the member's class is bound).
    Uvk4LOXML::TLOParentedNodeHandler *ChoiceHandler() const { return FHandler; }
    // The sub-frame of an alternative; nil while not shown.
    TvkStripe *SubFrame(TLOChoice Which) const;
    TvkRadioButton *RadioButton(TLOChoice Which) const;
    // Whether the alternative holds data (a sequence: more than its empty entries).
    bool HasContent(TLOChoice Which) const;

    QWidget *pnlSzemelyTipus = nullptr;
    TvkRadioButton *vkrbA = nullptr;
    TvkRadioButton *vkrbB = nullptr;
    TShape *shpSzemelyTipusHiba = nullptr;

protected:
    TvkLOSzemelyTipusValaszto(QWidget *Parent, const QString &CaptionA, const QString &CaptionB);
    // Moves the radio panel (and its outline) down to Top, for a member with a
    // heading above it; the frame's height follows.
    void SetPanelTop(int Top);

    // --- what each member of the family says

    // Value's handler when it is of the member's class, else nil.
    virtual Uvk4LOXML::TLOParentedNodeHandler *AcceptHandler(IvkXMLHandlerComponent *Value) const = 0;
    // The element of an element alternative; nil for a sequence alternative.
    virtual Uvk4LOXML::TLOParentedNodeHandler *AlternativeElement(TLOChoice Which) const = 0;
    // The repeated element of a sequence alternative; nil for an element alternative.
    virtual Uvk4LOXML::TLOSequence *AlternativeSequence(TLOChoice) const { return nullptr; }
    // A new, parentless sub-frame for the alternative.
    virtual TvkStripe *CreateSubFrame(TLOChoice Which) = 0;
    // The handler's type property, and writing it (the handler reports a change itself).
    virtual TLOChoice ReadChoice() const = 0;
    virtual void WriteChoice(TLOChoice Value) = 0;
    // The question before a filled alternative is emptied; true goes on.
    virtual bool AskLeave(TLOChoice Which) = 0;

    // The state check installed on the handler.
    void QueryState(IvkXMLHandlerComponent *Sender);

private:
    void CheckedTrue(TLOChoice Which, bool &AllowChange);
    void CheckedFalse(TLOChoice Which, bool &AllowChange);
    void CheckChanged(vk::Object *Sender);
    void WriteType();
    // The handler the sub-frame is bound to and told of its change.
    IvkXMLHandlerComponent *SubFrameHandler(TLOChoice Which) const;
    void RemoveSubFrame(TLOChoice Which);
    void EmptyAlternative(TLOChoice Which);
    void PlaceSubFrames();
    int PanelBottom() const;
    TvkStripe *&SubFrameRef(TLOChoice Which);

    Uvk4LOXML::TLOParentedNodeHandler *FHandler = nullptr;
    TvkStripe *FSubFrameA = nullptr;
    TvkStripe *FSubFrameB = nullptr;
};

// The members whose alternatives are "TermészetesSzemély" and "Cégmutató" of a
// handler with a `SzemélyTípus`: the valuer of contributions in kind and the
// auditor.
template <class THandler, class TFrameA, class TFrameB>
class TvkLOTermeszetesVagyNemTermeszetes : public TvkLOSzemelyTipusValaszto
{
public:
    THandler *GetHandler() const { return static_cast<THandler *>(ChoiceHandler()); }
    TFrameA *TermeszetesSzemely() const { return static_cast<TFrameA *>(SubFrame(lochA)); }
    TFrameB *Ceg() const { return static_cast<TFrameB *>(SubFrame(lochB)); }

protected:
    explicit TvkLOTermeszetesVagyNemTermeszetes(QWidget *Parent)
        : TvkLOSzemelyTipusValaszto(Parent, QStringLiteral("Természetes személy"),
                                    QStringLiteral("Nem természetes személy"))
    {
    }

    Uvk4LOXML::TLOParentedNodeHandler *AcceptHandler(IvkXMLHandlerComponent *Value) const override
    {
        return Value ? dynamic_cast<THandler *>(Value->GetComponent()) : nullptr;
    }
    Uvk4LOXML::TLOParentedNodeHandler *AlternativeElement(TLOChoice Which) const override
    {
        THandler *Handler = GetHandler();
        if (!Handler)
            return nullptr;
        if (Which == lochA)
            return Handler->TermészetesSzemély;
        return Handler->Cégmutató;
    }
    TvkStripe *CreateSubFrame(TLOChoice Which) override
    {
        if (Which == lochA)
            return new TFrameA();
        return new TFrameB();
    }
    TLOChoice ReadChoice() const override
    {
        switch (GetHandler()->GetSzemélyTípus()) {
        case Uvk4LOXML::sztTermészetesSzemély:
            return lochA;
        case Uvk4LOXML::sztCégmutató:
            return lochB;
        default:
            return lochNone;
        }
    }
    void WriteChoice(TLOChoice Value) override
    {
        GetHandler()->SetSzemélyTípus(Value == lochA   ? Uvk4LOXML::sztTermészetesSzemély
                                      : Value == lochB ? Uvk4LOXML::sztCégmutató
                                                       : Uvk4LOXML::sztNone);
    }
    bool AskLeave(TLOChoice Which) override;
};

// Defined in the family's source: the two person questions.
bool AskLeavePersonType(TLOChoice Which);

template <class THandler, class TFrameA, class TFrameB>
bool TvkLOTermeszetesVagyNemTermeszetes<THandler, TFrameA, TFrameB>::AskLeave(TLOChoice Which)
{
    return AskLeavePersonType(Which);
}
