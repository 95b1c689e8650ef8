#pragma once

// The members chapter: the lists of partners, members and shareholders (one
// row per member), the single founder of the one-member forms and the sole
// trader, and the executor's personal data. A member row also carries the
// member's part of other chapters (contribution, votes, own business share,
// profit share, management right), so it embeds those chapters' frames.

#include "Uvk4LORepeatStripe.h"

#include "founding/model/Uvk4LONamedSequence.h"
#include "founding/model/Uvk4LOXML.Tagsag.h"

#include "framework/model/Uvk4Intf.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Uvk4LOXML {
class TBTTag;
class TBTTagok;
class TECTag;
class TEKFTTag;
class TEVHITag;
class TEZRTTag;
class TKFTTag;
class TKFTTagok;
class TKKTTag;
class TKKTTagok;
class TVHISzemélyAdatok;
class TVHITag;
class TVHITagok;
class TZRTTag;
class TZRTTagok;
} // namespace Uvk4LOXML
class TvkEdit;
class TvkLOAddressInput;
class TvkLOCommonSzemely;
class TvkLOCommonTermeszetesSzemely;
class TvkLOFelosztasNyeresegVeszteseg;
class TvkLOFelosztasReszesedes;
class TvkLOGyulesSzavazat;
class TvkLORepeatStripeContainer;
class TvkLOUzletreszOnallo;
class TvkMemo;
class TvkNumEdit;
class TvkStatusThumbnail;

inline constexpr char16_t SLOTagNaming[] = u"A tag";
inline constexpr char16_t SLOReszvenyesNaming[] = u"A részvényes";
inline constexpr char16_t SLOTagNemPenzbeliNaming[] = u"A tag nem pénzbeli vagyoni hozzájárulásának";

// The bands of a member frame, top to bottom: a caption with the state icon
// of one element, an input control or an embedded frame bound to another,
// and an info icon. Binding runs in band order, releasing in reverse.
class TLOMemberBands
{
public:
    explicit TLOMemberBands(QWidget *Owner) : FOwner(Owner) {}

    // A caption line (state icon, caption, info icon) at the running bottom;
    // returns the band's index. Y moves below the caption line.
    int AddCaption(const QString &Caption, const QStringList &Info);
    // The band's input is an embedded frame placed below its caption.
    void SetFrame(int Band, TvkStripe *Frame);
    // The band's input is a control placed by the caller.
    void SetControl(int Band, IvkXMLInputControl *Control);
    // Leaves Pixels of space at the running bottom.
    void Skip(int Pixels) { FY += Pixels; }
    int Bottom() const { return FY; }

    // The element whose state the band's icon shows and the one its input is
    // bound to; an embedded frame gets its handler here.
    void SetHandlers(int Band, IvkXMLHandlerComponent *StateOf, IvkXMLHandlerComponent *BoundTo);
    void AssignControls();
    void UnassignControls();

    TvkStatusThumbnail *Icon(int Band) const { return FBands.at(Band).Icon; }
    TvkStripe *Frame(int Band) const { return FBands.at(Band).Frame; }

private:
    struct TBand
    {
        TvkStatusThumbnail *Icon = nullptr;
        TvkStripe *Frame = nullptr;
        IvkXMLInputControl *Control = nullptr;
        IvkXMLHandlerComponent *StateOf = nullptr;
        IvkXMLHandlerComponent *BoundTo = nullptr;
        bool Subscribed = false;
    };
    QWidget *FOwner;
    std::vector<TBand> FBands;
    int FY = 0;
};

// --- the executor's personal data ---

class TvkLOTagsagVHISzemelyAdatok : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTagsagVHISzemelyAdatok)
public:
    explicit TvkLOTagsagVHISzemelyAdatok(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    Uvk4LOXML::TVHISzemélyAdatok *GetVHISzemélyAdatok() const { return FVHISzemélyAdatok; }

    TvkLOCommonTermeszetesSzemely *vkLOCommonTermeszetesSzemely = nullptr;
    TvkMemo *vkmemSzolgalatiHely = nullptr;
    TvkLOAddressInput *vkLOAIHivatalCime = nullptr;
    TvkMemo *vkmemKiterjesztes = nullptr;

private:
    Uvk4LOXML::TVHISzemélyAdatok *FVHISzemélyAdatok = nullptr;
};

// --- member rows ---

