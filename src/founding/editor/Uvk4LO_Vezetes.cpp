/*
 * Builds the form frames for a company's management: partners' mandates, managing directors, the
 * chief executive and office managers, with the right of representation as a shared part. Base
 * classes hold the layout and the binding steps, and small Accept overrides decide which model
 * type a company form takes. Handlers travel from a frame to its nested editors in SetNodeHandler,
 * binding follows in AssignControls, and release runs with the query hook removed first. While
 * bound, several frames use that hook to switch status display on or off and redraw the error
 * outlines.
 */
#include "Uvk4LO_Vezetes.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LOManagementKit.h"
#include "Uvk4LO_Common.Megbizatas.h"
#include "Uvk4LO_Common.MegbizatasIdeje.h"
#include "Uvk4LO_Common.Megbizott.h"
#include "Uvk4LO_Common.Szemely.h"

#include "founding/model/Uvk4LOXML.Vezetes.h"

#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

using namespace Uvk4LOXML;

namespace {

// Casts the component behind the interface to the wanted model type. Null input and a component of
// another type both give null, which the frames treat as having nothing to bind.
template <class T>
T *As(IvkXMLHandlerComponent *Value)
{
    return Value ? dynamic_cast<T *>(Value->GetComponent()) : nullptr;
}

// Status display on exactly when the handler is mandatory or filled (the
// setter passes it down the subtree).
void ShowStatusWhenRelevant(TvkNodeHandler *Handler)
{
    const bool Show = Handler->GetMandatory() || Handler->Changed();
    // Compared first because the setter walks the whole subtree and this runs on state queries; an
    // unchanged setting costs nothing more.
    if (Handler->GetStatusDisplayEnabled() != Show)
        Handler->SetStatusDisplayEnabled(Show);
}

} // namespace

// --- the right of representation ---

TvkLOVezetesKepviseletiJog::TvkLOVezetesKepviseletiJog(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 27);
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Képviseleti jog: "), 0, 4);
    vkrgKepviseletiJog = new TvkRadioButtonGroup(this);
    // The options start after the measured caption. Left is kept beside the moving X because the
    // outline needs the starting point again.
    const int Left = Caption->width() + 6;
    int X = Left;
    // Adds one option at the current X and moves X on by its width and a gap of 8. X is captured
    // by reference, so the order of the calls is the order on the form.
    const auto Button = [&](const QString &Text, const QString &Value) {
        auto *Result = new TvkRadioButton(this);
        Result->SetCaption(Text);
        Result->SetTxtChecked(Value);
        Result->SetRadioButtonGroup(vkrgKepviseletiJog);
        Result->SetWordWrap(false);
        // Sized from the text in the button's own font, with 40 added for what is not text, since
        // word wrap is off and a narrower button would cut the caption.
        Result->resize(Result->fontMetrics().horizontalAdvance(Text) + 40, 21);
        Result->move(X, 3);
        X += Result->width() + 8;
        return Result;
    };
    // The shown text and the stored value differ in their first letter: "önálló" is the caption,
    // "Önálló" goes into the document.
    vkrbOnallo = Button(QStringLiteral("önálló"), QStringLiteral("Önálló"));
    vkrbEgyuttes = Button(QStringLiteral("együttes"), QStringLiteral("Együttes"));
    lokit::Info(this, {QStringLiteral("Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő ")}, X, 6);
    // X includes the last gap of 8. With Left at 100 and options 80 and 90 wide, X is 286; the
    // outline runs from 98 to 280, two beyond each end of the options.
    shpKepviseletiJogHiba = lokit::RedFrame(this, QRect(Left - 2, 3, X - Left - 4, 21));
}

void TvkLOVezetesKepviseletiJog::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FKépviseletiJog = As<TKépviseletiJog>(Value);
}

void TvkLOVezetesKepviseletiJog::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FKépviseletiJog)
        return;
    // The whole group is bound to the handler itself, since the right is a single value and the
    // chosen option supplies its text.
    lokit::Bind(FKépviseletiJog, vkrgKepviseletiJog);
    FKépviseletiJog->SetOnQueryState(TQueryState(this, &TvkLOVezetesKepviseletiJog::QueryState));
    UpdateHiba();
}

