#pragma once

// Lays out the fixed text and the inputs of a chapter in reading order: each
// piece goes on at the cursor and moves to the next line when the line is
// full; point numbers stand in their own column. The profit, additional
// payment and partnership-asset chapters are built with it.

#include <QString>

class IvkXMLHandlerComponent;
class QPushButton;
class QWidget;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class vkShape;

namespace szmflow {

// An alternative of a choice: its caption and the value it writes (null: the caption).
struct TOption
{
    const char16_t *Caption;
    const char16_t *Value = nullptr;
};

QString ValueOf(const TOption &Option);

class TFlow
{
public:
    // Lines run from Left to Right; Indent is where the text of a point starts.
    TFlow(QWidget *Parent, int Left, int Right, int Indent, int Top = 0);

    QWidget *Parent() const { return FParent; }
    int Y() const { return FY; }
    int X() const { return FX; }
    // The bottom of everything placed so far.
    int Bottom() const;

    // Ends the line; the next piece starts at the indent.
    void NewLine(int Gap = 2);
    // A new line with the point's number in the number column.
    TvkLabel *Point(const QString &Number);
    // Words at the cursor; a text too long for the rest of the line starts a
    // new line and wraps there.
    TvkLabel *Text(const QString &Text, bool Bold = false);
    // A paragraph of its own, wrapped over the full width from the indent.
    TvkLabel *Paragraph(const QString &Text);
    // A control of the given width at the cursor (its own height).
    void Put(QWidget *Control, int Width);
    TvkEdit *Edit(int Width, const QString &Hint = QString());
    TvkNumEdit *NumEdit(int Width, const QString &Hint = QString());
    TvkMemo *Memo(int Width);
    // A button over a caption label of the same text (a picker behind the caption).
    QPushButton *CaptionButton(const QString &Caption, TvkLabel **Label = nullptr);
    // An alternative: inline and sized to its caption, or on its own lines from the cursor to the right edge.
    TvkCheckText *Option(TvkCheckTextGroup *Group, const TOption &Option, bool Numbered, bool Inline = false);
    // A hidden printable line under a piece of text.
    vkShape *Underline(QWidget *Below);
    // Places a widget made elsewhere on its own line (a row container).
    void Block(QWidget *Widget, int Left, int Width);

private:
    void Fit(int Width);
    void Take(QWidget *W, int Width, int Height);

    QWidget *FParent;
    int FLeft, FRight, FIndent;
    int FX, FY;
    int FLineHeight = 0;
    int FBottom = 0;
};

// The simple name picker over the template's members (both kinds); the chosen
// name replaces the memo's text. Entry: any handler of the document.
void PickMemberName(QWidget *Row, IvkXMLHandlerComponent *Entry, TvkMemo *Memo);

} // namespace szmflow
