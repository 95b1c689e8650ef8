/*
 * Edits an amount as figures, words and a currency code, each bound to its own child of one
 * TMoneyType node. A change in the figures rewrites the words, but only between the end of
 * AssignControls and UnassignControls. Editing the words leaves the figures alone, so a manual
 * wording lasts until the figures change again.
 */
#include "Uvk4LO_Common.MoneyType.h"

#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/Uvk4NumEdit.h"

using namespace Uvk4LOXML;

TvkLOCommonMoneyType::TvkLOCommonMoneyType(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 27);
    vknedtOsszeg = new TvkNumEdit(this);
    vknedtOsszeg->setAlignment(Qt::AlignCenter);
    vknedtOsszeg->setToolTip(QStringLiteral("Az összeg számmal"));
    vknedtOsszeg->setGeometry(0, 0, 109, TvkEdit::CDefaultHeight);
    vkedtBetuvel = new TvkEdit(this);
    vkedtBetuvel->setAlignment(Qt::AlignCenter);
    vkedtBetuvel->setToolTip(QStringLiteral("Az összeg betűvel"));
    // The three edits share the row with gaps of 4: 0 + 109 + 4 = 113 for the words, 113 + 499 + 4
    // = 616 for the currency.
    vkedtBetuvel->setGeometry(113, 0, 499, TvkEdit::CDefaultHeight);
    vkedtPenznem = new TvkEdit(this);
    vkedtPenznem->setAlignment(Qt::AlignCenter);
    vkedtPenznem->setToolTip(QStringLiteral("A pénznem rövidítése"));
    vkedtPenznem->SetMaxLength(3);
    vkedtPenznem->SetInputFilter(ifUpperCase);
    vkedtPenznem->setGeometry(616, 0, 46, TvkEdit::CDefaultHeight);
    vknedtOsszeg->SetOnChange(TNotifyEvent(this, &TvkLOCommonMoneyType::OsszegChange));
}

void TvkLOCommonMoneyType::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FMoneyType = Value ? dynamic_cast<TMoneyType *>(Value->GetComponent()) : nullptr;
}

void TvkLOCommonMoneyType::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FMoneyType)
        return;
    lokit::Bind(FMoneyType->Számmal, vknedtOsszeg);
    lokit::Bind(FMoneyType->Betűvel, vkedtBetuvel);
    lokit::Bind(FMoneyType->Pénznem, vkedtPenznem);
    lokit::Touch(FMoneyType->Számmal);
    lokit::Touch(FMoneyType->Betűvel);
    lokit::Touch(FMoneyType->Pénznem);
    // Must stay last: raised earlier, a change event from loading the figures would replace the
    // stored words.
    FBound = true;
}

void TvkLOCommonMoneyType::UnassignControls()
{
    if (FMoneyType) {
        lokit::Unbind(FMoneyType->Pénznem);
        lokit::Unbind(FMoneyType->Betűvel);
        lokit::Unbind(FMoneyType->Számmal);
    }
    FMoneyType = nullptr;
    FBound = false;
    TvkStripe::UnassignControls();
}

void TvkLOCommonMoneyType::OsszegChange(vk::Object *)
{
    if (FMoneyType && FBound)
        FillNumberInWords(vknedtOsszeg, vkedtBetuvel);
}
