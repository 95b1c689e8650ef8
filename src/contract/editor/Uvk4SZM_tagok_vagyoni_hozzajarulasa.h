#pragma once

// Each partner's contribution in a Bt and a Kkt: the amount, its cash part
// with the manner and date of payment, and its (first) non-cash item with its
// value and date, one row per member.

#include "Uvk4RepeatStripe.h"

class QPushButton;
class TRovat;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkRepeatStripeContainer;

namespace Uvk4SZM {
class TAlrovat_TagokTörzsbetétje;
}

struct TSZMHozzajarulasTexts;

class TvkSZMHozzajarulasRowBase : public TvkRepeatStripe
{
    Q_OBJECT
public:
    TvkSZMHozzajarulasRowBase(const TSZMHozzajarulasTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The inherited numbering, then the heading from the entry's number.
    void UpdateSorszám() override;
    // The member picker; the chosen name replaces the memo's text.
    void Button1Click();

    TvkLabel *lblHeading = nullptr;
    QPushButton *Button1 = nullptr;
    TvkMemo *vkMemo1 = nullptr;
    TvkNumEdit *vkNumEditÖsszeg = nullptr;
    TvkNumEdit *vkNumEditKészpénz = nullptr;
    // The place of payment ("SzolgáltatásMódja1": "számla" or "házipénztár").
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    TvkEdit *vkEditKészpénzIdeje = nullptr;
    TvkMemo *vkMemoNemPénzbeli = nullptr;
    TvkNumEdit *vkNumEditNemPénzbeli = nullptr;
    TvkEdit *vkEditNemPénzbeliIdeje = nullptr;

private:
    void Bind(bool On);
    const TSZMHozzajarulasTexts &FTexts;
    Uvk4SZM::TAlrovat_TagokTörzsbetétje *FEntry = nullptr;
};

class TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt : public TvkSZMHozzajarulasRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt)
public:
    explicit TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt(QWidget *Parent = nullptr);
};

class TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt : public TvkSZMHozzajarulasRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt)
public:
    explicit TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt(QWidget *Parent = nullptr);
};

class TvkSZMHozzajarulasChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMHozzajarulasChapterBase(TvkRepeatStripe *FirstRow, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    // The members' contributions section.
    TRovat *TagokTörzsbetétje = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
};

class TvkSZM_tagok_vagyoni_hozzajarulasa_bt : public TvkSZMHozzajarulasChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_vagyoni_hozzajarulasa_bt)
public:
    explicit TvkSZM_tagok_vagyoni_hozzajarulasa_bt(QWidget *Parent = nullptr);
};

class TvkSZM_tagok_vagyoni_hozzajarulasa_kkt : public TvkSZMHozzajarulasChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_vagyoni_hozzajarulasa_kkt)
public:
    explicit TvkSZM_tagok_vagyoni_hozzajarulasa_kkt(QWidget *Parent = nullptr);
};
