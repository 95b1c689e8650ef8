/*
 * Edits a number as figures and words, each bound to its own child of one TNumber node. Changed
 * figures rewrite the words once binding is complete, while edited words never touch the figures.
 * The words edit stretches with the stripe.
 */
#include "Uvk4LO_Common.Number.h"

#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/Uvk4NumEdit.h"

#include <algorithm>

using namespace Uvk4LOXML;

TvkLOCommonNumber::TvkLOCommonNumber(QWidget *Parent) : TvkStripe(Parent)
{
    // The edits do not exist yet, but resizeEvent uses one of them. Qt holds back the resize event
    // of a widget that is not visible, so it arrives only after construction.
    resize(lokit::CFrameWidth, 27);
    vknedtSzammal = new TvkNumEdit(this);
    vknedtSzammal->setAlignment(Qt::AlignCenter);
    vknedtSzammal->setToolTip(QStringLiteral("Számmal"));
    vknedtSzammal->setGeometry(0, 0, 109, TvkEdit::CDefaultHeight);
    vkedtBetuvel = new TvkEdit(this);
    vkedtBetuvel->setAlignment(Qt::AlignCenter);
    vkedtBetuvel->setToolTip(QStringLiteral("Betűvel"));
    vkedtBetuvel->setGeometry(113, 0, 551, TvkEdit::CDefaultHeight);
    vknedtSzammal->SetOnChange(TNotifyEvent(this, &TvkLOCommonNumber::SzammalChange));
}

// With the words edit at x = 113, a width of 400 leaves it 400 - 113 - 2 = 285; below a width of
// 175 it stays at 60.
void TvkLOCommonNumber::resizeEvent(QResizeEvent *Event)
{
    TvkStripe::resizeEvent(Event);
    // The words take the rest of the row, however wide the frame is made.
    vkedtBetuvel->resize(std::max(60, width() - vkedtBetuvel->x() - 2), vkedtBetuvel->height());
}

void TvkLOCommonNumber::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FNumber = Value ? dynamic_cast<TNumber *>(Value->GetComponent()) : nullptr;
}

void TvkLOCommonNumber::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FNumber)
        return;
    lokit::Bind(FNumber->Számmal, vknedtSzammal);
    lokit::Bind(FNumber->Betűvel, vkedtBetuvel);
    lokit::Touch(FNumber->Számmal);
    lokit::Touch(FNumber->Betűvel);
    FBound = true;
}

void TvkLOCommonNumber::UnassignControls()
{
    if (FNumber) {
        lokit::Unbind(FNumber->Betűvel);
        lokit::Unbind(FNumber->Számmal);
    }
    FNumber = nullptr;
    // Lowered with the pointer, so that a stripe bound again starts by loading without rewriting
    // words.
    FBound = false;
    TvkStripe::UnassignControls();
}

void TvkLOCommonNumber::SzammalChange(vk::Object *)
{
    if (FNumber && FBound)
        FillNumberInWords(vknedtSzammal, vkedtBetuvel);
}
