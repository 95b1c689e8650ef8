/*
 * Builds the editor stripes for senior executives: a row with name, address and appointment date,
 * the list that repeats this row, and a variant that adds the choice of a general right of
 * representation. Each stripe gets its handler in SetNodeHandler, then AssignControls ties its
 * fields to the model; UnassignControls undoes this in reverse order and forgets the handler. A
 * null handler, or one of another type, leaves the stripe's own fields unbound.
 */
#include "Uvk4LO_Vezeto.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LOManagementKit.h"
#include "Uvk4LOTSzemelyPicker.h"

#include "founding/model/Uvk4LOXML.Vezeto.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include <QPushButton>

using namespace Uvk4LOXML;

// --- one senior executive ---

TvkLORSVezetoCegvezeto::TvkLORSVezetoCegvezeto(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    // The height of 10 is provisional: the closing resize takes it from the bottom edge of the
    // date field plus 6.
    resize(lokit::CFrameWidth, 10);
    lokit::Label(this, QStringLiteral("A cégvezető adatai: "), 0, 2, 400);
    lokit::Info(this, {QStringLiteral("A név, a lakcím és a kinevezés időpontjának együttes megadása kötelező ")}, 400,
                4);
    btnNev = new QPushButton(QStringLiteral("Név:"), this);
    btnNev->setGeometry(0, 26, 80, 25);
    vkmemNev = new TvkMemo(this);
    vkmemNev->setGeometry(86, 26, 556, 27);
    lokit::Label(this, QStringLiteral("Lakcím: "), 0, 62);
    vkLOAILakcim = new TvkLOAddressInput(this);
    vkLOAILakcim->setGeometry(86, 58, 556, 27);
    TvkLabel *Appointed = lokit::Label(this, QStringLiteral("A kinevezés időpontja: "), 0, 94);
    vkdsKinevezesIdopontja = new TvkDateSimple(this);
    vkdsKinevezesIdopontja->move(Appointed->width() + 4, 90);
    resize(lokit::CFrameWidth, vkdsKinevezesIdopontja->y() + vkdsKinevezesIdopontja->height() + 6);
    // Set after the layout: the memo pushes what lies below it as it grows.
    vkmemNev->SetAutoHeight(true);
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnNevClick(); }); });
    lokit::RaiseRowButtons(this);
}

void TvkLORSVezetoCegvezeto::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    // The base must run first, because the cast below asks it for the handler. Another type gives
    // null, and the later steps check for that.
    TvkLORepeatStripe::SetNodeHandler(Value);
    FCégvezető = dynamic_cast<TCégvezető *>(ParentedNodeHandler());
}

void TvkLORSVezetoCegvezeto::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (!FCégvezető)
        return;
    lokit::Bind(FCégvezető->Név, vkmemNev);
    if (FCégvezető->Lakcím)
        vkLOAILakcim->SetNodeHandler(FCégvezető->Lakcím->TagoltCím);
    vkLOAILakcim->AssignControls();
    lokit::Bind(FCégvezető->KinevezésIdőpontja, vkdsKinevezesIdopontja);
    lokit::Touch(FCégvezető->Név);
    lokit::Touch(FCégvezető->KinevezésIdőpontja);
}

void TvkLORSVezetoCegvezeto::UnassignControls()
{
    // Releases the bindings from last to first. The pointer is cleared only after both unbinds
    // have used it; from then on a click on the name button does nothing.
    if (FCégvezető)
        lokit::Unbind(FCégvezető->KinevezésIdőpontja);
    vkLOAILakcim->UnassignControls();
    if (FCégvezető)
        lokit::Unbind(FCégvezető->Név);
    FCégvezető = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

void TvkLORSVezetoCegvezeto::btnNevClick()
{
    if (!FCégvezető)
        return;
    // Record is written only if the picker returns true. The name memo is bound to its element,
    // while the address memo has to be refreshed explicitly after the write.
    TTSzemély Record;
    if (!PickTSzemély(FCégvezető, Record))
        return;
    FCégvezető->SetTSzemély(Record);
    vkLOAILakcim->UpdateMemo();
}

// --- the senior executives ---

TvkLOVezetoCegvezetok::TvkLOVezetoCegvezetok(QWidget *Parent) : TvkStripe(Parent)
{
    vkLORSCegvezeto = new TvkLORSVezetoCegvezeto();
    vkLORSCCegvezeto =
        lokit::RowContainer(this, 0, 0, lokit::CFrameWidth, vkLORSCegvezeto, QStringLiteral("A cégvezető"));
    resize(lokit::CFrameWidth, vkLORSCCegvezeto->height());
}

void TvkLOVezetoCegvezetok::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FCégvezetők = Value ? dynamic_cast<TCégvezetők *>(Value->GetComponent()) : nullptr;
    // The container needs its sequence before AssignControls runs on it, so the tie is made here;
    // without a handler there is nothing to tie.
    if (FCégvezetők)
        lokit::BindSequence(vkLORSCCegvezeto, FCégvezetők->Cégvezető.get(), FCégvezetők);
}

