#pragma once

// The auditor chapter of every company form: a natural person or an audit
// firm with the person personally responsible for the audit, the deputy (not
// in the Kft forms) and the term of the mandate; the Zrt forms also state
// whether a permanent auditor works at the company.

#include "framework/model/Uvk4Intf.h"
#include "framework/widgets/Uvk4Stripe.h"

class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkSZM_Address_field;
class TvkSZM_nev_cim;
class TvkSZM_nev_kamara_cim;

namespace Uvk4SZM {
class TKönyvvizsgáló;
}

// The controls both layouts share, bound the same way.
struct TSZMAuditorControls
{
    TvkSZM_nev_cim *Person = nullptr;       // the natural person
    TvkEdit *Chamber = nullptr;             // their chamber number
    IvkXMLInputControl *FirmName = nullptr; // a memo (base) or an edit (Kft)
    TvkEdit *FirmRegNo = nullptr;
    TvkSZM_Address_field *FirmSeat = nullptr;
    TvkSZM_nev_kamara_cim *Responsible = nullptr;
    TvkSZM_nev_cim *Deputy = nullptr;       // none in the Kft layout
    TvkEdit *Start = nullptr;
    TvkEdit *End = nullptr;
};

class TvkSZM_konyvvizsgalo : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_konyvvizsgalo)
public:
    explicit TvkSZM_konyvvizsgalo(QWidget *Parent = nullptr);
    ~TvkSZM_konyvvizsgalo() override;
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TSZMAuditorControls Controls;
    // The Zrt forms' permanent auditor; null elsewhere.
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;

protected:
    // Point: the base layout's point number ("" for none); Permanent: the permanent
    // auditor's point number, empty for forms without it.
    TvkSZM_konyvvizsgalo(const QString &Permanent, const QString &Point, QWidget *Parent);
    Uvk4SZM::TKönyvvizsgáló *FKönyvvizsgáló = nullptr;

private:
    void Bind(bool On);
};

class TvkSZM_konyvvizsgalo_kkt : public TvkSZM_konyvvizsgalo
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_konyvvizsgalo_kkt)
public:
    explicit TvkSZM_konyvvizsgalo_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_konyvvizsgalo_zrt : public TvkSZM_konyvvizsgalo
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_konyvvizsgalo_zrt)
public:
    explicit TvkSZM_konyvvizsgalo_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_konyvvizsgalo_egysz_zrt : public TvkSZM_konyvvizsgalo
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_konyvvizsgalo_egysz_zrt)
public:
    explicit TvkSZM_konyvvizsgalo_egysz_zrt(QWidget *Parent = nullptr);
};

// The lettered layout of the Kft forms, without a deputy.
class TvkSZM_konyvvizsgalo_kft : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_konyvvizsgalo_kft)
public:
    explicit TvkSZM_konyvvizsgalo_kft(QWidget *Parent = nullptr);
    ~TvkSZM_konyvvizsgalo_kft() override;
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TSZMAuditorControls Controls;
    QList<TvkInfo *> Infos;

private:
    Uvk4SZM::TKönyvvizsgáló *FKönyvvizsgáló = nullptr;
};
