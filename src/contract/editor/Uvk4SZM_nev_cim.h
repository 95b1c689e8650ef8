#pragma once

// The small person blocks many chapter stripes embed: a name with its picker
// button (TvkSZM_nev), a natural person's name and address (TvkSZM_nev_cim)
// and the same with the mother's birth name (TvkSZM_nev_an_cim). The
// embedding stripe binds the edits and gives the address field its node.

#include "framework/widgets/Uvk4Stripe.h"

class QPushButton;
class TvkEdit;
class TvkLabel;
class TvkSZM_Address_field;
class TvkSZMPersonPicker;

// A one-line name with the caption "Név:" on a label and on a button.
class TvkSZM_nev : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nev)
public:
    explicit TvkSZM_nev(QWidget *Parent = nullptr);
    void SetCaptions(const QString &Button, const QString &Label);
    // A simple picker over the template's members; the choice goes into the edit.
    void LaunchSimpleNameMemberPicker();

    QPushButton *Button1 = nullptr;
    TvkLabel *vkLabel1 = nullptr;
    TvkEdit *vkEdit1 = nullptr;
};

class TvkSZM_nev_cim : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nev_cim)
public:
    explicit TvkSZM_nev_cim(QWidget *Parent = nullptr);
    // The button's and the label's caption of the name, and the address's
    // label; a caption too long for the caption column widens it.
    void SetCaptions(const QString &Button, const QString &Label, const QString &AddressLabel);
    // The contract-template person picker; the choice fills the block.
    void LaunchPersonPicker();

    QPushButton *Button1 = nullptr;
    TvkLabel *vkLabel1 = nullptr;
    TvkEdit *vkEdit1 = nullptr;
    TvkLabel *vkLabel2 = nullptr;
    TvkSZM_Address_field *vkSZM_Address_field1 = nullptr;

protected:
    // The picked person's name and address go into the block.
    virtual void FillFromPicker(TvkSZMPersonPicker &Picker);
};

class TvkSZM_nev_an_cim : public TvkSZM_nev_cim
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_nev_an_cim)
public:
    explicit TvkSZM_nev_an_cim(QWidget *Parent = nullptr);

    TvkLabel *vkLabel3 = nullptr;
    TvkEdit *vkEdit2 = nullptr;

protected:
    void FillFromPicker(TvkSZMPersonPicker &Picker) override;
};
