#pragma once

// Checks of a filled contract template's chapters as their reader meets them,
// on screen (each chapter brought into view) and on the printed sheets (read
// by their pixels), and the filled fixtures they run on.

#include "ContractEditorTestSupport.h"

#include "support/EditSteps.h"
#include "support/LayoutChecks.h"

#include <functional>
#include <memory>

class TvkCheckText;

namespace szmtest {

inline constexpr TvkSZMType CFilledForms[] = {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt};

// The filled template of Type with every address made long, written into Dir.
QString LongAddressesFile(TvkSZMType Type, const QTemporaryDir &Dir);
// The same with the small numbers (a month, a day, a count, a share) as a
// lawyer writes them where the fixture has a placeholder in their place.
QString RealisticValuesFile(TvkSZMType Type, const QTemporaryDir &Dir);

// A window with the template at Path opened (its notice answered) and shown; null when it did not open.
std::unique_ptr<TvkVisualSZMDoc> OpenShown(const QString &Path);

// Chapter I as the user comes to it: chosen in the list, scrolled to the top of the view.
void BringIntoView(TvkVisualSZMDoc &Window, int I);
// Each chapter the window shows, in order, brought into view and handed to Check.
void ForEachChapterInView(TvkVisualSZMDoc &Window, const std::function<void(const TvkVisualSZMDoc::TChapterItem &)> &Check);

// The frame of the chapter whose stripe Item shows: its title and the stripe
// (the opening stripe stands on the paper without one).
QWidget *ChapterFrameOf(const TvkVisualSZMDoc::TChapterItem &Item);

// Where a chapter's controls stand, as the reader sees them in view.
struct TChapterPlaces
{
    QString Caption;
    // Where the chapter stands in the window when brought into view, and its size.
    QPoint Place;
    QSize Size;
    QList<vktest::TPlace> Places;
};
// Chapter I brought into view, and where it and its controls stand.
TChapterPlaces ChapterPlacesOf(TvkVisualSZMDoc &Window, int I);
// Every chapter of the window, each brought into view in turn.
QList<TChapterPlaces> AllChapterPlaces(TvkVisualSZMDoc &Window);
// Where Now differs from Fresh, control by control, each line naming the chapter.
QStringList ChapterPlaceDifferences(const TChapterPlaces &Now, const TChapterPlaces &Fresh);

// A choice shown in a chapter.
struct TChoice
{
    QString Chapter;
    TvkStripe *Stripe = nullptr;
    TvkCheckText *Control = nullptr;
};

// The choices a chapter shows (when it is in view) and prints.
QList<TChoice> ChoicesOf(const TvkVisualSZMDoc::TChapterItem &Item);
// A choice named as the reader knows it: its chapter, number and the start of its text.
QString DescribeChoice(const TChoice &Choice);

// Half a line below the end of Choice's text, beside its start (Window's coordinates).
QPoint BelowTheText(const TvkCheckText &Choice, QWidget *Window);

// The layout checks' readers for the framework's controls and for the check
// texts: a check text shows its number on one line and its caption wrapped in
// the rest of its width.
vktest::TextBoxReaders ChapterTextBoxReaders();

// A chapter in view whose values do not show whole in their boxes, or whose
// texts (check texts among them) cover each other or reach past an edge.
QStringList ChapterLayoutProblems(const TvkVisualSZMDoc::TChapterItem &Item);
// The choices of a chapter in view that are not as high as their text wrapped
// at the width they show it in and in the weight they show it (a line more at
// most), and its bold texts (a highlighted choice's tail) that need more room
// than they have.
QStringList ChoiceHeightProblems(const TvkVisualSZMDoc::TChapterItem &Item);

// The window printed to a PDF in Dir and read by its pixels: words the paper
// cuts or leaves without ink, ink beyond the page's printable width, words
// printed over each other, choices not found on the paper, and choices followed
// by more than a line of blank paper.
QStringList PrintedChapterProblems(TvkVisualSZMDoc &Window, const QTemporaryDir &Dir, TvkSZMType Type);

} // namespace szmtest