// A Bt or Kkt partner: person, contribution, votes, profit share, management.
class TvkLORSTagsagPartner : public TvkLORepeatStripe
{
public:
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonSzemely *vkLOCommonSzemely = nullptr;
    TvkStripe *vkLOHozzajarulas = nullptr;
    TvkNumEdit *vkneSzavazatSzam = nullptr;
    TvkLOFelosztasNyeresegVeszteseg *vkLOFelosztasNyeresegVeszteseg = nullptr;
    TvkStripe *vkLOVezetesUgyvezetes = nullptr;

protected:
    TvkLORSTagsagPartner(QWidget *Parent, const QString &ManagementClass, const QString &ManagementHint);
    // Hands the embedded frames the member's children.
    void BindMember(IvkXMLHandlerComponent *SzemélyAdatok, IvkXMLHandlerComponent *TörzsBetét,
                    IvkXMLHandlerComponent *SzavazatSzám,
                    IvkXMLHandlerComponent *Részesedés, IvkXMLHandlerComponent *Ügyvezetés);
    // Forgets the typed handler of the derived row.
    virtual void ForgetMember() = 0;

    TLOMemberBands FBands{this};
    bool FMemberBound = false;
};

class TvkLORSTagsagBTTag : public TvkLORSTagsagPartner
{
    VK_STRIPE_CLASS(TvkLORSTagsagBTTag)
public:
    explicit TvkLORSTagsagBTTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    Uvk4LOXML::TBTTag *GetBTTag() const { return FBTTag; }

protected:
    void ForgetMember() override { FBTTag = nullptr; }

private:
    Uvk4LOXML::TBTTag *FBTTag = nullptr;
};

class TvkLORSTagsagKKTTag : public TvkLORSTagsagPartner
{
    VK_STRIPE_CLASS(TvkLORSTagsagKKTTag)
public:
    explicit TvkLORSTagsagKKTTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    Uvk4LOXML::TKKTTag *GetKKTTag() const { return FKKTTag; }

protected:
    void ForgetMember() override { FKKTTag = nullptr; }

private:
    Uvk4LOXML::TKKTTag *FKKTTag = nullptr;
};

// A Kft member: person, contribution, own share, profit share, votes.
class TvkLORSTagsagKFTTag : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSTagsagKFTTag)
public:
    explicit TvkLORSTagsagKFTTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    Uvk4LOXML::TKFTTag *GetKFTTag() const { return FKFTTag; }

    TvkLOCommonSzemely *vkLOCommonSzemely = nullptr;
    TvkStripe *vkLOHozzajarulas = nullptr;
    TvkLOUzletreszOnallo *vkLOUzletreszOnallo = nullptr;
    TvkLOFelosztasReszesedes *vkLOFelosztasReszesedes = nullptr;
    TvkLOGyulesSzavazat *vkLOGyulesSzavazat = nullptr;

private:
    TLOMemberBands FBands{this};
    Uvk4LOXML::TKFTTag *FKFTTag = nullptr;
};

// A member of an executor's office: the Kft member's bands in another order,
// with the executor's data for the person.
class TvkLORSTagsagVHITag : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSTagsagVHITag)
public:
    explicit TvkLORSTagsagVHITag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    Uvk4LOXML::TVHITag *GetVHITag() const { return FVHITag; }

    TvkLOTagsagVHISzemelyAdatok *vkLOTagsagVHISzemelyAdatok = nullptr;
    TvkStripe *vkLOHozzajarulas = nullptr;
    TvkLOGyulesSzavazat *vkLOGyulesSzavazat = nullptr;
    TvkLOUzletreszOnallo *vkLOUzletreszOnallo = nullptr;
    TvkLOFelosztasReszesedes *vkLOFelosztasReszesedes = nullptr;

private:
    TLOMemberBands FBands{this};
    Uvk4LOXML::TVHITag *FVHITag = nullptr;
};

// A Zrt shareholder: person, contribution, share.
class TvkLORSTagsagZrtTag : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSTagsagZrtTag)
public:
    explicit TvkLORSTagsagZrtTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    Uvk4LOXML::TZRTTag *GetZRTTag() const { return FZRTTag; }

    TvkLOCommonSzemely *vkLOCommonSzemely = nullptr;
    TvkStripe *vkLOHozzajarulas = nullptr;
    TvkLOFelosztasReszesedes *vkLOFelosztasReszesedes = nullptr;

private:
    TLOMemberBands FBands{this};
    Uvk4LOXML::TZRTTag *FZRTTag = nullptr;
};

// --- member lists ---

// A list frame: one repeat container over the member sequence.
class TvkLOTagsagListBase : public TvkStripe
{
public:
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCTagok = nullptr;

protected:
    TvkLOTagsagListBase(QWidget *Parent, TvkLORepeatStripe *FirstRow, const QString &Naming);
    // Gives the container the sequence and the list handler.
    void BindList(Uvk4LOXML::TLOSequence *Sequence, IvkXMLHandlerComponent *List);
};

