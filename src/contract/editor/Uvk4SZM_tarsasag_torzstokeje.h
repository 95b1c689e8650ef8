#pragma once

// The registered-capital chapters of the Kft, the one-member Kft and the Ec:
// each amount in figures, in words (following the figures) and with its
// currency.

#include "framework/widgets/Uvk4Stripe.h"

#include <QList>

class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkNumEdit;

namespace Uvk4SZM {
class TTársaságVagyona;
}

// Figures, words and currency of one amount.
struct TSZMAmountEdits
{
    TvkNumEdit *Figures = nullptr;
    TvkEdit *Words = nullptr;
    TvkEdit *Currency = nullptr; // none where the labels fix the currency
};

struct TSZMTorzstokeTexts;

class TvkSZMTorzstokeChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMTorzstokeChapterBase(const TSZMTorzstokeTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    Uvk4SZM::TTársaságVagyona *TársaságVagyona() const { return FTársaságVagyona; }
    // The capital, the cash and the non-cash amount.
    TSZMAmountEdits Amounts[3];
    TvkNumEdit *vkNumEditSzázalék = nullptr;
    TvkLabel *lblSzázalék = nullptr;
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    QList<TvkInfo *> Infos;

private:
    void FiguresChanged(vk::Object *Sender);
    void PercentChanged(vk::Object *Sender);
    void BuildKft(bool OneMember);
    void BuildEc();

    const TSZMTorzstokeTexts &FTexts;
    Uvk4SZM::TTársaságVagyona *FTársaságVagyona = nullptr;
    bool FAssigned = false;
};

class TvkSZM_tarsasag_torzstokeje_kft : public TvkSZMTorzstokeChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_torzstokeje_kft)
public:
    explicit TvkSZM_tarsasag_torzstokeje_kft(QWidget *Parent = nullptr);
};

class TvkSZM_tarsasag_torzstokeje_egysz_kft : public TvkSZMTorzstokeChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_torzstokeje_egysz_kft)
public:
    explicit TvkSZM_tarsasag_torzstokeje_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_tarsasag_torzstokeje_ec : public TvkSZMTorzstokeChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_torzstokeje_ec)
public:
    explicit TvkSZM_tarsasag_torzstokeje_ec(QWidget *Parent = nullptr);
};
