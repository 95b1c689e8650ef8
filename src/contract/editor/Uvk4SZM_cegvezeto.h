/*
 * Declares the stripes for editing company-manager data: a repeatable row for an appointed
 * employee, and a chapter stripe with the check texts and the container for such rows. Both
 * override SetNodeHandler and AssignControls to connect their controls to the contract model, so
 * they need a handler before there is data to show. One chapter base carries the controls for all
 * the company forms, while the form classes add just a constructor with a lone parent parameter.
 * The Kft has a row class of its own as well.
 */
#pragma once

// The company-manager chapter of every form: whether a manager may be
// appointed, the appointed employees, and in the Kft forms whether the
// management may grant general power of representation.

#include "Uvk4RepeatStripe.h"

class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkLabel;
class TvkRepeatStripeContainer;
class TvkSZM_nev_cim;

namespace Uvk4SZM {
// Forward declarations are enough for the pointers kept below; code that reaches into either model
// type has to include its definition.
class TAlrovat_Cégvezető;
class TCégvezető;
} // namespace Uvk4SZM

class TvkSZMRS_cegvezeto : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_cegvezeto)
public:
    explicit TvkSZMRS_cegvezeto(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void DoEnter() override;

    TvkLabel *lblHeading = nullptr;
    TvkSZM_nev_cim *vkSZM_nev_cim1 = nullptr;
    TvkLabel *vkLabel1 = nullptr;
    TvkEdit *vkEdit1 = nullptr;

protected:
    // Lets a derived row choose the variant by a flag. Neither parameter has a default, so a
    // one-argument call still picks the public constructor.
    TvkSZMRS_cegvezeto(bool Kft, QWidget *Parent);
    Uvk4SZM::TAlrovat_Cégvezető *FEntry = nullptr;
};

class TvkSZMRS_cegvezeto_kft : public TvkSZMRS_cegvezeto
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_cegvezeto_kft)
public:
    explicit TvkSZMRS_cegvezeto_kft(QWidget *Parent = nullptr);
    // Only the Kft row overrides this; the plain row keeps what it inherits from TvkRepeatStripe.
    void UpdateSorszám() override;
};

// Not a stripe class by itself: the constructor also wants the point prefix, which the form
// classes must supply because their own constructors take just a parent.
class TvkSZMCegvezetoChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    // Point: the point-number prefix ("13." gives "13.1." and "13.2."); empty for the Kft design.
    TvkSZMCegvezetoChapterBase(const QString &Point, QWidget *Parent);
    ~TvkSZMCegvezetoChapterBase() override;
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    // The Kft's general power of representation.
    TvkCheckTextGroup *vkCheckTextGroup2 = nullptr;
    TvkCheckText *vkCheckText3 = nullptr;
    TvkCheckText *vkCheckText4 = nullptr;

private:
    void Unbind();
    Uvk4SZM::TCégvezető *FCégvezető = nullptr;
};

class TvkSZM_cegvezeto_kft : public TvkSZMCegvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegvezeto_kft)
public:
    explicit TvkSZM_cegvezeto_kft(QWidget *Parent = nullptr);
};

class TvkSZM_cegvezeto_bt : public TvkSZMCegvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegvezeto_bt)
public:
    explicit TvkSZM_cegvezeto_bt(QWidget *Parent = nullptr);
};

class TvkSZM_cegvezeto_kkt : public TvkSZMCegvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegvezeto_kkt)
public:
    explicit TvkSZM_cegvezeto_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_cegvezeto_ec : public TvkSZMCegvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegvezeto_ec)
public:
    explicit TvkSZM_cegvezeto_ec(QWidget *Parent = nullptr);
};

class TvkSZM_cegvezeto_zrt : public TvkSZMCegvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegvezeto_zrt)
public:
    explicit TvkSZM_cegvezeto_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_cegvezeto_egysz_zrt : public TvkSZMCegvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_cegvezeto_egysz_zrt)
public:
    explicit TvkSZM_cegvezeto_egysz_zrt(QWidget *Parent = nullptr);
};
