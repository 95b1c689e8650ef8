/*
 * Declares the two halves of the closing chapter and how they are joined. TvkSZMZaroChapterBase
 * holds the controls bound to the closing data and implements IvkSZMClosingChapter, through which
 * its user passes in the member data and obtains the event that refreshes the signatures.
 * TvkSZM_Alairo is the inner stripe with the signature rows. The signer handler or the Ec member
 * handler and the minimum count are to be set before the event fires, because these setters do not
 * rewrite the names themselves. The form classes just select a table of texts.
 */
#pragma once

// The last chapter of every contract template: publication, the fixed closing
// declarations, the place and date, one signature line per member (following
// the member chapter live) and the countersignature.

#include "USZMChapterStripes.h"
#include "Uvk4RepeatStripe.h"

#include <QStringList>

class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkRepeatStripeContainer;

namespace Uvk4SZM {
class TCégformátólFüggőAdatok;
class TEcTagAdatai;
class TZáróRendelkezések;
} // namespace Uvk4SZM

// The names that sign, and the number of lines, from the member lists under
// the company-form data (Lists: the element names, in order).
QStringList SZMSignerNames(const vk::xml::Node &CompanyForm, const QStringList &Lists, int MinimumCount);

// --- signature rows and stripes

class TvkSZMRS_egyeb_rendelkezesek_alairo : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_egyeb_rendelkezesek_alairo)
public:
    explicit TvkSZMRS_egyeb_rendelkezesek_alairo(QWidget *Parent = nullptr);
    TvkLabel *vkLabel1 = nullptr;
    TvkLabel *vkLabelLine = nullptr;
    // Rewritten by UpdateChildren; empty where a line has no name to show.
    TvkLabel *vkLabelName = nullptr;

protected:
    // Lets a derived row change the "Név:" label after the base constructor has made it.
    void SetCaption(const QString &Caption);
};

class TvkSZMRS_alairo_kft : public TvkSZMRS_egyeb_rendelkezesek_alairo
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_alairo_kft)
public:
    explicit TvkSZMRS_alairo_kft(QWidget *Parent = nullptr);
};

class TvkSZM_Alairo : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_Alairo)
public:
    explicit TvkSZM_Alairo(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    // Rebuilds the lines from the members; the member chapter's TagChange.
    void UpdateChildren(vk::Object *Sender);
    int MinimumCount() const { return FMinimumCount; }
    // Stores the value only; the number of lines changes at the next UpdateChildren.
    void SetMinimumCount(int Value) { FMinimumCount = Value; }
    QStringList Names() const;

    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;

protected:
    // For derived stripes with their own row class and lists; Row must create a TvkRepeatStripe
    // descendant.
    TvkSZM_Alairo(TvkStripeClass Row, const QStringList &Lists, QWidget *Parent);

private:
    QStringList FLists;
    // Unless another value is set, an update leaves at least two lines, blank if there are fewer
    // names.
    int FMinimumCount = 2;
    Uvk4SZM::TCégformátólFüggőAdatok *FCégformátólFüggőAdatok = nullptr;
};

// Reads KftTagokAdatai alone, where the public constructor of TvkSZM_Alairo searches five member
// lists.
class TvkSZM_alairo_kft : public TvkSZM_Alairo
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_alairo_kft)
public:
    explicit TvkSZM_alairo_kft(QWidget *Parent = nullptr);
};

// --- closing stripes

struct TSZMZaroTexts;

class TvkSZMZaroChapterBase : public TvkStripe, public IvkSZMClosingChapter
{
    Q_OBJECT
public:
    TvkSZMZaroChapterBase(const TSZMZaroTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    void SetSignerNodeHandler(IvkXMLHandlerComponent *Handler) override;
    void SetMinimumSignerCount(int Count) override;
    void SetEcTagAdatai(Uvk4SZM::TEcTagAdatai *Handler) override;
    TNotifyEvent SignerUpdateEvent() override;
    // The Ec: the member's name beside "Név:".
    void UpdateName(vk::Object *Sender);

    // Null in the Ec form, which has no publication choice.
    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    TvkEdit *vkEditKelt = nullptr;
    // The Kft forms have this memo and the others the edit below it; both bind to the same
    // Ellenjegyezte field.
    TvkMemo *vkMemoEllenjegyezte = nullptr;
    TvkEdit *vkEditEllenjegyezte = nullptr;
    // Null in the Kft forms.
    TvkEdit *vkEditKASZ = nullptr;
    TvkLabel *lblSignatureHeading = nullptr;
    // Null in the Ec form, where lblEcName shows the one signer instead.
    TvkSZM_Alairo *vkSZM_Alairo1 = nullptr;
    TvkLabel *lblEcName = nullptr;
    QList<TvkInfo *> Infos;

private:
    // Held by reference, so the table passed in must outlive the stripe; the form classes pass
    // namespace-scope constants.
    const TSZMZaroTexts &FTexts;
    Uvk4SZM::TZáróRendelkezések *FZáróRendelkezések = nullptr;
    // Not owned; UpdateName reads the member's name through it and does nothing while it is null.
    Uvk4SZM::TEcTagAdatai *FEcTagAdatai = nullptr;
};

class TvkSZM_egyeb_rendelkezesek_kft : public TvkSZMZaroChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_egyeb_rendelkezesek_kft)
public:
    explicit TvkSZM_egyeb_rendelkezesek_kft(QWidget *Parent = nullptr);
};

class TvkSZM_egyeb_rendelkezesek_egysz_kft : public TvkSZMZaroChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_egyeb_rendelkezesek_egysz_kft)
public:
    explicit TvkSZM_egyeb_rendelkezesek_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_zaro_rendelkezesek_bt : public TvkSZMZaroChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_zaro_rendelkezesek_bt)
public:
    explicit TvkSZM_zaro_rendelkezesek_bt(QWidget *Parent = nullptr);
};

class TvkSZM_zaro_rendelkezesek_kkt : public TvkSZMZaroChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_zaro_rendelkezesek_kkt)
public:
    explicit TvkSZM_zaro_rendelkezesek_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_zaro_rendelkezesek_zrt : public TvkSZMZaroChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_zaro_rendelkezesek_zrt)
public:
    explicit TvkSZM_zaro_rendelkezesek_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_zaro_rendelkezesek_egysz_zrt : public TvkSZMZaroChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_zaro_rendelkezesek_egysz_zrt)
public:
    explicit TvkSZM_zaro_rendelkezesek_egysz_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_egyeb_rendelkezesek_egysz_ec : public TvkSZMZaroChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_egyeb_rendelkezesek_egysz_ec)
public:
    explicit TvkSZM_egyeb_rendelkezesek_egysz_ec(QWidget *Parent = nullptr);
};