void TvkLOVezetesKepviseletiJog::UnassignControls()
{
    if (FKépviseletiJog) {
        // Removed before the group is unbound, so no state query reaches a half-released frame.
        FKépviseletiJog->SetOnQueryState(TQueryState());
        lokit::Unbind(FKépviseletiJog);
    }
    // Forgotten before the update below, which then hides the outline.
    FKépviseletiJog = nullptr;
    UpdateHiba();
    TvkStripe::UnassignControls();
}

void TvkLOVezetesKepviseletiJog::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

// Outlines the two options when a mandatory right is still empty and status display is on. The
// test for the hook keeps the outline hidden between receiving the handler and the end of binding,
// as host frames may call this at any time.
void TvkLOVezetesKepviseletiJog::UpdateHiba()
{
    TKépviseletiJog *Right = FKépviseletiJog;
    // An optional right (a Kft manager's) is never outlined.
    lokit::ShowFrame(shpKepviseletiJogHiba, Right && Right->GetOnQueryState() && Right->GetStatusDisplayEnabled() &&
                                                Right->GetMandatory() && !Right->Changed());
}

// --- a partner's own management ---

TvkLOVezetesTagUgyvezetes::TvkLOVezetesTagUgyvezetes(QWidget *Parent) : TvkStripe(Parent)
{
    // The right of representation is placed below the mandate by the mandate's actual height, so a
    // change in the nested frame moves it along.
    vkLOCommonMegbizatas = new TvkLOCommonMegbizatas(this);
    vkLOCommonMegbizatas->move(0, 0);
    vkLOVezetesKepviseletiJog = new TvkLOVezetesKepviseletiJog(this);
    vkLOVezetesKepviseletiJog->move(0, vkLOCommonMegbizatas->height() + 2);
    resize(lokit::CFrameWidth, vkLOVezetesKepviseletiJog->y() + vkLOVezetesKepviseletiJog->height() + 2);
}

// TKKTÜgyvezetés can be returned as a TBTÜgyvezetés, so it derives from it; this cast therefore
// takes either type, while the one in the KKT frame takes the narrower type.
TBTÜgyvezetés *TvkLOVezetesBTUgyvezetes::Accept(IvkXMLHandlerComponent *Value) const
{
    return As<TBTÜgyvezetés>(Value);
}

TBTÜgyvezetés *TvkLOVezetesKKTUgyvezetes::Accept(IvkXMLHandlerComponent *Value) const
{
    return As<TKKTÜgyvezetés>(Value);
}

// Accept is virtual, so the derived frame chooses the model type and the rest is shared. If it
// refuses the component, the nested frames receive nothing and AssignControls stops after the base
// call.
void TvkLOVezetesTagUgyvezetes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FÜgyvezetés = Accept(Value);
    if (!FÜgyvezetés)
        return;
    vkLOCommonMegbizatas->SetNodeHandler(FÜgyvezetés->Megbízatás);
    vkLOVezetesKepviseletiJog->SetNodeHandler(FÜgyvezetés->Képviselet);
}

// The nested frames are bound before the hook is set. The hook is then called once by hand,
// because setting it does not bring the display up to date.
void TvkLOVezetesTagUgyvezetes::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FÜgyvezetés)
        return;
    vkLOCommonMegbizatas->AssignControls();
    vkLOVezetesKepviseletiJog->AssignControls();
    FÜgyvezetés->SetOnQueryState(TQueryState(this, &TvkLOVezetesTagUgyvezetes::QueryState));
    QueryState(FÜgyvezetés);
}

void TvkLOVezetesTagUgyvezetes::UnassignControls()
{
    // The nested frames were bound under the same condition, so they are released under it too, in
    // the reverse order.
    if (FÜgyvezetés) {
        FÜgyvezetés->SetOnQueryState(TQueryState());
        vkLOVezetesKepviseletiJog->UnassignControls();
        vkLOCommonMegbizatas->UnassignControls();
    }
    FÜgyvezetés = nullptr;
    TvkStripe::UnassignControls();
}

