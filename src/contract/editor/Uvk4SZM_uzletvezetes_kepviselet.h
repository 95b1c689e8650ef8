#pragma once

// Management and representation of the partnerships (Bt, Kkt): who of the
// members is entitled, for an unlimited or a fixed time, and in a Bt one
// single member; each entitled person's relationship.

#include "Uvk4RepeatStripe.h"

class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkLabel;
class TvkRepeatStripeContainer;
class TvkSZM_nev;
class TvkSZM_nev_cim;

namespace Uvk4SZM {
class TSzemélymutató;
}

// The controls of one entitled person (a row, or option e) of the Bt).
struct TSZMJogosultControls
{
    TvkSZM_nev *Név = nullptr;
    TvkSZM_nev_cim *Kijelölt = nullptr;
    TvkEdit *Kezdete = nullptr;
    TvkEdit *Vége = nullptr; // fixed-time rows only
    TvkCheckTextGroup *Módja = nullptr;
    TvkCheckText *Megbízási = nullptr;
    TvkCheckText *Munkaviszony = nullptr;
};

class TvkSZMRS_uzletvezetes_korlatozas_nelkul : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_uzletvezetes_korlatozas_nelkul)
public:
    explicit TvkSZMRS_uzletvezetes_korlatozas_nelkul(QWidget *Parent = nullptr);
    void AssignControls() override;
    void UnassignControls() override;
    void DoEnter() override;
    TSZMJogosultControls Controls;

protected:
    TvkSZMRS_uzletvezetes_korlatozas_nelkul(bool FixedTime, QWidget *Parent);
    void Bind(bool On);
};

class TvkSZMRS_uzletvezetes_hatarozott_ideig : public TvkSZMRS_uzletvezetes_korlatozas_nelkul
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_uzletvezetes_hatarozott_ideig)
public:
    explicit TvkSZMRS_uzletvezetes_hatarozott_ideig(QWidget *Parent = nullptr);
};

class TvkSZMUzletvezetesChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMUzletvezetesChapterBase(bool Bt, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    QList<TvkCheckText *> Options;
    // a) and c): the start (and end) and the relationship of every member.
    TSZMJogosultControls Minden;
    TSZMJogosultControls MindenHatározott;
    // e) (Bt).
    TSZMJogosultControls Egyetlen;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer2 = nullptr;

private:
    void Bind(bool On);
    bool FBt;
    IvkXMLHandlerComponent *FHandler = nullptr;
};

class TvkSZM_uzletvezetes_kepviselet_bt : public TvkSZMUzletvezetesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_uzletvezetes_kepviselet_bt)
public:
    explicit TvkSZM_uzletvezetes_kepviselet_bt(QWidget *Parent = nullptr);
};

class TvkSZM_uzletvezetes_kepviselet_kkt : public TvkSZMUzletvezetesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_uzletvezetes_kepviselet_kkt)
public:
    explicit TvkSZM_uzletvezetes_kepviselet_kkt(QWidget *Parent = nullptr);
};
