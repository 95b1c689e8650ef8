#pragma once

// The additional-payment chapters: whether the members' meeting may require
// additional payments to cover losses, up to what amount and how often. The
// one-member forms state in one fixed sentence that the sole member decides.

#include "framework/widgets/Uvk4Stripe.h"

#include <QList>

class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkNumEdit;
class vkShape;

namespace Uvk4SZM {
class TPótbefizetés;
}

struct TSZMPotbefizetesTexts;

class TvkSZMPotbefizetesChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMPotbefizetesChapterBase(const TSZMPotbefizetesTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    Uvk4SZM::TPótbefizetés *Pótbefizetés() const { return FHandler; }

    // Whether additional payments may be required ("VeszteségFedezet").
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    // The highest amount: figures, and in the Kft words and currency.
    TvkNumEdit *vkNumEditÖsszeg = nullptr;
    TvkEdit *vkEditSzövegesen = nullptr;
    TvkEdit *vkEditPénznem = nullptr;
    // How often ("Gyakoriság"): once a year, or up to a count a year.
    TvkCheckTextGroup *vkCheckTextGroup2 = nullptr;
    TvkCheckText *vkCheckText3 = nullptr;
    TvkCheckText *vkCheckText4 = nullptr;
    TvkNumEdit *vkNumEditAlkalom = nullptr;
    TvkLabel *lblAlkalom = nullptr;
    vkShape *shpAlkalom = nullptr;
    // The numbers of the points (a page may end before the second to the fourth).
    QList<TvkLabel *> Points;
    QList<TvkInfo *> Infos;

private:
    void BuildKft();
    void BuildOthers();
    void FrequencyChanged(vk::Object *Sender);
    void OnceChanged(vk::Object *Sender);
    void CountVáltozott(vk::Object *Sender);
    void CountEdited(vk::Object *Sender);
    void AmountEdited(vk::Object *Sender);

    const TSZMPotbefizetesTexts &FTexts;
    Uvk4SZM::TPótbefizetés *FHandler = nullptr;
    bool FAssigned = false;
};

class TvkSZM_potbefizetes_kft : public TvkSZMPotbefizetesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_potbefizetes_kft)
public:
    explicit TvkSZM_potbefizetes_kft(QWidget *Parent = nullptr);
};

class TvkSZM_potbefizetes_bt : public TvkSZMPotbefizetesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_potbefizetes_bt)
public:
    explicit TvkSZM_potbefizetes_bt(QWidget *Parent = nullptr);
};

class TvkSZM_potbefizetes_kkt : public TvkSZMPotbefizetesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_potbefizetes_kkt)
public:
    explicit TvkSZM_potbefizetes_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_potbefizetes_zrt : public TvkSZMPotbefizetesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_potbefizetes_zrt)
public:
    explicit TvkSZM_potbefizetes_zrt(QWidget *Parent = nullptr);
};

// The one-member forms: one fixed sentence, nothing bound.
class TvkSZMPotbefizetesFixedBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMPotbefizetesFixedBase(const QString &Sentence, QWidget *Parent);
    TvkLabel *vkLabel1 = nullptr;
};

class TvkSZM_potbefizetes_egysz_kft : public TvkSZMPotbefizetesFixedBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_potbefizetes_egysz_kft)
public:
    explicit TvkSZM_potbefizetes_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_potbefizetes_egysz_zrt : public TvkSZMPotbefizetesFixedBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_potbefizetes_egysz_zrt)
public:
    explicit TvkSZM_potbefizetes_egysz_zrt(QWidget *Parent = nullptr);
};

// The one-member forms' sentence (the Kft's with a trailing blank).
extern const char16_t SEgyszPótbefizetés[];