// Status display is settled first, since it is passed down the subtree and the outline of the
// right of representation depends on it. Updating the outlines before that would draw them from
// the old setting.
void TvkLOVezetesTagUgyvezetes::QueryState(IvkXMLHandlerComponent *)
{
    if (!FÜgyvezetés)
        return;
    ShowStatusWhenRelevant(FÜgyvezetés);
    vkLOCommonMegbizatas->UpdateHiba();
    vkLOVezetesKepviseletiJog->UpdateHiba();
}

// --- a managing director ---

TvkLOVezetesMegbizottUgyvezeto::TvkLOVezetesMegbizottUgyvezeto(QWidget *Parent) : TvkStripe(Parent)
{
    // Person with mandate above, right of representation below; the frame's height follows from
    // the two.
    vkLOCommonMegbizott = new TvkLOCommonMegbizott(this);
    vkLOCommonMegbizott->move(0, 0);
    vkLOVezetesKepviseletiJog = new TvkLOVezetesKepviseletiJog(this);
    vkLOVezetesKepviseletiJog->move(0, vkLOCommonMegbizott->height() + 2);
    resize(lokit::CFrameWidth, vkLOVezetesKepviseletiJog->y() + vkLOVezetesKepviseletiJog->height() + 2);
}

// Returns the manager as the common base type and hands out the right of representation
// separately, because the two manager types are reached through different classes. Right is set to
// null when the cast fails, so the caller never reads an old value.
TMegbízott *TvkLOVezetesKFTUgyvezeto::Accept(IvkXMLHandlerComponent *Value, TKépviseletiJog *&Right) const
{
    auto *Manager = As<TKFTÜgyvezető>(Value);
    Right = Manager ? Manager->KépviseletiJog : nullptr;
    return Manager;
}

TMegbízott *TvkLOVezetesUgyvezeto::Accept(IvkXMLHandlerComponent *Value, TKépviseletiJog *&Right) const
{
    auto *Manager = As<TÜgyvezető>(Value);
    Right = Manager ? Manager->KépviseletiJog : nullptr;
    return Manager;
}

// The nested person frame receives the same handler as this frame, not a child of it, while the
// right goes to its own frame. Both therefore work on one manager node, which is why their query
// hooks compete.
void TvkLOVezetesMegbizottUgyvezeto::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    TKépviseletiJog *Right = nullptr;
    FÜgyvezető = Accept(Value, Right);
    if (!FÜgyvezető)
        return;
    vkLOCommonMegbizott->SetNodeHandler(FÜgyvezető);
    vkLOVezetesKepviseletiJog->SetNodeHandler(Right);
}

void TvkLOVezetesMegbizottUgyvezeto::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FÜgyvezető)
        return;
    // Both nested frames must be bound before the hook is set. The handler holds one query hook
    // and the person frame sets its own on this same handler, so binding it later would push this
    // frame's hook out.
    vkLOCommonMegbizott->AssignControls();
    vkLOVezetesKepviseletiJog->AssignControls();
    // Replaces the hook of the person with the mandate.
    FÜgyvezető->SetOnQueryState(TQueryState(this, &TvkLOVezetesMegbizottUgyvezeto::QueryState));
}

void TvkLOVezetesMegbizottUgyvezeto::UnassignControls()
{
    if (FÜgyvezető) {
        // Cleared before the person frame is released, as that frame shares the handler.
        FÜgyvezető->SetOnQueryState(TQueryState());
        vkLOVezetesKepviseletiJog->UnassignControls();
        vkLOCommonMegbizott->UnassignControls();
    }
    FÜgyvezető = nullptr;
    TvkStripe::UnassignControls();
}

// Stands in for the person frame's own hook, which it replaced, and so has to update that frame's
// choice error as well. The right of representation keeps its hook, as it sits on another handler,
// and needs no call here.
void TvkLOVezetesMegbizottUgyvezeto::QueryState(IvkXMLHandlerComponent *)
{
    if (!FÜgyvezető)
        return;
    ShowStatusWhenRelevant(FÜgyvezető);
    vkLOCommonMegbizott->Szemely->UpdateChoiceError();
}