void TvkLOVezetoCegvezetok::AssignControls()
{
    TvkStripe::AssignControls();
    if (FCégvezetők)
        vkLORSCCegvezeto->AssignControls();
}

void TvkLOVezetoCegvezetok::UnassignControls()
{
    vkLORSCCegvezeto->UnassignControls();
    FCégvezetők = nullptr;
    TvkStripe::UnassignControls();
}

TvkLOVezetoCegvezetokKepviseletiJogMegadhato::TvkLOVezetoCegvezetokKepviseletiJogMegadhato(QWidget *Parent)
    : TvkLOVezetoCegvezetok(Parent)
{
    const int Y = vkLORSCCegvezeto->height() + 6;
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("A cégvezető számára általános képviseleti jog "), 0, Y + 1);
    vkrgKepviseletiJog = new TvkRadioButtonGroup(this);
    const int Left = Caption->width() + 6;
    int X = Left;
    // Captures X by reference, so each call places its button and moves X on by the button's width
    // plus a gap of 8. With X at 250 and a width of 110, the next button starts at 368.
    const auto Button = [&](const QString &Text, const QString &Value) {
        auto *Result = new TvkRadioButton(this);
        Result->SetCaption(Text);
        Result->SetTxtChecked(Value);
        Result->SetRadioButtonGroup(vkrgKepviseletiJog);
        Result->SetWordWrap(false);
        Result->resize(Result->fontMetrics().horizontalAdvance(Text) + 40, 21);
        Result->move(X, Y);
        X += Result->width() + 8;
        return Result;
    };
    vkrbBiztosithato = Button(QStringLiteral("biztosítható"), QStringLiteral("true"));
    vkrbNemBiztosithato = Button(QStringLiteral("nem biztosítható"), QStringLiteral("false"));
    lokit::Info(this, {QStringLiteral("Cégvezető kinevezése esetén kitöltése kötelező ")}, X, Y + 3);
    // X now lies 8 past the last button, so the frame runs from 2 before the first button to 2
    // after the last and leaves out the info mark at X.
    shpKepviseletiJogHiba = lokit::RedFrame(this, QRect(Left - 2, Y, X - Left - 4, 21));
    resize(lokit::CFrameWidth, Y + 27);
}

void TvkLOVezetoCegvezetokKepviseletiJogMegadhato::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOVezetoCegvezetok::SetNodeHandler(Value);
    // The base casts the same component for the rows; this second cast serves only the choice.
    FMegadható = Value ? dynamic_cast<TCégvezetőkKépviseletiJogMegadható *>(Value->GetComponent()) : nullptr;
}

void TvkLOVezetoCegvezetokKepviseletiJogMegadhato::AssignControls()
{
    TvkLOVezetoCegvezetok::AssignControls();
    if (!FMegadható)
        return;
    lokit::Bind(FMegadható->ÁltalánosKépviseletiJogBiztosítható, vkrgKepviseletiJog);
    // Later state queries reach UpdateHiba through this callback; the direct call below sets the
    // frame for the state at binding time.
    FMegadható->SetOnQueryState(TQueryState(this, &TvkLOVezetoCegvezetokKepviseletiJogMegadhato::QueryState));
    UpdateHiba();
}

void TvkLOVezetoCegvezetokKepviseletiJogMegadhato::UnassignControls()
{
    if (FMegadható) {
        // The callback goes first, so that the handler no longer calls a stripe that is letting go
        // of it.
        FMegadható->SetOnQueryState(TQueryState());
        lokit::Unbind(FMegadható->ÁltalánosKépviseletiJogBiztosítható);
    }
    FMegadható = nullptr;
    // With the pointer already null this hides the frame.
    UpdateHiba();
    TvkLOVezetoCegvezetok::UnassignControls();
}

void TvkLOVezetoCegvezetokKepviseletiJogMegadhato::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

void TvkLOVezetoCegvezetokKepviseletiJogMegadhato::UpdateHiba()
{
    // The frame shows only when the whole element counts as filled but the choice does not: a
    // named executive with no button chosen is outlined, an empty list is not.
    TCégvezetőkKépviseletiJogMegadható *Handler = FMegadható;
    lokit::ShowFrame(shpKepviseletiJogHiba, Handler && Handler->Changed() && Handler->ÁltalánosKépviseletiJogBiztosítható &&
                                                !Handler->ÁltalánosKépviseletiJogBiztosítható->Changed());
}
