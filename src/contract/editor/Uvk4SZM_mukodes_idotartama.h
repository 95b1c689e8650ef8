#pragma once

// The duration of operation: founded for an indefinite period or for a fixed
// one until a date. What the choice and the date do to each other differs by
// company form (one table of rules); the rules act only on changes made after
// binding, so opening a file never erases a value.

#include "framework/model/UDocumentInformation.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <cstdint>

class QFrame;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TRovat;

namespace Uvk4SZM {
class TAlrovat_MűködésBefejezése;
}

// What the choice and the date do to each other in one company form.
struct TSZMDurationRules
{
    bool IndefiniteClearsDate;
    bool DateTicksFixed;
    bool ClickTicksFixed;
    bool UnderlineFollowsFixed;
    // Which label turns bold with the date while the fixed choice carries the changed mark.
    enum : std::uint8_t { blSuffix, blHeading } BoldLabel;
};

// The rules of a company form (one table of all seven forms).
const TSZMDurationRules &SZMDurationRules(TvkSZMType Form);

struct TSZMDurationTexts;

class TvkSZMMukodesIdotartamaBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMMukodesIdotartamaBase(const TSZMDurationTexts &Texts, QWidget *Parent);
    ~TvkSZMMukodesIdotartamaBase() override;
    // Takes the section and its first entry; an empty section binds nothing.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    const TSZMDurationRules &Rules() const;

    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr; // indefinite
    TvkCheckText *vkCheckText2 = nullptr; // fixed
    TvkEdit *vkEdit1 = nullptr;           // the end date
    TvkLabel *lblHeading = nullptr;
    TvkLabel *lblSuffix = nullptr;
    // The line under the date while the fixed choice is ticked; null where the form has none.
    QFrame *shpUnderline = nullptr;
    QList<TvkInfo *> Infos;

    TRovat *MűködésBefejezése = nullptr;
    Uvk4SZM::TAlrovat_MűködésBefejezése *MűködésBefejezése0 = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Unbind();
    void CheckChanged(TvkCheckText *Sender);
    void DateChanged();
    void FixedVáltozott();
    void UpdateUnderline();

    const TSZMDurationTexts &FTexts;
    bool FAssigned = false;
};

class TvkSZM_mukodes_idotartama : public TvkSZMMukodesIdotartamaBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_mukodes_idotartama)
public:
    explicit TvkSZM_mukodes_idotartama(QWidget *Parent = nullptr);
};

class TvkSZM_mukodes_idotartama_ec : public TvkSZMMukodesIdotartamaBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_mukodes_idotartama_ec)
public:
    explicit TvkSZM_mukodes_idotartama_ec(QWidget *Parent = nullptr);
};

class TvkSZM_mukodes_idotartama_zrt : public TvkSZMMukodesIdotartamaBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_mukodes_idotartama_zrt)
public:
    explicit TvkSZM_mukodes_idotartama_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_mukodes_idotartama_kft : public TvkSZMMukodesIdotartamaBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_mukodes_idotartama_kft)
public:
    explicit TvkSZM_mukodes_idotartama_kft(QWidget *Parent = nullptr);
};

class TvkSZM_mukodes_idotartama_egysz_kft : public TvkSZMMukodesIdotartamaBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_mukodes_idotartama_egysz_kft)
public:
    explicit TvkSZM_mukodes_idotartama_egysz_kft(QWidget *Parent = nullptr);
};
