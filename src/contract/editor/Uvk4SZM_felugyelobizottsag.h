#pragma once

// The supervisory board of the Kft and Zrt forms: whether a board is elected
// and its members, each a natural person or an organisation with its
// representative, and the term of the mandate. A Zrt board has at least three
// members from the moment the chapter is bound.

#include "Uvk4RepeatStripe.h"

class QPushButton;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkRepeatStripeContainer;
class TvkSZM_Address_field;
class TvkSZM_nev_cim;

namespace Uvk4SZM {
class TAlrovat_FelügyelőBizottságiTag;
class TFelügyelőBizottság;
} // namespace Uvk4SZM

struct TSZMBoardRowTexts;
struct TSZMBoardTexts;

// A board member row; its texts choose the Kft (lettered, with heading) or the Zrt layout.
class TvkSZMFelugyelobizottsagTagBase : public TvkRepeatStripe
{
    Q_OBJECT
public:
    TvkSZMFelugyelobizottsagTagBase(const TSZMBoardRowTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateSorszám() override;
    void DoEnter() override;
    // The firm picker fills the organisation's name, number and seat.
    void Button1Click();

    TvkLabel *lblHeading = nullptr; // Kft rows only
    TvkInfo *vkInfo1 = nullptr;     // beside the heading
    TvkSZM_nev_cim *vkSZM_nev_cim1 = nullptr;
    QPushButton *Button1 = nullptr;
    TvkEdit *vkEditCégnév = nullptr;
    TvkEdit *vkEditCégjegyzékszám = nullptr;
    TvkSZM_Address_field *vkSZM_Address_field1 = nullptr;
    TvkSZM_nev_cim *vkSZM_nev_cim2 = nullptr;
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    TvkEdit *vkEditKezdete = nullptr;
    TvkEdit *vkEditVége = nullptr;

private:
    void Bind(bool On);

    const TSZMBoardRowTexts &FTexts;
    Uvk4SZM::TAlrovat_FelügyelőBizottságiTag *FEntry = nullptr;
};

class TvkSZMRS_felugyelobizottsag_tagja_kft : public TvkSZMFelugyelobizottsagTagBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_felugyelobizottsag_tagja_kft)
public:
    explicit TvkSZMRS_felugyelobizottsag_tagja_kft(QWidget *Parent = nullptr);
};

class TvkSZMRS_felugyelobizottsag_tagja_egysz_kft : public TvkSZMFelugyelobizottsagTagBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_felugyelobizottsag_tagja_egysz_kft)
public:
    explicit TvkSZMRS_felugyelobizottsag_tagja_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZMRS_felugyelobizottsag_tagja : public TvkSZMFelugyelobizottsagTagBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_felugyelobizottsag_tagja)
public:
    explicit TvkSZMRS_felugyelobizottsag_tagja(QWidget *Parent = nullptr);
};

class TvkSZMFelugyelobizottsagChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMFelugyelobizottsagChapterBase(const TSZMBoardTexts &Texts, QWidget *Parent);
    ~TvkSZMFelugyelobizottsagChapterBase() override;
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    QList<TvkInfo *> Infos;

private:
    void Unbind();

    const TSZMBoardTexts &FTexts;
    Uvk4SZM::TFelügyelőBizottság *FFelügyelőBizottság = nullptr;
};

class TvkSZM_felugyelobizottsag_kft : public TvkSZMFelugyelobizottsagChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_felugyelobizottsag_kft)
public:
    explicit TvkSZM_felugyelobizottsag_kft(QWidget *Parent = nullptr);
};

class TvkSZM_felugyelobizottsag_egysz_kft : public TvkSZMFelugyelobizottsagChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_felugyelobizottsag_egysz_kft)
public:
    explicit TvkSZM_felugyelobizottsag_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_felugyelobizottsag_zrt : public TvkSZMFelugyelobizottsagChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_felugyelobizottsag_zrt)
public:
    explicit TvkSZM_felugyelobizottsag_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_felugyelobizottsag_egysz_zrt : public TvkSZMFelugyelobizottsagChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_felugyelobizottsag_egysz_zrt)
public:
    explicit TvkSZM_felugyelobizottsag_egysz_zrt(QWidget *Parent = nullptr);
};
