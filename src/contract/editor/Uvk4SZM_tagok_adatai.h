/*
 * Declares two layers for the list chapters: rows that edit one member and chapters that hold such
 * rows in a container. The two base classes carry the behaviour, while the classes derived from
 * them just supply a table and a type of their own. Callers give a stripe its node through
 * SetNodeHandler before they call AssignControls; the Ec's block is bound by the first call alone.
 * The notification event may be set at any point, because the chapters keep it.
 */
#pragma once

// The member chapters: the members of a Kft, Kkt or Zrt, the founder of a
// one-member Kft or Zrt, the general and limited partners of a Bt, each one
// row taking a natural person or an organisation with its representative;
// the member of an Ec in a fixed block. Every change of the members is told
// to the signature block through TagChange.

#include "USZMChapterStripes.h"
#include "Uvk4RepeatStripe.h"

class QPushButton;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkRepeatStripeContainer;
class TvkSZM_Address_field;
class TvkSZM_nev_an_cim;
class TvkSZM_nev_cim;

class TRovat;

namespace Uvk4SZM {
class TCégAzonosító;
class TEcTagAdatai;
class TKépviselőAdatai;
class TTermészetesSzemély;
} // namespace Uvk4SZM

// Defined in the source file, as this header needs no more than a reference to it.
struct TSZMMemberRowTexts;

// The code the six member rows share.
class TvkSZMMemberRowBase : public TvkRepeatStripe
{
    Q_OBJECT
public:
    TvkSZMMemberRowBase(const TSZMMemberRowTexts &Texts, QWidget *Parent);
    // Takes the person and the organisation out of the entry; nothing is bound until
    // AssignControls.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Rewrites the heading and moves the info icon after it, for numbered rows.
    void UpdateSorszám() override;
    void DoEnter() override;
    // The organisation picker: name, registration number and seat.
    void Button1Click();
    // The three name edits tell Event of every change.
    void SetTagChange(const TNotifyEvent &Event);

    TvkLabel *lblHeading = nullptr;
    // Stays null when the text table has no info lines.
    TvkInfo *vkInfo1 = nullptr;
    // The natural person's name and address; vkSZM_nev_cim2 is the same widget for the
    // organisation's representative.
    TvkSZM_nev_cim *vkSZM_nev_cim1 = nullptr;
    QPushButton *Button1 = nullptr;
    TvkEdit *vkEditCégnév = nullptr;
    TvkEdit *vkEditCégjegyzékszám = nullptr;
    // The organisation's seat, not the address of either person.
    TvkSZM_Address_field *vkSZM_Address_field1 = nullptr;
    TvkSZM_nev_cim *vkSZM_nev_cim2 = nullptr;

protected:
    // A reference, not a copy: the table has to outlive the row, which the static tables in the
    // source file do.
    const TSZMMemberRowTexts &FTexts;
    // Both point into the model and are not deleted here. Either may be null, and then the edits
    // of that half stay unbound.
    Uvk4SZM::TTermészetesSzemély *FTermészetesSzemély = nullptr;
    Uvk4SZM::TCégAzonosító *FCégAzonosító = nullptr;

private:
    Uvk4SZM::TKépviselőAdatai *Képviselő() const;
};

class TvkSZMRS_tag_kft : public TvkSZMMemberRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tag_kft)
public:
    explicit TvkSZMRS_tag_kft(QWidget *Parent = nullptr);
};

class TvkSZMRS_tag_egysz_kft : public TvkSZMMemberRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tag_egysz_kft)
public:
    explicit TvkSZMRS_tag_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZMRS_tag_kkt : public TvkSZMMemberRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tag_kkt)
public:
    explicit TvkSZMRS_tag_kkt(QWidget *Parent = nullptr);
};

// Serves two chapters, the Zrt's and the one-member Zrt's, which hides the row's heading.
class TvkSZMRS_tag_zrt : public TvkSZMMemberRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tag_zrt)
public:
    explicit TvkSZMRS_tag_zrt(QWidget *Parent = nullptr);
};

