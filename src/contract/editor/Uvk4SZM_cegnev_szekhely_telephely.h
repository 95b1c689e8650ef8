#pragma once

// The first chapter of every contract template: the company's name and short
// name, its foreign-language names, its seat with the place of central
// administration, its sites and its branches, bound to "ÁltalánosAdatok".
// The seven forms share one design; each stripe class has one text table.

#include "Uvk4RepeatStripe.h"

#include <QList>

class TvkCheckText;
class TvkCheckTextGroup;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkRepeatStripeContainer;
class TvkSZM_Address_field;

namespace Uvk4SZM {
class TÁltalánosAdatok;
class TAlrovat_Cím;
class TAlrovat_CégIdegenNeveÉsRövidNeve;
class TAlrovat_Székhely;
} // namespace Uvk4SZM

// --- rows

class TvkSZMRS_tarsasag_idegen_cegneve : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tarsasag_idegen_cegneve)
public:
    explicit TvkSZMRS_tarsasag_idegen_cegneve(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The point numbers before the two captions (the Kft forms' "3. " and "4. ").
    void SetPointNumbers(const QString &First, const QString &Second, const QString &Caption1,
                         const QString &Caption2);

    TvkLabel *vkLabel1 = nullptr;
    TvkLabel *vkLabel2 = nullptr;
    TvkMemo *vkMemo3 = nullptr;
    TvkMemo *vkMemo4 = nullptr;
    QList<TvkLabel *> PointLabels;

protected:
    void SetCaptions(const QString &Caption1, const QString &Caption2);
    Uvk4SZM::TAlrovat_CégIdegenNeveÉsRövidNeve *FEntry = nullptr;
};

class TvkSZMRS_tarsasag_idegen_cegneve_ec : public TvkSZMRS_tarsasag_idegen_cegneve
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tarsasag_idegen_cegneve_ec)
public:
    explicit TvkSZMRS_tarsasag_idegen_cegneve_ec(QWidget *Parent = nullptr);
};

class TvkSZMRS_cim : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_cim)
public:
    explicit TvkSZMRS_cim(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkSZM_Address_field *vkSZM_Address_field1 = nullptr;

protected:
    Uvk4SZM::TAlrovat_Cím *FEntry = nullptr;
};

class TvkSZMRS_telep_cim : public TvkSZMRS_cim
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_telep_cim)
public:
    explicit TvkSZMRS_telep_cim(QWidget *Parent = nullptr);
    // A letter before the address while the list holds more than one entry.
    void UpdateSorszám() override;

    TvkLabel *vklblNumbering = nullptr;
};

// --- the chapter

// What one form's chapter says; see the tables in the source.
struct TSZMCegnevTexts;

// The code the seven chapter stripes share.
class TvkSZMCegnevChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMCegnevChapterBase(const TSZMCegnevTexts &Texts, QWidget *Parent);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    Uvk4SZM::TÁltalánosAdatok *ÁltalánosAdatok() const { return FÁltalánosAdatok; }

    TvkMemo *vkMemo1 = nullptr;
    TvkMemo *vkMemo2 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    TvkSZM_Address_field *vkSZM_Address_field1 = nullptr;
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckBox1 = nullptr;
    TvkCheckText *vkCheckBox2 = nullptr;
    TvkSZM_Address_field *vkSZM_Address_field2 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer2 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer3 = nullptr;
    // The company-form words after the name and the short name (not in the Kft forms).
    TvkLabel *lblSuffix1 = nullptr;
    TvkLabel *lblSuffix2 = nullptr;
    QList<TvkInfo *> Infos;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    Uvk4SZM::TAlrovat_Székhely *Székhely() const;
    // The company-form words follow the last line of a long name.
    void FrameCanResize();

    const TSZMCegnevTexts &FTexts;
    Uvk4SZM::TÁltalánosAdatok *FÁltalánosAdatok = nullptr;
};

class TvkSZM_cegnev_szekhely_telephely_kft : public TvkSZMCegnevChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegnev_szekhely_telephely_kft)
public:
    explicit TvkSZM_cegnev_szekhely_telephely_kft(QWidget *Parent = nullptr);
};

class TvkSZM_cegnev_szekhely_telephely_egysz_kft : public TvkSZMCegnevChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegnev_szekhely_telephely_egysz_kft)
public:
    explicit TvkSZM_cegnev_szekhely_telephely_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_cegnev_szekhely_telephely : public TvkSZMCegnevChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegnev_szekhely_telephely)
public:
    explicit TvkSZM_cegnev_szekhely_telephely(QWidget *Parent = nullptr);

protected:
    TvkSZM_cegnev_szekhely_telephely(const TSZMCegnevTexts &Texts, QWidget *Parent);
};

class TvkSZM_cegnev_szekhely_telephely_bt : public TvkSZM_cegnev_szekhely_telephely
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegnev_szekhely_telephely_bt)
public:
    explicit TvkSZM_cegnev_szekhely_telephely_bt(QWidget *Parent = nullptr);
};

class TvkSZM_cegnev_szekhely_telephely_kkt : public TvkSZM_cegnev_szekhely_telephely
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegnev_szekhely_telephely_kkt)
public:
    explicit TvkSZM_cegnev_szekhely_telephely_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_cegnev_szekhely_telephely_zrt : public TvkSZM_cegnev_szekhely_telephely
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegnev_szekhely_telephely_zrt)
public:
    explicit TvkSZM_cegnev_szekhely_telephely_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_cegnev_szekhely_telephely_ec : public TvkSZMCegnevChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegnev_szekhely_telephely_ec)
public:
    explicit TvkSZM_cegnev_szekhely_telephely_ec(QWidget *Parent = nullptr);
};
