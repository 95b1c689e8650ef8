#pragma once

// The signatory chapter of every contract template: who signs for the company
// alone and who only together. The Kft forms letter every name and let a
// joint group hold any number of members; the other forms number pairs.

#include "Uvk4RepeatStripe.h"

class QPushButton;
class TvkLabel;
class TvkMemo;
class TvkRepeatStripeContainer;
class TvkInfo;

namespace Uvk4SZM {
class TAlrovat_Együttes;
class TAlrovat_Név;
class TCégjegyzés;
} // namespace Uvk4SZM

// Opens the complex name picker for a row's memo and writes the choice into it.
// Members: the Bt and Kkt list only their members.
void PickSignatoryName(QWidget *Row, IvkXMLHandlerComponent *Entry, TvkMemo *Memo, bool MembersOnly);

// --- rows of the five-form design

class TvkSZMRS_cegjegyzes_nev : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_cegjegyzes_nev)
public:
    explicit TvkSZMRS_cegjegyzes_nev(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void Button1Click();

    QPushButton *Button1 = nullptr;
    TvkLabel *vkLabel1 = nullptr;
    TvkMemo *vkMemo1 = nullptr;

protected:
    Uvk4SZM::TAlrovat_Név *FEntry = nullptr;
};

class TvkSZMRS_cegjegyzes_egyuttes : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_cegjegyzes_egyuttes)
public:
    explicit TvkSZMRS_cegjegyzes_egyuttes(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The pair's letter by its place in the list.
    void UpdateSorszám() override;
    void Button1Click();
    void Button2Click();

    TvkLabel *vkLabel5 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    TvkMemo *vkMemo1 = nullptr;
    TvkMemo *vkMemo2 = nullptr;

private:
    Uvk4SZM::TAlrovat_Együttes *FEntry = nullptr;
};

// --- rows of the Kft design

class TvkSZMRS_cegjegyzes_nev_kft : public TvkSZMRS_cegjegyzes_nev
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_cegjegyzes_nev_kft)
public:
    explicit TvkSZMRS_cegjegyzes_nev_kft(QWidget *Parent = nullptr);
    void UpdateSorszám() override;
    // The letter from the entry's number, on the label and the button.
    void RefreshSorszámVisuals();

    TNotifyEvent FAfterSorszámUpdated;
};

class TvkSZMRS_cegjegyzes_egyuttes_kft : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_cegjegyzes_egyuttes_kft)
public:
    explicit TvkSZMRS_cegjegyzes_egyuttes_kft(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UpdateSorszám() override;
    void RefreshSorszámVisuals();

    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    TvkLabel *vkLabel1 = nullptr;
    TNotifyEvent FAfterSorszámUpdated;

private:
    Uvk4SZM::TAlrovat_Együttes *FEntry = nullptr;
};

// --- chapters

struct TSZMCegjegyzesTexts;

// The five-form chapter.
class TvkSZMCegjegyzesChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMCegjegyzesChapterBase(const TSZMCegjegyzesTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    Uvk4SZM::TCégjegyzés *Cégjegyzés() const { return FCégjegyzés; }
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer2 = nullptr;
    QList<TvkInfo *> Infos;

protected:
    const TSZMCegjegyzesTexts &FTexts;
    Uvk4SZM::TCégjegyzés *FCégjegyzés = nullptr;
};

class TvkSZM_cegjegyzes_bt : public TvkSZMCegjegyzesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegjegyzes_bt)
public:
    explicit TvkSZM_cegjegyzes_bt(QWidget *Parent = nullptr);
};

class TvkSZM_cegjegyzes_kkt : public TvkSZMCegjegyzesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegjegyzes_kkt)
public:
    explicit TvkSZM_cegjegyzes_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_cegjegyzes_ec : public TvkSZMCegjegyzesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegjegyzes_ec)
public:
    explicit TvkSZM_cegjegyzes_ec(QWidget *Parent = nullptr);
};

class TvkSZM_cegjegyzes_zrt : public TvkSZMCegjegyzesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegjegyzes_zrt)
public:
    explicit TvkSZM_cegjegyzes_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_cegjegyzes_egysz_zrt : public TvkSZMCegjegyzesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegjegyzes_egysz_zrt)
public:
    explicit TvkSZM_cegjegyzes_egysz_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_cegjegyzes_kft : public TvkSZMCegjegyzesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegjegyzes_kft)
public:
    explicit TvkSZM_cegjegyzes_kft(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;

private:
    void RefreshÖnálló(vk::Object *Sender);
    void RefreshEgyüttes(vk::Object *Sender);
    void HookÖnálló();
    void HookEgyüttes();
};
