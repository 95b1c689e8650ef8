#pragma once

// The chapter of the company's supreme body: the members' meeting of a Kft,
// the meeting of the members of a Bt or Kkt and the general meeting of a Zrt.
// How often and where it is convened, how it decides, its quorum and the
// distribution of votes.

#include "USZMTableStripe.h"

namespace szmgyules {
enum : int {
    idGyakoriság = 1,
    idEgyszer,
    idHavi,
    idHónap,
    idHaviSzöveg,
    idHaviAláhúzás,
    idHelyszín,
    idSzékhely,
    idCímre,
    idCím,
    idCímreSzöveg,
    idCímreAláhúzás,
    idHatározatképesség,
    idTöbbMintFele,
    idSzázalékos,
    idHkSzázalék,
    idHkSzöveg,
    idHkAláhúzás,
    idHatározatMódja,
    idSzavazatMegosztása,
    idSzavazatok,
    idMegismételt,
    idÖsszehívja,
    idMeghívás,
    // the vote rows
    idFejléc,
    idNév,
    idSzavazatSzám,
    idArány,
    idArányJel,
};
} // namespace szmgyules

// One member's votes and share of the votes in the Kft.
class TvkSZMRS_tarsasag_taggyulese_kft : public TvkSZMTableRow
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tarsasag_taggyulese_kft)
public:
    explicit TvkSZMRS_tarsasag_taggyulese_kft(QWidget *Parent = nullptr);

protected:
    void ButtonClick(int Id) override;
};

// One partner's votes.
class TvkSZMRS_tagok_gyulese_bt : public TvkSZMTableRow
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_gyulese_bt)
public:
    explicit TvkSZMRS_tagok_gyulese_bt(QWidget *Parent = nullptr);

protected:
    void ButtonClick(int Id) override;
};

class TvkSZMRS_tagok_gyulese_kkt : public TvkSZMRS_tagok_gyulese_bt
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tagok_gyulese_kkt)
public:
    explicit TvkSZMRS_tagok_gyulese_kkt(QWidget *Parent = nullptr);
};

// The rules of frequency, place and quorum. The Zrt's place rule differs:
// an address does not tick the address option, it only unticks the seat.
class TvkSZMGyulesChapterBase : public TvkSZMTableStripe
{
    Q_OBJECT
public:
    TvkSZMGyulesChapterBase(std::span<const szmtab::TItem> Items, int NumberWidth, TAccept Accept, bool Zrt,
                            QWidget *Parent);

protected:
    void AfterAssign() override;
    void ControlChanged(int Id) override;
    void OptionChanged(int Id, bool Checked) override;

private:
    void ShowUnderlines();
    bool FZrt;
};

class TvkSZM_tarsasag_taggyulese_kft : public TvkSZMGyulesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_taggyulese_kft)
public:
    explicit TvkSZM_tarsasag_taggyulese_kft(QWidget *Parent = nullptr);
};

class TvkSZM_tagok_gyulese_bt : public TvkSZMGyulesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_gyulese_bt)
public:
    explicit TvkSZM_tagok_gyulese_bt(QWidget *Parent = nullptr);
};

class TvkSZM_tagok_gyulese_kkt : public TvkSZMGyulesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_gyulese_kkt)
public:
    explicit TvkSZM_tagok_gyulese_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_kozgyules_zrt : public TvkSZMGyulesChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_kozgyules_zrt)
public:
    explicit TvkSZM_kozgyules_zrt(QWidget *Parent = nullptr);
};
