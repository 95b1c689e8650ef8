/*
 * Declares a small frame for a member's votes and a family of meeting frames built on one base.
 * The base owns the shared bands, their mutual exclusion and the outline refresh; a derived frame
 * adds widgets and a second, more specific pointer to the same model component. Callers go through
 * SetNodeHandler, AssignControls and UnassignControls in that order, and each override also runs
 * the base version.
 */
#pragma once

// The meetings of the members or shareholders: decisions outside a meeting,
// how often it is convened, where it is held, the repeated meeting, the
// Zrt's invitation and the executor's office's value limit; and a member's
// votes.

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
// Forward declarations are enough here, as the header only holds pointers to the model and widget
// types.
class TSzavazat;
class TTagokGyűlése;
class TTaggyűlés;
class TVHITaggyűlés;
class TKözgyűlés;
} // namespace Uvk4LOXML
class TShape;
class TvkCheckBox;
class TvkLabel;
class TvkLOAddressInput;
class TvkLOCommonMoneyType;
class TvkNumEdit;
class TvkRadioButtonGroup;

class TvkLOGyulesSzavazat : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOGyulesSzavazat)
public:
    explicit TvkLOGyulesSzavazat(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkNumEdit *vkneSzavazatSzam = nullptr;
    TvkNumEdit *vkneSzavazatiArany = nullptr;

private:
    // Borrowed from the model: set by SetNodeHandler, null after UnassignControls or when the
    // component has another type.
    Uvk4LOXML::TSzavazat *FSzavazat = nullptr;
};

class TvkLOGyulesTagokGyulese : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOGyulesTagokGyulese)
public:
    explicit TvkLOGyulesTagokGyulese(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // Refreshes the outlines; the derived frames add theirs.
    virtual void UpdateHiba();

    // Event handlers that keep competing answers apart. They do nothing until AssignControls has
    // installed the refresh on the model.
    void cicbOsszehivasLegalabbEgyCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void cineOsszehivasGyakorisagEventeChange(vk::Object *Sender);
    void cicbHelyszinSzekhelyCheckedTrue(vk::Object *Sender, bool &AllowChange);

    // Set once while the frame is laid out. The widgets belong to the frame through Qt's parent
    // link and are not deleted by hand.
    TvkLabel *vklblDontes = nullptr;
    TvkLabel *vklblOsszehivas = nullptr;
    TvkLabel *vklblHelyszin = nullptr;
    TvkRadioButtonGroup *vkrgDontes = nullptr;
    TvkCheckBox *vkcbOsszehivasLegalabbEgy = nullptr;
    TvkNumEdit *vkneOsszehivasGyakorisagEvente = nullptr;
    TvkCheckBox *vkcbHelyszinSzekhely = nullptr;
    TvkLOAddressInput *vkloaiHelyszinCim = nullptr;
    // Hidden unless UpdateHiba finds the band unanswered or, where two answers compete, answered
    // twice.
    TShape *shpDontesHiba = nullptr;
    TShape *shpOsszehivasHiba = nullptr;
    TShape *shpHelyszinHiba = nullptr;

protected:
    // Captions of the three bands.
    TvkLOGyulesTagokGyulese(QWidget *Parent, const QString &Dontes, const QString &Osszehivas, const QString &Helyszin);
    // True while the refresh is installed on the handler.
    bool Hooked() const;
    // Whether outlines show at all.
    bool ShowsOutlines() const;
    // A caption, a radio group of (caption, value) options, the info icon and
    // a hidden outline, from Y on; Y moves below.
    TvkRadioButtonGroup *AddChoiceBand(int &Y, const QString &Caption,
                                       const QList<std::pair<QString, QString>> &Options, bool Stacked,
                                       const QString &Hint, TShape *&Frame,
                                       TvkLabel **CaptionLabel = nullptr);

    // Protected, but derived frames reach it through Hooked() and ShowsOutlines(), which include
    // the null test.
    Uvk4LOXML::TTagokGyűlése *FTagokGyűlése = nullptr;

private:
    void Build(const QString &Dontes, const QString &Osszehivas, const QString &Helyszin);
    // The callback installed on the model; it ignores its sender and refreshes all outlines
    // through the virtual UpdateHiba.
    void QueryState(IvkXMLHandlerComponent *Sender);
    void HelyszinMemoFilled();
    // True only while the check box handler clears the frequency, so that the resulting change
    // event does not clear the check box in return.
    bool FExcluding = false;
};

// Adds one stacked question, the date of the repeated meeting, with limits of fifteen days.
class TvkLOGyulesTaggyules : public TvkLOGyulesTagokGyulese
{
    VK_STRIPE_CLASS(TvkLOGyulesTaggyules)
public:
    explicit TvkLOGyulesTaggyules(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateHiba() override;

    TvkRadioButtonGroup *vkrgMegismetelt = nullptr;
    TShape *shpMegismeteltHiba = nullptr;

private:
    Uvk4LOXML::TTaggyűlés *FTaggyűlés = nullptr;
};

// Asks the same extra question as TvkLOGyulesTaggyules but binds it to another model type, and
// adds the value limit.
class TvkLOGyulesVHITaggyules : public TvkLOGyulesTagokGyulese
{
    VK_STRIPE_CLASS(TvkLOGyulesVHITaggyules)
public:
    explicit TvkLOGyulesVHITaggyules(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateHiba() override;

    TvkRadioButtonGroup *vkrgMegismetelt = nullptr;
    TShape *shpMegismeteltHiba = nullptr;
    // A nested frame with its own binding, so it is assigned and unassigned along with this one.
    TvkLOCommonMoneyType *vkLOMoneyTypeErtekhatar = nullptr;

private:
    Uvk4LOXML::TVHITaggyűlés *FVHITaggyűlés = nullptr;
};

// Adds the repeated meeting with limits of twenty-one days and the way the invitation is sent,
// each with its own outline.
class TvkLOGyulesKozGyules : public TvkLOGyulesTagokGyulese
{
    VK_STRIPE_CLASS(TvkLOGyulesKozGyules)
public:
    explicit TvkLOGyulesKozGyules(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateHiba() override;

    TvkRadioButtonGroup *vkrgMegismetelt = nullptr;
    TShape *shpMegismeteltHiba = nullptr;
    TvkRadioButtonGroup *vkrgMeghivo = nullptr;
    TShape *shpMeghivoHiba = nullptr;

private:
    // Same component as FTagokGyűlése, seen as its specific type; cleared first when unbinding.
    Uvk4LOXML::TKözgyűlés *FKözgyűlés = nullptr;
};