// A list frame bound to its own list class; Sequence names the repeated member element.
template <class TList, auto Sequence>
class TvkLOTagsagTypedList : public TvkLOTagsagListBase
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override
    {
        TvkStripe::SetNodeHandler(Value);
        if (auto *List = Value ? dynamic_cast<TList *>(Value->GetComponent()) : nullptr) {
            FList = List;
            BindList((List->*Sequence).get(), List);
        }
    }
    void UnassignControls() override
    {
        TvkLOTagsagListBase::UnassignControls();
        FList = nullptr;
    }
    TList *GetList() const { return FList; }

protected:
    using TvkLOTagsagListBase::TvkLOTagsagListBase;

private:
    TList *FList = nullptr;
};

class TvkLOTagsagBTTagok : public TvkLOTagsagTypedList<Uvk4LOXML::TBTTagok, &Uvk4LOXML::TBTTagok::Tag>
{
    VK_STRIPE_CLASS(TvkLOTagsagBTTagok)
public:
    explicit TvkLOTagsagBTTagok(QWidget *Parent = nullptr);
};

class TvkLOTagsagKFTTagok : public TvkLOTagsagTypedList<Uvk4LOXML::TKFTTagok, &Uvk4LOXML::TKFTTagok::Tag>
{
    VK_STRIPE_CLASS(TvkLOTagsagKFTTagok)
public:
    explicit TvkLOTagsagKFTTagok(QWidget *Parent = nullptr);
};

class TvkLOTagsagZRTTagok : public TvkLOTagsagTypedList<Uvk4LOXML::TZRTTagok, &Uvk4LOXML::TZRTTagok::Részvényes>
{
    VK_STRIPE_CLASS(TvkLOTagsagZRTTagok)
public:
    explicit TvkLOTagsagZRTTagok(QWidget *Parent = nullptr);
};

class TvkLOTagsagKKTTagok : public TvkLOTagsagTypedList<Uvk4LOXML::TKKTTagok, &Uvk4LOXML::TKKTTagok::Tag>
{
    VK_STRIPE_CLASS(TvkLOTagsagKKTTagok)
public:
    explicit TvkLOTagsagKKTTagok(QWidget *Parent = nullptr);
};

class TvkLOTagsagVHITagok : public TvkLOTagsagTypedList<Uvk4LOXML::TVHITagok, &Uvk4LOXML::TVHITagok::Tag>
{
    VK_STRIPE_CLASS(TvkLOTagsagVHITagok)
public:
    explicit TvkLOTagsagVHITagok(QWidget *Parent = nullptr);
};

// --- single members ---

// The founder of a one-member Kft.
class TvkLOTagsagEKFTTag : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTagsagEKFTTag)
public:
    explicit TvkLOTagsagEKFTTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    Uvk4LOXML::TEKFTTag *GetEKFTTag() const { return FEKFTTag; }

    TvkLOCommonSzemely *vkLOCommonSzemely = nullptr;
    TvkStripe *vkLOHozzajarulas = nullptr;

private:
    TLOMemberBands FBands{this};
    Uvk4LOXML::TEKFTTag *FEKFTTag = nullptr;
};

// The shareholder of a one-member Zrt.
class TvkLOTagsagEZRTTag : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTagsagEZRTTag)
public:
    explicit TvkLOTagsagEZRTTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    Uvk4LOXML::TEZRTTag *GetEZRTTag() const { return FEZRTTag; }

    TvkLOCommonSzemely *vkLOCommonSzemely = nullptr;

private:
    TLOMemberBands FBands{this};
    Uvk4LOXML::TEZRTTag *FEZRTTag = nullptr;
};

// The sole trader: a natural person with mother's name and register number.
class TvkLOTagsagECTag : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOTagsagECTag)
public:
    explicit TvkLOTagsagECTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    Uvk4LOXML::TECTag *GetECTag() const { return FECTag; }

    TvkLOCommonTermeszetesSzemely *vkLOCommonTermeszetesSzemely = nullptr;
    TvkMemo *vkmemAnyjaNeve = nullptr;
    TvkEdit *vkedtNyilvantartasiSzam = nullptr;

private:
    TLOMemberBands FBands{this};
    Uvk4LOXML::TECTag *FECTag = nullptr;
};

// The founder of a one-member executor's office.
class TvkloTagsagEVHITag : public TvkStripe
{
    VK_STRIPE_CLASS(TvkloTagsagEVHITag)
public:
    explicit TvkloTagsagEVHITag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    Uvk4LOXML::TEVHITag *GetEVHITag() const { return FEVHITag; }

    TvkLOTagsagVHISzemelyAdatok *vkLOTagsagVHISzemelyAdatok = nullptr;
    TvkStripe *vkLOHozzajarulas = nullptr;

private:
    TLOMemberBands FBands{this};
    Uvk4LOXML::TEVHITag *FEVHITag = nullptr;
};