// --- the rows of the managing directors ---

TvkLORSVezetesKFTUgyvezeto::TvkLORSVezetesKFTUgyvezeto(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    vkLOVezetesKFTUgyvezeto = new TvkLOVezetesKFTUgyvezeto(this);
    vkLOVezetesKFTUgyvezeto->move(0, 0);
    resize(lokit::CFrameWidth, vkLOVezetesKFTUgyvezeto->height() + 4);
    // Raised after the editor is created: in Qt a later child lies above earlier ones, so the
    // editor filling the row would otherwise cover the buttons.
    lokit::RaiseRowButtons(this);
}

void TvkLORSVezetesKFTUgyvezeto::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    // The editor gets the handler of this row's element, not the component the row was given. The
    // base call must come first, as it makes the element available.
    vkLOVezetesKFTUgyvezeto->SetNodeHandler(ParentedNodeHandler());
}

void TvkLORSVezetesKFTUgyvezeto::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    vkLOVezetesKFTUgyvezeto->AssignControls();
}

// The editor is released before the base row, the reverse of binding.
void TvkLORSVezetesKFTUgyvezeto::UnassignControls()
{
    vkLOVezetesKFTUgyvezeto->UnassignControls();
    TvkLORepeatStripe::UnassignControls();
}

// The same arrangement as the Kft row with the other editor type; the lists for a Zrt and for a
// sole trader both use it.
TvkLORSVezetesUgyvezeto::TvkLORSVezetesUgyvezeto(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    vkLOVezetesUgyvezeto = new TvkLOVezetesUgyvezeto(this);
    vkLOVezetesUgyvezeto->move(0, 0);
    resize(lokit::CFrameWidth, vkLOVezetesUgyvezeto->height() + 4);
    lokit::RaiseRowButtons(this);
}

void TvkLORSVezetesUgyvezeto::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    vkLOVezetesUgyvezeto->SetNodeHandler(ParentedNodeHandler());
}

void TvkLORSVezetesUgyvezeto::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    vkLOVezetesUgyvezeto->AssignControls();
}

void TvkLORSVezetesUgyvezeto::UnassignControls()
{
    vkLOVezetesUgyvezeto->UnassignControls();
    TvkLORepeatStripe::UnassignControls();
}

// --- the managing directors of a Kft ---

TvkLOVezetesKFTUgyvezetes::TvkLOVezetesKFTUgyvezetes(QWidget *Parent) : TvkStripe(Parent)
{
    // Created without a parent, as the container takes the row in. The frame then takes the height
    // the container has after that.
    vkLORSUgyvezeto = new TvkLORSVezetesKFTUgyvezeto();
    vkLORSCUgyvezeto = lokit::RowContainer(this, 0, 0, lokit::CFrameWidth, vkLORSUgyvezeto, QStringLiteral("Az ügyvezető"));
    resize(lokit::CFrameWidth, vkLORSCUgyvezeto->height());
}

void TvkLOVezetesKFTUgyvezetes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FÜgyvezetés = As<TKFTÜgyvezetés>(Value);
    // The management object is both the source of the list and its owner, so the list is bound
    // when the cast has succeeded.
    if (FÜgyvezetés)
        lokit::BindSequence(vkLORSCUgyvezeto, FÜgyvezetés->Ügyvezető.get(), FÜgyvezetés);
}

void TvkLOVezetesKFTUgyvezetes::AssignControls()
{
    TvkStripe::AssignControls();
    if (FÜgyvezetés)
        vkLORSCUgyvezeto->AssignControls();
}

void TvkLOVezetesKFTUgyvezetes::UnassignControls()
{
    vkLORSCUgyvezeto->UnassignControls();
    FÜgyvezetés = nullptr;
    TvkStripe::UnassignControls();
}

// --- the managing directors of a Zrt or a sole trader ---

