#pragma once

// The profit chapters: how the result is shared among the members, who is
// entitled to a dividend and whether the management may decide on an interim
// dividend; the partnerships also state how losses are borne. Shares that
// differ from the statutory proportion are listed member by member in rows.

#include "Uvk4RepeatStripe.h"

#include <QList>

class QPushButton;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkRepeatStripeContainer;
class vkShape;

namespace szmflow {
class TFlow;
}

namespace Uvk4SZM {
class TAlrovat_NyereségFelosztása;
class TNyereségFelosztása;
} // namespace Uvk4SZM

// --- rows

// A Kft member's share that differs from the proportion of the capital contributions.
class TvkSZMRS_nyereseg_felosztasa_kft : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_nyereseg_felosztasa_kft)
public:
    explicit TvkSZMRS_nyereseg_felosztasa_kft(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The heading from the entry's number; nothing while the row has no entry.
    void UpdateSorszám() override;
    // The member picker; the chosen name replaces the memo's text.
    void Button1Click();

    TvkLabel *lblHeading = nullptr;
    QPushButton *Button1 = nullptr;
    TvkMemo *vkMemo1 = nullptr;
    TvkNumEdit *vkNumEdit1 = nullptr;
    TvkLabel *lblSzázalék = nullptr;

private:
    void PercentChanged(vk::Object *Sender);
    Uvk4SZM::TAlrovat_NyereségFelosztása *FEntry = nullptr;
};

// A partner's share of profit and of losses.
class TvkSZMRS_nyereseg_felosztasa_bt : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_nyereseg_felosztasa_bt)
public:
    explicit TvkSZMRS_nyereseg_felosztasa_bt(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void Button1Click();

    QPushButton *Button1 = nullptr;
    TvkMemo *vkMemo1 = nullptr;
    TvkEdit *vkEdit1 = nullptr;
    TvkEdit *vkEdit2 = nullptr;

private:
    Uvk4SZM::TAlrovat_NyereségFelosztása *FEntry = nullptr;
};

class TvkSZMRS_nyereseg_felosztasa_kkt : public TvkSZMRS_nyereseg_felosztasa_bt
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_nyereseg_felosztasa_kkt)
public:
    explicit TvkSZMRS_nyereseg_felosztasa_kkt(QWidget *Parent = nullptr);
};

// --- chapters

struct TSZMNyeresegTexts;

class TvkSZMNyeresegChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMNyeresegChapterBase(const TSZMNyeresegTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    Uvk4SZM::TNyereségFelosztása *NyereségFelosztása() const { return FHandler; }

    // How the result is shared ("Érték"): Kft, Bt, Kkt.
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    // Who is entitled to a dividend: Kft.
    TvkCheckTextGroup *vkCheckTextGroup2 = nullptr;
    TvkCheckText *vkCheckText3 = nullptr;
    TvkCheckText *vkCheckText4 = nullptr;
    TvkEdit *vkEditHónap = nullptr;
    TvkNumEdit *vkNumEditNap = nullptr;
    // "hónap ", "napjáig …", "jogosult volt. " and the lines under them.
    QList<TvkLabel *> DateLabels;
    QList<vkShape *> DateUnderlines;
    // The interim dividend: every form but the partnerships.
    TvkCheckTextGroup *vkCheckTextGroup3 = nullptr;
    TvkCheckText *vkCheckText5 = nullptr;
    TvkCheckText *vkCheckText6 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    QList<TvkInfo *> Infos;

private:
    void BuildKft();
    void BuildEgyszKft();
    void BuildPartnership();
    void BuildZrt();
    void Interim(szmflow::TFlow &Flow, const char16_t *Number);
    void Bind(bool On);
    void DividendDateChoiceChanged(vk::Object *Sender);
    void DividendDateVáltozott(vk::Object *Sender);
    void DividendDateEdited(vk::Object *Sender);
    void ShowDividendDateLook();

    const TSZMNyeresegTexts &FTexts;
    Uvk4SZM::TNyereségFelosztása *FHandler = nullptr;
    bool FAssigned = false;
};

class TvkSZM_nyereseg_felosztasa_kft : public TvkSZMNyeresegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nyereseg_felosztasa_kft)
public:
    explicit TvkSZM_nyereseg_felosztasa_kft(QWidget *Parent = nullptr);
};

class TvkSZM_nyereseg_felosztasa_egysz_kft : public TvkSZMNyeresegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nyereseg_felosztasa_egysz_kft)
public:
    explicit TvkSZM_nyereseg_felosztasa_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_nyereseg_felosztasa_bt : public TvkSZMNyeresegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nyereseg_felosztasa_bt)
public:
    explicit TvkSZM_nyereseg_felosztasa_bt(QWidget *Parent = nullptr);
};

class TvkSZM_nyereseg_felosztasa_kkt : public TvkSZMNyeresegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nyereseg_felosztasa_kkt)
public:
    explicit TvkSZM_nyereseg_felosztasa_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_nyereseg_felosztasa_zrt : public TvkSZMNyeresegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nyereseg_felosztasa_zrt)
public:
    explicit TvkSZM_nyereseg_felosztasa_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_nyereseg_felosztasa_egysz_zrt : public TvkSZMNyeresegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nyereseg_felosztasa_egysz_zrt)
public:
    explicit TvkSZM_nyereseg_felosztasa_egysz_zrt(QWidget *Parent = nullptr);
};
