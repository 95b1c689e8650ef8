#pragma once

// The members' capital contributions of a Kft: one row per member with the
// contribution in figures, words and currency, its cash part with what is paid
// before registration, where and until when the rest is paid, and the list of
// non-cash items. The one-member Kft's chapter reuses these rows with its own
// texts (Uvk4SZM_tagok_torzsbeteje_egysz_kft).

#include "Uvk4RepeatStripe.h"

#include <QList>

class QPushButton;
class TRovat;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkRepeatStripeContainer;

namespace Uvk4SZM {
class TAlrovat_TagokTörzsbetétje;
class TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás;
} // namespace Uvk4SZM

// Figures, words and currency of one amount; the words follow the figures.
struct TSZMTorzsbetetAmount
{
    TvkNumEdit *Figures = nullptr;
    TvkEdit *Words = nullptr;
    TvkEdit *Currency = nullptr;
};

// One form's texts and shape of the rows (the Kft's and the one-member Kft's).
struct TSZMTorzsbetetTexts
{
    // The Kft numbers the heading and the sub-points with the entry's number;
    // the one-member Kft has fixed sub-point numbers and an unnumbered heading.
    bool Numbered;
    const char16_t *Pont1No, *Pont2No;
    const char16_t *SzámlaCaption;
    // The Kft's non-cash items also say when they are provided.
    bool ProvisionLine;
    int LettersPerItem;
    TvkStripeClass (*NonCashRow)();
};

// --- a non-cash item

class TvkSZMTorzsbetetNemPenzbeliRowBase : public TvkRepeatStripe
{
    Q_OBJECT
public:
    TvkSZMTorzsbetetNemPenzbeliRowBase(const TSZMTorzsbetetTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The item's letters from its place in the list.
    void UpdateSorszám() override;

    Uvk4SZM::TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *A = nullptr;
    TvkLabel *lblMegnevezés = nullptr;
    TvkMemo *vkMemoMegnevezés = nullptr;
    TvkLabel *lblÉrték = nullptr;
    TSZMTorzsbetetAmount Érték;
    // Kft only: when the item is provided.
    TvkLabel *lblMód = nullptr;
    TvkCheckTextGroup *vkCheckTextGroupMód = nullptr;
    TvkCheckText *vkCheckTextAlapításkor = nullptr;
    TvkCheckText *vkCheckTextBejegyzésUtán = nullptr;
    TvkEdit *vkEditIdeje = nullptr;
    QList<TvkInfo *> Infos;

private:
    void ValueChanged(vk::Object *Sender);
    void ModeChanged(vk::Object *Sender);
    void DateChanged(vk::Object *Sender);

    const TSZMTorzsbetetTexts &FTexts;
    bool FAssigned = false;
};

class TvkSZMRS_tagok_torzsbeteje_kft_nem_penzbeli : public TvkSZMTorzsbetetNemPenzbeliRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_torzsbeteje_kft_nem_penzbeli)
public:
    explicit TvkSZMRS_tagok_torzsbeteje_kft_nem_penzbeli(QWidget *Parent = nullptr);
};

// --- a member's contribution

class TvkSZMTorzsbetetRowBase : public TvkRepeatStripe
{
    Q_OBJECT
public:
    TvkSZMTorzsbetetRowBase(const TSZMTorzsbetetTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateSorszám() override;
    // The member picker: the chosen name replaces the memo's text.
    void Button1Click();

    Uvk4SZM::TAlrovat_TagokTörzsbetétje *Entry() const { return FEntry; }
    TvkLabel *lblSzám = nullptr;
    TvkMemo *vkMemoNév = nullptr;
    TvkLabel *lblTag = nullptr;
    QPushButton *Button1 = nullptr;
    TvkLabel *lblPont1Szám = nullptr;
    TvkLabel *lblPont1 = nullptr;
    TvkLabel *lblPont2Szám = nullptr;
    TvkLabel *lblPont2 = nullptr;
    TvkInfo *vkInfoPont1 = nullptr;
    TvkInfo *vkInfoPont2 = nullptr;
    // The contribution, its cash part and the cash paid before registration.
    TSZMTorzsbetetAmount Összeg, Készpénz, Cégbejegyzésig;
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckTextGroup *vkCheckTextGroup2 = nullptr;
    TvkCheckText *vkCheckTextSzámla = nullptr;
    TvkCheckText *vkCheckTextHázipénztár = nullptr;
    TvkEdit *vkEditHatáridő = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;

private:
    void ValueChanged(vk::Object *Sender);
    void PlaceChanged(vk::Object *Sender);

    const TSZMTorzsbetetTexts &FTexts;
    Uvk4SZM::TAlrovat_TagokTörzsbetétje *FEntry = nullptr;
    bool FAssigned = false;
};

class TvkSZMRS_tagok_torzsbeteje_kft : public TvkSZMTorzsbetetRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_torzsbeteje_kft)
public:
    explicit TvkSZMRS_tagok_torzsbeteje_kft(QWidget *Parent = nullptr);
};

// --- the chapter

class TvkSZMTorzsbetetChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMTorzsbetetChapterBase(TvkStripeClass Row, int Maximum, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    TRovat *KftTagokTörzsbetétje = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
};

class TvkSZM_tag_torzsbetetje_kft : public TvkSZMTorzsbetetChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tag_torzsbetetje_kft)
public:
    explicit TvkSZM_tag_torzsbetetje_kft(QWidget *Parent = nullptr);
};