class TvkSZMRS_tarsasag_beltagja_bt : public TvkSZMMemberRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tarsasag_beltagja_bt)
public:
    explicit TvkSZMRS_tarsasag_beltagja_bt(QWidget *Parent = nullptr);
};

class TvkSZMRS_tarsasag_kultagja_bt : public TvkSZMMemberRowBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tarsasag_kultagja_bt)
public:
    explicit TvkSZMRS_tarsasag_kultagja_bt(QWidget *Parent = nullptr);
};

// --- chapters with a list of members

struct TSZMMemberChapterDef;

// Combines a stripe with the interface through which the member notification is set and fired.
class TvkSZMMemberChapterBase : public TvkStripe, public IvkSZMMemberChapter
{
    Q_OBJECT
public:
    TvkSZMMemberChapterBase(const TSZMMemberChapterDef &Def, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void SetTagChange(const TNotifyEvent &Event) override;
    void FireTagChange() override;

    // Null until SetNodeHandler has accepted a list that belongs to this chapter.
    TRovat *Rovat() const { return FRovat; }
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;

private:
    void StripesChanged(vk::Object *Sender);
    // Has to run whenever rows may have been created, because a new row starts without the event.
    void CopyTagChange();

    // Refers to one of the static chapter tables, which must outlive the chapter.
    const TSZMMemberChapterDef &FDef;
    TRovat *FRovat = nullptr;
    // Kept here, and not just in the rows, so that rows added later can be given it too.
    TNotifyEvent FTagChange;
};

class TvkSZM_tagok_adatai_kft : public TvkSZMMemberChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_adatai_kft)
public:
    explicit TvkSZM_tagok_adatai_kft(QWidget *Parent = nullptr);
};

class TvkSZM_tagok_adatai_egysz_kft : public TvkSZMMemberChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_adatai_egysz_kft)
public:
    explicit TvkSZM_tagok_adatai_egysz_kft(QWidget *Parent = nullptr);
};

class TvkSZM_tarsasag_beltagja_bt : public TvkSZMMemberChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_beltagja_bt)
public:
    explicit TvkSZM_tarsasag_beltagja_bt(QWidget *Parent = nullptr);
};

class TvkSZM_tarsasag_kultagja_bt : public TvkSZMMemberChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_kultagja_bt)
public:
    explicit TvkSZM_tarsasag_kultagja_bt(QWidget *Parent = nullptr);
};

class TvkSZM_tagok_adatai_kkt : public TvkSZMMemberChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_adatai_kkt)
public:
    explicit TvkSZM_tagok_adatai_kkt(QWidget *Parent = nullptr);
};

class TvkSZM_tagok_adatai_zrt : public TvkSZMMemberChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_adatai_zrt)
public:
    explicit TvkSZM_tagok_adatai_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_tagok_adatai_egysz_zrt : public TvkSZMMemberChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tagok_adatai_egysz_zrt)
public:
    explicit TvkSZM_tagok_adatai_egysz_zrt(QWidget *Parent = nullptr);
};

// --- the Ec's one member

class TvkSZM_tag_adatai_ec : public TvkStripe, public IvkSZMMemberChapter
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tag_adatai_ec)
public:
    explicit TvkSZM_tag_adatai_ec(QWidget *Parent = nullptr);
    // Releases the elements bound in SetNodeHandler.
    ~TvkSZM_tag_adatai_ec() override;
    // Binds here, not in AssignControls.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void SetTagChange(const TNotifyEvent &Event) override;
    void FireTagChange() override;

    TvkSZM_nev_an_cim *vkSZM_nev_an_cim1 = nullptr;
    TvkLabel *vkLabel1 = nullptr;
    TvkEdit *vkEdit1 = nullptr;

private:
    // Can be called repeatedly; without a bound entry it returns at once.
    void Unbind();
    // Non-null while the edits are bound; it points into the model and is not deleted here.
    Uvk4SZM::TEcTagAdatai *FEcTagAdatai = nullptr;
    TNotifyEvent FTagChange;
};
