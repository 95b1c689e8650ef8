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

#include "support/LayoutChecks.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class TvkCheckBox;
class TvkDate;
class TvkEdit;
class TvkLabel;
class TvkMemo;
class TvkVisualFirmDoc;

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

// A new, empty request of Kind (FirmTypeID unused for a name reservation) in
// a shown window of 1200 x 900.
std::unique_ptr<TvkVisualFirmDoc> ShownNewRequest(TDocumentType Kind, TFirmTypeID FirmTypeID);

// The lines Memo's text lays out in at the memo's width.
int LaidOutLines(TvkMemo &Memo);

// The text boxes of a court-form page as its reader meets them: the
// framework's controls, and the information icons as pictures no text or
// input box may run under.
vktest::TextBoxReaders PageTextBoxReaders();

// Brings the pages of the window's paper whose class is named in Classes
// (every page when it is empty) into view one by one, from the first, and calls Visit with the page's index and
// shown frame (a pooled frame serves one page at a time).
void VisitPages(TvkVisualFirmDoc &Window, const QStringList &Classes,
                const std::function<void(int Index, TvkStripe &Page)> &Visit);

// The delivery agent's and minor's sheets Page shows.
QList<TvkStripe *> AgentSheetsOf(TvkStripe &Page);

// Where the paper does not follow its pages: a page that does not start where
// the one before it ends, a shown frame away from its page's place, a paper
// (the scroll range) that is not as tall as the pages with its padding.
QStringList PaperProblems(TvkPaper &Paper);

// Which controls of a page or dialog lie over which: the visible children of
// Root and of the blocks (stripes) and plain holders in it, lines and frames among them, taken
// pairwise where their rectangles share a pixel. A block and what lies in it
// never make a pair; a section's state icon, which floats over the controls
// as its page scrolls, is left out.
struct TOverlaps
{
    QSet<const QWidget *> Controls;
    QSet<QPair<const QWidget *, const QWidget *>> Pairs;
};
TOverlaps ControlOverlaps(QWidget *Root);
// The pairs in Now that Before did not have, between controls Before had
// already: a control that came to lie over a line, a frame or another
// control. One line each, naming both where they stand now.
QStringList NewOverlaps(const TOverlaps &Before, const TOverlaps &Now, const QWidget *Root);

} // namespace pagetest
