#pragma once

// The share-capital chapter of the Zrt and of the one-member Zrt: the capital
// with its cash and non-cash parts, the auditor who valued the non-cash
// contributions, the shares, their production and issue value. The one-member
// form also lists the non-cash items and the shares given for each part.

#include "USZMTableStripe.h"

// The controls' ids in the tables (shared by both forms where they mean the same).
namespace szmalaptoke {
enum : int {
    idÖsszeg = 1,
    idSzövegesen,
    idKpÖsszeg,
    idKpSzövegesen,
    idKpSzázalék,
    idKpBefizetett,
    idKpBefizetettSzázalék,
    idKpTípus,
    idKpI,
    idKpII,
    idKpRészvények,
    idNpÖsszeg,
    idNpSzövegesen,
    idNpSzázalék,
    idNpBefizetett,
    idNpBefizetettSzázalék,
    idNpTípus,
    idNpI,
    idNpII,
    idNpTételek,
    idNpRészvények,
    idKönyvvizsgálóIgénybevétel,
    idKvA,
    idKvB,
    idKvSzemély,
    idKvCégnév,
    idKvCégjegyzékszám,
    idKvSzékhely,
    idRészvényekSzáma,
    idNévérték,
    idElőállítás,
    idElőállításA,
    idElőállításB,
    idKibocsátás,
    idKibocsátásA,
    idKibocsátásB,
    idKibocsátásÖsszeg,
    idKibocsátásSzövegesen,
    idKibocsátásAláhúzás,
    idHatáridő,
    // the non-cash item row
    idMegnevezés,
    idÉrték,
};
} // namespace szmalaptoke

// One non-cash item of the one-member Zrt: its name and value.
class TvkSZMRS_tarsasag_alaptokeje_egysz_zrt : public TvkSZMTableRow
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tarsasag_alaptokeje_egysz_zrt)
public:
    explicit TvkSZMRS_tarsasag_alaptokeje_egysz_zrt(QWidget *Parent = nullptr);
};

class TvkSZMAlaptokeChapterBase : public TvkSZMTableStripe
{
    Q_OBJECT
public:
    TvkSZMAlaptokeChapterBase(bool OneMember, QWidget *Parent);

protected:
    void AfterAssign() override;
    void ControlChanged(int Id) override;
    void OptionChanged(int Id, bool Checked) override;
    void ButtonClick(int Id) override;

private:
    void ShowIssueValueUnderline();
    bool FOneMember;
};

class TvkSZM_tarsasag_alaptokeje_zrt : public TvkSZMAlaptokeChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_alaptokeje_zrt)
public:
    explicit TvkSZM_tarsasag_alaptokeje_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_tarsasag_alaptokeje_egysz_zrt : public TvkSZMAlaptokeChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_alaptokeje_egysz_zrt)
public:
    explicit TvkSZM_tarsasag_alaptokeje_egysz_zrt(QWidget *Parent = nullptr);
};