TvkLOVezetesUgyvezetokBase::TvkLOVezetesUgyvezetokBase(QWidget *Parent) : TvkStripe(Parent)
{
    vkLORSUgyvezeto = new TvkLORSVezetesUgyvezeto();
    vkLORSCUgyvezeto = lokit::RowContainer(this, 0, 0, lokit::CFrameWidth, vkLORSUgyvezeto, QStringLiteral("Az ügyvezető"));
    resize(lokit::CFrameWidth, vkLORSCUgyvezeto->height());
}

// Gives the sequence itself and not the management object, so the base class needs no knowledge of
// the type. Null stands for a component that does not fit.
TLOSequence *TvkLOVezetesZrtUgyvezetesUgyvezeto::Accept(IvkXMLHandlerComponent *Value) const
{
    auto *Management = As<TZRTÜgyvezetés>(Value);
    return Management ? Management->Ügyvezető.get() : nullptr;
}

TLOSequence *TvkLOVezetesECUgyvezetesUgyvezeto::Accept(IvkXMLHandlerComponent *Value) const
{
    auto *Management = As<TECÜgyvezetés>(Value);
    return Management ? Management->Ügyvezető.get() : nullptr;
}

void TvkLOVezetesUgyvezetokBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FSequence = Accept(Value);
    // Value is passed on as the owner because the base class keeps no typed pointer to it. It
    // cannot be null here, since Accept gives no sequence for null.
    if (FSequence)
        lokit::BindSequence(vkLORSCUgyvezeto, FSequence, Value);
}

void TvkLOVezetesUgyvezetokBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (FSequence)
        vkLORSCUgyvezeto->AssignControls();
}

void TvkLOVezetesUgyvezetokBase::UnassignControls()
{
    // Run without testing the sequence, so the rows are released in any case; the pointer is
    // dropped after that.
    vkLORSCUgyvezeto->UnassignControls();
    FSequence = nullptr;
    TvkStripe::UnassignControls();
}

// --- the chief executive ---

TvkLOVezetesVezerigazgato::TvkLOVezetesVezerigazgato(QWidget *Parent) : TvkLOCommonTermeszetesSzemely(Parent)
{
    vkLOCommonMegbizatas = new TvkLOCommonMegbizatas(this);
    // The constructor of the base frame has already laid out the person's data, so height() is the
    // height of that part and the mandate goes right below it.
    vkLOCommonMegbizatas->move(0, height() + 2);
    resize(lokit::CFrameWidth, vkLOCommonMegbizatas->y() + vkLOCommonMegbizatas->height() + 2);
}

void TvkLOVezetesVezerigazgato::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOCommonTermeszetesSzemely::SetNodeHandler(Value);
    FVezérigazgató = As<TVezérigazgató>(Value);
    // Null is passed on when the type does not fit, so the mandate frame does not keep the handler
    // of an earlier document.
    vkLOCommonMegbizatas->SetNodeHandler(FVezérigazgató ? FVezérigazgató->Megbízatás : nullptr);
}

void TvkLOVezetesVezerigazgato::AssignControls()
{
    // The base frame binds the person first; this frame's hook is set on the same handler
    // afterwards and so is the one that remains.
    TvkLOCommonTermeszetesSzemely::AssignControls();
    if (!FVezérigazgató)
        return;
    vkLOCommonMegbizatas->AssignControls();
    FVezérigazgató->SetOnQueryState(TQueryState(this, &TvkLOVezetesVezerigazgato::QueryState));
    QueryState(FVezérigazgató);
}

void TvkLOVezetesVezerigazgato::UnassignControls()
{
    if (FVezérigazgató) {
        // The hook and the mandate go before the base frame releases the person, the reverse of
        // binding.
        FVezérigazgató->SetOnQueryState(TQueryState());
        vkLOCommonMegbizatas->UnassignControls();
    }
    FVezérigazgató = nullptr;
    TvkLOCommonTermeszetesSzemely::UnassignControls();
}

// Works like the partner's version, with the mandate as the one nested part to redraw: status
// display first, the mandate's outlines after it.
void TvkLOVezetesVezerigazgato::QueryState(IvkXMLHandlerComponent *)
{
    if (!FVezérigazgató)
        return;
    ShowStatusWhenRelevant(FVezérigazgató);
    vkLOCommonMegbizatas->UpdateHiba();
}

