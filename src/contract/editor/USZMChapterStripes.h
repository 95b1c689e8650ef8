#pragma once

// What the contract-template window knows of its stripes: the chapter frame
// (title over the chapter stripe), the caption-only placeholder laid out for
// a stripe class not registered yet, and the small interfaces through which
// the window wires chapters to each other after the layout (the signer block
// of the last chapter follows the members; the activity chapter takes its
// chapter number and the activity-code print setting). A chapter stripe
// implements the interfaces that apply to it.

#include "framework/model/Uvk4Intf.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QString>

class TvkLabel;

namespace Uvk4SZM {
class TEcTagAdatai;
}

inline constexpr int CSZMChapterWidth = 666;
inline constexpr int CSZMChapterTitleHeight = 50;

// One chapter on the paper: the centred title and, below it, the chapter stripe.
class TvkSZM_Fejezet : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_Fejezet)
public:
    explicit TvkSZM_Fejezet(QWidget *Parent = nullptr);

    TvkLabel *vkLabel1 = nullptr;
    // The chapter stripe; null until one is set.
    TvkStripe *ChapterStripe() const { return FChapterStripe; }
    // Takes the stripe below the title and grows by its height.
    void SetChapterStripe(TvkStripe *Stripe);
    // A growth inside the chapter: the frame is as high as its title and its
    // chapter stripe, however many steps the growth arrived in.
    void IncreaseHeightBy(int IncreaseBy) override;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The frame takes the height of its title and its chapter stripe and the
    // paper re-stacks when that changed it.
    void ChapterResized();

    TvkStripe *FChapterStripe = nullptr;
};

// Stands for a stripe class that is not built yet: empty under a chapter
// title, showing its caption when it is the opening stripe.
class TvkSZMPlaceholderStripe : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMPlaceholderStripe)
public:
    explicit TvkSZMPlaceholderStripe(QWidget *Parent = nullptr);

    // The class name the stripe stands for.
    QString StandsFor() const { return FStandsFor; }
    void SetStandsFor(const QString &Value) { FStandsFor = Value; }
    // A caption line (the opening stripe's document title).
    void SetCaption(const QString &Caption);

private:
    QString FStandsFor;
    TvkLabel *FCaption = nullptr;
};

// The opening stripe shared by several company forms.
class IvkSZMOpeningStripe
{
public:
    virtual ~IvkSZMOpeningStripe() = default;
    virtual void SetMode(TvkSZMType Type) = 0;
};

// The activity-list chapter.
class IvkSZMActivityChapter
{
public:
    virtual ~IvkSZMActivityChapter() = default;
    virtual void SetFejezet(const QString &Fejezet) = 0;
    virtual void SetPrintTEAOR(bool PrintTEAOR) = 0;
};

// A members chapter: fires its member-change event when the members change.
class IvkSZMMemberChapter
{
public:
    virtual ~IvkSZMMemberChapter() = default;
    virtual void SetTagChange(const TNotifyEvent &Event) = 0;
    virtual void FireTagChange() = 0;
};

// The last chapter with the signatures of the members.
class IvkSZMClosingChapter
{
public:
    virtual ~IvkSZMClosingChapter() = default;
    // Binds the signer block to the company-form data.
    virtual void SetSignerNodeHandler(IvkXMLHandlerComponent *Handler) = 0;
    // The least number of signer rows (one-member forms: 1).
    virtual void SetMinimumSignerCount(int Count) = 0;
    // The one-member company's member (Ec).
    virtual void SetEcTagAdatai(Uvk4SZM::TEcTagAdatai *Handler) = 0;
    // What the members chapter calls when its members change.
    virtual TNotifyEvent SignerUpdateEvent() = 0;
};
