#pragma once

// The company-form pages of form codes 01 to 23: the state enterprise,
// partnerships, associations, the limited liability company with its pledges
// and co-owners, the share companies with their shareholders, shares and
// bonds, the sole proprietorship, foreign enterprises and their branches,
// water-management associations, bailiff's and notary's offices and the
// European forms.

#include "courtform/editor/Uvk4AltPages2.h"

class TvkLabel;
class TvkRadioButton;

// The pledge pages: the pledgee labels follow the pledgee's kind.
class TvkPledgePage : public TvkRovatPage
{
public:
    TvkPledgePage(const QString &Title, bool SubPledge, QWidget *Parent);
    TvkLabel *lblZálogjogosult = nullptr;
    TvkLabel *lblNemTermZálogjogosult = nullptr;
    TvkRadioButtonGroup *rgZálogjogosult = nullptr;
    void UpdatePledgeeLabels();

protected:
    void AfterBinding(IvkXMLHandlerComponent *Entry, TDocumentType Kind) override;

private:
    void AddPledgeRows(bool SubPledge);
    bool FSubPledge;
    // The pledgor's block, and "Alrovatszám:" with its edit that it takes in.
    TvkStripe *FPledgor = nullptr;
    QList<QWidget *> FAlrovatszám;
};

class TvkCegf09_2 : public TvkPledgePage
{
    VK_STRIPE_CLASS(TvkCegf09_2)
public:
    explicit TvkCegf09_2(QWidget *Parent = nullptr);
};

class TvkCegf09_4 : public TvkPledgePage
{
    VK_STRIPE_CLASS(TvkCegf09_4)
public:
    explicit TvkCegf09_4(QWidget *Parent = nullptr);
};

// Members of an association or joint enterprise: the joining rows go in a registration.
class TvkJoiningMembersPage : public TvkRovatPage
{
public:
    using TvkRovatPage::TvkRovatPage;
    // The top from which the controls move up in a registration, and by how much.
    static constexpr int CJoiningTop = 85;
    static constexpr int CJoiningShift = 53;

protected:
    void AdaptRegistration() override;
};

#define VK_DECLARE_JOINING_PAGE(Cls)                                                                                  \
    class Cls : public TvkJoiningMembersPage                                                                          \
    {                                                                                                                 \
        VK_STRIPE_CLASS(Cls)                                                                                          \
    public:                                                                                                           \
        explicit Cls(QWidget *Parent = nullptr);                                                                      \
    };

VK_DECLARE_JOINING_PAGE(TvkCegf07_1)
VK_DECLARE_JOINING_PAGE(TvkCegf08_1)

class TvkCegf23_2 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkCegf23_2)
public:
    explicit TvkCegf23_2(QWidget *Parent = nullptr);
    TvkRadioButton *rbElnök = nullptr;

protected:
    void AdaptRegistration() override;
    void BeforeBinding(TDocumentType Kind) override;
};

VK_DECLARE_ROVAT_PAGE(TvkCegf01_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf01_2)
VK_DECLARE_ROVAT_PAGE(TvkCegf03_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf06_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf06_2)
VK_DECLARE_ROVAT_PAGE(TvkCegf09_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf09_3)
VK_DECLARE_ROVAT_PAGE(TvkCegf10z_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf10z_3)
VK_DECLARE_ROVAT_PAGE(TvkCegf10z_5)
VK_DECLARE_ROVAT_PAGE(TvkCegf10z_6)
VK_DECLARE_ROVAT_PAGE(TvkCegf10z_7)
VK_DECLARE_ROVAT_PAGE(TvkCegf10z_9)
VK_DECLARE_ROVAT_PAGE(TvkCegf10z_10)
VK_DECLARE_ROVAT_PAGE(TvkCegf10ny_4)
VK_DECLARE_ROVAT_PAGE(TvkCegf10ny_5)
VK_DECLARE_ROVAT_PAGE(TvkCegf10ny_6)
VK_DECLARE_ROVAT_PAGE(TvkCegf10ny_7)
VK_DECLARE_ROVAT_PAGE(TvkCegf10ny_8)
VK_DECLARE_ROVAT_PAGE(TvkCegf10ny_9)
VK_DECLARE_ROVAT_PAGE(TvkCegf10ny_10)
VK_DECLARE_ROVAT_PAGE(TvkCegf11_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf12_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf12_2)
VK_DECLARE_ROVAT_PAGE(TvkCegf12_3)
VK_DECLARE_ROVAT_PAGE(TvkCegf16_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf16_2)
VK_DECLARE_ROVAT_PAGE(TvkCegf17_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf17_2)
VK_DECLARE_ROVAT_PAGE(TvkCegf17_3)
VK_DECLARE_ROVAT_PAGE(TvkCegf18_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf18_2)
VK_DECLARE_ROVAT_PAGE(TvkCegf19_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf19_2)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_3)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_4)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_5)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_6)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_7)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_8)
VK_DECLARE_ROVAT_PAGE(TvkCegf20_10)
VK_DECLARE_ROVAT_PAGE(TvkCegf21_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf22_1)
VK_DECLARE_ROVAT_PAGE(TvkCegf22_2b)
VK_DECLARE_ROVAT_PAGE(TvkCegf22_2v)
VK_DECLARE_ROVAT_PAGE(TvkCegf23_1)