// --- the sole trader's own mandate ---

TvkLOVezetesECUgyvezetesTag::TvkLOVezetesECUgyvezetesTag(QWidget *Parent) : TvkStripe(Parent)
{
    // The frame adds nothing but margins around the shared editor: 2 above it and 2 below, hence
    // the 4 added to its height.
    vkLOCommonMegbizatasIdeje = new TvkLOCommonMegbizatasIdeje(this);
    vkLOCommonMegbizatasIdeje->move(0, 2);
    resize(lokit::CFrameWidth, vkLOCommonMegbizatasIdeje->height() + 4);
}

void TvkLOVezetesECUgyvezetesTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FMegbízatásIdeje = As<TMegbízatásIdeje>(Value);
    // This frame and the nested one share one handler. It is handed on even when null, so the
    // nested editor loses an earlier one.
    vkLOCommonMegbizatasIdeje->SetNodeHandler(FMegbízatásIdeje);
}

void TvkLOVezetesECUgyvezetesTag::AssignControls()
{
    TvkStripe::AssignControls();
    if (FMegbízatásIdeje)
        vkLOCommonMegbizatasIdeje->AssignControls();
}

void TvkLOVezetesECUgyvezetesTag::UnassignControls()
{
    vkLOCommonMegbizatasIdeje->UnassignControls();
    FMegbízatásIdeje = nullptr;
    TvkStripe::UnassignControls();
}

// --- the office managers ---

TvkLORSVezetesIrodavezeto::TvkLORSVezetesIrodavezeto(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    vkLOCommonTermeszetesSzemely = new TvkLOCommonTermeszetesSzemely(this);
    vkLOCommonTermeszetesSzemely->move(0, 0);
    vkLOCommonTermeszetesSzemely->vklblDescription->SetCaption(QStringLiteral("Az irodavezető adatai "));
    // Y runs down the row from here; each block moves it by its own height, so a block added in
    // between has to advance it too.
    int Y = vkLOCommonTermeszetesSzemely->height() + 2;
    TvkLabel *Office = lokit::Label(this, QStringLiteral("Hivatali helyiség címe "), 0, Y + 4);
    vkLOAIHivataliHelyiseg = new TvkLOAddressInput(this);
    // The address field starts after its label but not left of 86, and its right edge stays at
    // 642. A label 120 wide gives a start of 126 and a width of 516, and the icon at 648 stays
    // clear of the field.
    const int Left = std::max(Office->width() + 6, 86);
    vkLOAIHivataliHelyiseg->setGeometry(Left, Y, 642 - Left, 27);
    lokit::Info(this, {QStringLiteral("Kitöltése kötelező ")}, 648, Y + 6);
    Y += 33;
    vkLOCommonMegbizatasIdeje = new TvkLOCommonMegbizatasIdeje(this);
    vkLOCommonMegbizatasIdeje->move(0, Y);
    Y += vkLOCommonMegbizatasIdeje->height() + 2;
    vkLOVezetesKepviseletiJog = new TvkLOVezetesKepviseletiJog(this);
    vkLOVezetesKepviseletiJog->move(0, Y);
    resize(lokit::CFrameWidth, Y + vkLOVezetesKepviseletiJog->height() + 4);
    lokit::RaiseRowButtons(this);
}

// The manager's node serves the person frame directly, while mandate period and right of
// representation get their own child nodes. The address is left out here and follows in
// AssignControls.
void TvkLORSVezetesIrodavezeto::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    FIrodavezető = dynamic_cast<TIrodavezető *>(ParentedNodeHandler());
    if (!FIrodavezető)
        return;
    vkLOCommonTermeszetesSzemely->SetNodeHandler(FIrodavezető);
    vkLOCommonMegbizatasIdeje->SetNodeHandler(FIrodavezető->MegbízatásIdeje);
    vkLOVezetesKepviseletiJog->SetNodeHandler(FIrodavezető->KépviseletiJog);
}

