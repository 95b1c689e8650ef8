#pragma once

// Small helpers that lay out the controls of the court-form pages from top
// to bottom. Geometry is ours; captions, kinds and order come from the forms.

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;
class TCRBase;
class TvkCheckBox;
class TvkInfo;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkEdit;
class TvkFirmRegNo;

namespace editorlayout {

inline constexpr int CLeft = 8;
inline constexpr int CWidth = 664;
inline constexpr int CGap = 6;

// A running top edge on a page.
struct TCursor
{
    QWidget *Page;
    int Y;
    // Room an information icon takes at the right end of the row to come: the
    // row's label or box caption wraps before it.
    int IconRoom = 0;

    TvkLabel *Label(const QString &Caption, int Height = 20, bool WordWrap = true);
    TvkLabel *Title(const QString &Caption);
    TvkCheckBox *Box(const QString &Caption, const QString &TxtChecked, const QString &TxtUnchecked = QString());
    TvkCheckBox *YesNo(const QString &Caption);
    TvkMemo *Memo();
    TvkFirmRegNo *FirmRegNo();
    // "Caption" then a number edit and "Ft" on one row.
    TvkNumEdit *Amount(const QString &Caption);
    TvkEdit *Edit(int MaxLength, int Width = CWidth);
    // An information icon at the right end of the row to come: the row's text
    // or input box stops before it.
    TvkInfo *Info(const QStringList &Lines);
    // Height of a label of that text at the page's width (less the icon's room).
    int TextHeight(const QString &Text) const;
    // The width of the row to come, left of an icon standing at its end.
    int RowWidth() const { return CWidth - IconRoom; }
    // Moves below a row of that height; an icon's room was the row's alone.
    void NextRow(int Height);
};

int BottomOf(const QWidget *Control);
// A memo of a court-form page: as high as its text needs, never lower than it
// was laid out; growing, it moves what stands below it down and grows its
// page (and gives that room back when its text gets shorter again). A page
// printed may go on to another sheet below such a memo while it is grown.
void GrowWithText(TvkMemo *Memo);
// The height a control needs for Text wrapped at Width in the control's own font.
int TextHeight(const QWidget *Control, const QString &Text, int Width);
// The height a check box or radio button of that width needs for its caption.
int CaptionHeight(const TCRBase *Box, int Width);

} // namespace editorlayout
