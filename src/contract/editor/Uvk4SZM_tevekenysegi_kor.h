#pragma once

// The activities of a contract template: the main activity and the further
// ones, each a TEÁOR code box and the activity's name. Typing a code fills the
// name; the code prints only when the setting asks for it (never in the Kft
// forms). While a court-form request is open beside the template, entering an
// activity offers a small toolbar that copies one of the request's activities.

#include "USZMChapterStripes.h"
#include "Uvk4RepeatStripe.h"
#include "Uvk4TEAORPicker.h"

#include <QPointer>

class TTEAORFiller;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkRepeatStripeContainer;
class TvkTEAOR;

namespace Uvk4SZM {
class TAlrovat_CégTevékenységiKöre;
class TCégTevékenységiKöre;
} // namespace Uvk4SZM

inline constexpr char16_t SBemásolás[] = u"Bemásolás...";

// One activity: its code box and its name memo.
class TvkSZM_Tevekenysegi_kor_panel : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_Tevekenysegi_kor_panel)
public:
    explicit TvkSZM_Tevekenysegi_kor_panel(QWidget *Parent = nullptr);
    ~TvkSZM_Tevekenysegi_kor_panel() override;

    // Binds the code box and the memo (null handlers unbind); Activities is this template's list.
    void BindActivity(IvkXMLHandlerComponent *Code, IvkXMLHandlerComponent *Name,
                      Uvk4SZM::TCégTevékenységiKöre *Activities);
    void DoEnter() override;
    void DoExit() override;
    // The copy command of the toolbar.
    void CopyFromRequest();
    TvkTEAORToolbar *TEAORToolbar() const { return FTEAORToolbar; }

    TvkTEAOR *vkTEAOR1 = nullptr;
    TvkMemo *vkMemo1 = nullptr;
    TTEAORFiller *TEAORFiller1 = nullptr;

protected:
    TvkSZM_Tevekenysegi_kor_panel(bool Numbered, QWidget *Parent);
    void resizeEvent(QResizeEvent *Event) override;
    // Where the memo starts.
    virtual int MemoLeft() const;
    void PlaceMemo();

private:
    void ReleaseToolbar();

    QPointer<TvkTEAORToolbar> FTEAORToolbar;
    Uvk4SZM::TCégTevékenységiKöre *SZMCégTevékenységiKöre = nullptr;
    IvkXMLHandlerComponent *FCode = nullptr;
    IvkXMLHandlerComponent *FName = nullptr;
};

class TvkSZM_Tevekenysegi_kor_panel_numbered : public TvkSZM_Tevekenysegi_kor_panel
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_Tevekenysegi_kor_panel_numbered)
public:
    explicit TvkSZM_Tevekenysegi_kor_panel_numbered(QWidget *Parent = nullptr);
    // Shows Text before the memo; an empty or blank text hides the label.
    void SetSorszám(const QString &Text);

    TvkLabel *cilblNumbering = nullptr;

protected:
    int MemoLeft() const override;
};

class TvkSZMRS_tevekenysegi_kor : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tevekenysegi_kor)
public:
    explicit TvkSZMRS_tevekenysegi_kor(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkSZM_Tevekenysegi_kor_panel *Panel = nullptr;

protected:
    TvkSZMRS_tevekenysegi_kor(TvkSZM_Tevekenysegi_kor_panel *APanel, QWidget *Parent);
    Uvk4SZM::TAlrovat_CégTevékenységiKöre *FEntry = nullptr;
};

class TvkSZMRS_tevekenysegi_kor_numbered : public TvkSZMRS_tevekenysegi_kor
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tevekenysegi_kor_numbered)
public:
    explicit TvkSZMRS_tevekenysegi_kor_numbered(QWidget *Parent = nullptr);
    // Letters the rows only while the list holds two or more.
    void UpdateSorszám() override;
};

struct TSZMTevekenysegTexts;

// The three chapter classes share this body.
class TvkSZMTevekenysegChapterBase : public TvkStripe, public IvkSZMActivityChapter
{
    Q_OBJECT
public:
    TvkSZMTevekenysegChapterBase(const TSZMTevekenysegTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    QString Fejezet() const { return FFejezet; }
    void SetFejezet(const QString &Value) override;
    void SetPrintTEAOR(bool Value) override;

    TvkLabel *lblPoint1 = nullptr;
    TvkLabel *lblPoint2 = nullptr;
    // The screen-only note (unnumbered forms).
    TvkLabel *lblNote = nullptr;
    TvkInfo *vkInfo1 = nullptr;
    TvkSZM_Tevekenysegi_kor_panel *vkFotevekenyseg = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;

private:
    void ApplyPrintTEAOR();

    const TSZMTevekenysegTexts &FTexts;
    Uvk4SZM::TCégTevékenységiKöre *FCégTevékenységiKöre = nullptr;
    QString FFejezet;
    bool FPrintTEAOR = false;
};

class TvkSZM_tevekenysegi_kor : public TvkSZMTevekenysegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tevekenysegi_kor)
public:
    explicit TvkSZM_tevekenysegi_kor(QWidget *Parent = nullptr);
};

class TvkSZM_tevekenysegi_kor_ec : public TvkSZMTevekenysegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tevekenysegi_kor_ec)
public:
    explicit TvkSZM_tevekenysegi_kor_ec(QWidget *Parent = nullptr);
};

class TvkSZM_tevekenysegi_kor_numbered : public TvkSZMTevekenysegChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tevekenysegi_kor_numbered)
public:
    explicit TvkSZM_tevekenysegi_kor_numbered(QWidget *Parent = nullptr);
};