void TvkLORSVezetesIrodavezeto::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (!FIrodavezető)
        return;
    vkLOCommonTermeszetesSzemely->AssignControls();
    // The structured address lies one level deeper, inside the office premises, so that object is
    // tested before its field is read. The handler has to be set before the binding call that
    // follows.
    if (FIrodavezető->HivataliHelyiség)
        vkLOAIHivataliHelyiseg->SetNodeHandler(FIrodavezető->HivataliHelyiség->TagoltCím);
    vkLOAIHivataliHelyiseg->AssignControls();
    vkLOCommonMegbizatasIdeje->AssignControls();
    vkLOVezetesKepviseletiJog->AssignControls();
}

// Releases the parts from bottom to top, the reverse of binding. They are released even if the row
// had no handler, so a row that was given an unsuitable node can still be taken down.
void TvkLORSVezetesIrodavezeto::UnassignControls()
{
    vkLOVezetesKepviseletiJog->UnassignControls();
    vkLOCommonMegbizatasIdeje->UnassignControls();
    vkLOAIHivataliHelyiseg->UnassignControls();
    vkLOCommonTermeszetesSzemely->UnassignControls();
    FIrodavezető = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

TvkloVezetesVHIUgyvezetes::TvkloVezetesVHIUgyvezetes(QWidget *Parent) : TvkStripe(Parent)
{
    // The first row starts without a parent and is taken over by the container, as in the lists of
    // managing directors.
    vkLORSIrodavezeto = new TvkLORSVezetesIrodavezeto();
    vkLORSCIrodavezeto =
        lokit::RowContainer(this, 0, 0, lokit::CFrameWidth, vkLORSIrodavezeto, QStringLiteral("Az irodavezető"));
    resize(lokit::CFrameWidth, vkLORSCIrodavezeto->height());
}

void TvkloVezetesVHIUgyvezetes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FÜgyvezetés = As<TVHIÜgyvezetés>(Value);
    // A component of another type leaves the container without a list, and AssignControls then
    // skips it.
    if (FÜgyvezetés)
        lokit::BindSequence(vkLORSCIrodavezeto, FÜgyvezetés->Irodavezető.get(), FÜgyvezetés);
}

void TvkloVezetesVHIUgyvezetes::AssignControls()
{
    TvkStripe::AssignControls();
    if (FÜgyvezetés)
        vkLORSCIrodavezeto->AssignControls();
}

void TvkloVezetesVHIUgyvezetes::UnassignControls()
{
    // The rows let go of their nodes before the management object is forgotten.
    vkLORSCIrodavezeto->UnassignControls();
    FÜgyvezetés = nullptr;
    TvkStripe::UnassignControls();
}

// --- the one-member executor's office ---

TvkLOVezeteseVHIUgyvezetes::TvkLOVezeteseVHIUgyvezetes(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 28);
    TvkLabel *Start = lokit::Label(this, QStringLiteral("Megbízatás kezdete: "), 0, 4);
    vkdsMegbizatasKezdete = new TvkDateSimple(this);
    // Placed after the measured label, with the icon after the date field in turn, so a longer
    // caption shifts the whole line.
    vkdsMegbizatasKezdete->move(Start->width() + 4, 2);
    lokit::Info(this, {QStringLiteral("Kitöltése kötelező ")},
                vkdsMegbizatasKezdete->x() + vkdsMegbizatasKezdete->width() + 6, 6);
}

void TvkLOVezeteseVHIUgyvezetes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Here the management node has one date to edit, so the typed pointer is kept and no nested
    // frame is involved.
    FÜgyvezetés = As<TeVHIÜgyvezetés>(Value);
}

void TvkLOVezeteseVHIUgyvezetes::AssignControls()
{
    TvkStripe::AssignControls();
    if (FÜgyvezetés)
        lokit::Bind(FÜgyvezetés->MegbízatásKezdete, vkdsMegbizatasKezdete);
}

void TvkLOVezeteseVHIUgyvezetes::UnassignControls()
{
    // The date's node is reached through the handler, so unbinding must come before the pointer is
    // cleared below.
    if (FÜgyvezetés)
        lokit::Unbind(FÜgyvezetés->MegbízatásKezdete);
    FÜgyvezetés = nullptr;
    TvkStripe::UnassignControls();
}
