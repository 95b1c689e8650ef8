#pragma once

// Two pages built on the court-form page pattern over real rovat entries, and
// the part of the court-form window that lays a rovat's pages on the paper
// and continues and discontinues them.
//
// TExampleNamePage is shaped like the company-name page: bound by element
// name, adapted to the request kind on every binding, never pooled.
// TExampleRepresentativePage is shaped like the representatives page: a typed
// entry, pooled, adapted once per instance, and re-deciding its persons'
// requirements when its "Törölve:" box changes. Person blocks are not part of
// these pages; an edit bound to the person's tax identifier stands in for them.

#include "courtform/editor/USectionContinuation.h"
#include "courtform/editor/Uvk4PagePattern.h"
#include "courtform/model/Uvk4XMLGenerator.h"

#include "framework/widgets/Uvk4BSection.h"
#include "framework/widgets/Uvk4Paper.h"

#include <QPointer>
#include <QWidget>

class TvkCheckBox;
class TvkDate;
class TvkEdit;
class TvkLabel;
class TvkMemo;

namespace pagetest {

using namespace Uvk4XMLGenerator;

class TExampleNamePage : public TvkBSection
{
    VK_STRIPE_CLASS(TExampleNamePage)
public:
    explicit TExampleNamePage(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkLabel *lblTitle = nullptr;
    TvkMemo *vkMemoNév = nullptr;
    TvkLabel *lblKormányhatározat = nullptr;
    TvkEdit *vkEditKormányhatározat = nullptr;
    TChangeOnlyControls ChangeOnly;
    QPointer<TvkCheckBox> Folytatás;

private:
    TPageBindings FBindings;
};

class TExampleRepresentativePage : public TvkBSection
{
    VK_STRIPE_CLASS(TExampleRepresentativePage)
public:
    explicit TExampleRepresentativePage(QWidget *Parent = nullptr);
    bool Unassignable() const override { return true; }
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TAlrovat_13 *GetAlrovat13() const { return FAlrovat13.Get(); }

    TvkCheckBox *vkMeghatározóAláíró = nullptr;
    TvkEdit *vkEditMásikAláíró = nullptr;
    TvkEdit *vkEditAdóazonosító = nullptr;
    TvkDate *vkDateKezdete = nullptr;
    TvkDate *vkDateVége = nullptr;
    TChangeOnlyControls ChangeOnly;
    QPointer<TvkCheckBox> Folytatás;
    // How many times the page heard its "Törölve:" box.
    int DeletedMessages = 0;
    // Made so far, to tell reused frames from new ones.
    static int Made;

protected:
    bool event(QEvent *Event) override;

private:
    TComponentLink<TAlrovat_13> FAlrovat13;
    TPageBindings FBindings;
    bool FDocumentTypeAdjusted = false;
};

// The window's share of a rovat's pages: appends them, continues and
// discontinues them as the "Folytatás:" boxes ask.
using TPageSequence = TSectionContinuation;

} // namespace pagetest
