#pragma once

// Types into every field of a document window as the user does, every press
// and key given to the window: a text of its own into each text box, memo and
// number field on the paper (clicked, its text selected with Ctrl+A and typed
// over), and a street of its own into each address line through the line's
// editor (a click into the line, the street box typed over, Enter). Then tells
// which of the texts the window shows a saved copy of the document holds in no
// element: a field bound to nothing shows what was typed and loses it.

#include "AddressEditorDriver.h"

#include "platform/xml/Dom.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;

namespace vktest {

// The window the sweep types into.
struct TSweptWindow
{
    QWidget *Window = nullptr;
    QAbstractScrollArea *Paper = nullptr;
    std::function<void(QWidget *)> ScrollIntoView;
    // Whether W is an address line (its text box is typed into through the editor).
    std::function<bool(const QWidget *)> IsAddressLine;
    // The line W (one IsAddressLine names) as the editor driver drives it.
    std::function<TAddressLine(QWidget *Line)> LineOf;
};

class TTypingSweep
{
public:
    explicit TTypingSweep(TSweptWindow Window);

    // Every field and line on the paper, from the top; fields that come up
    // enabled or shown after another was typed into get their turn too.
    void Run();
    // The fields and lines typed into.
    int Fields() const { return static_cast<int>(FFields.size()); }
    int Lines() const { return static_cast<int>(FLines.size()); }
    // The steps that did not do what the user asked (an editor that did not
    // open, a street the line does not show).
    const QStringList &Faults() const { return FFaults; }
    // Every text a typed field or line shows now that Saved holds in no element.
    QStringList ShownButNotSaved(const vk::xml::Document &Saved) const;

private:
    struct TField
    {
        QPointer<QWidget> Field;
        QString Typed;
    };
    struct TLine
    {
        QPointer<QWidget> Line;
        std::function<QString()> Shown;
        QString Typed;
    };

    // The fields and lines shown and open to typing not yet typed into, top to bottom.
    QList<QWidget *> Untouched() const;
    bool Shown(const QWidget *W) const;
    QString NextText(const QWidget *Field);
    void TypeInto(QWidget *Field);
    void TypeIntoLine(QWidget *Line);
    QString Name(const QWidget *W) const;

    TSweptWindow FWindow;
    QList<TField> FFields;
    QList<TLine> FLines;
    QList<QPointer<QWidget>> FTouched;
    QStringList FFaults;
    int FCount = 0;
};

// The whole sweep of one window: every field and line typed into, the steps
// done as asked, a good many fields reached, and nothing shown that the copy
// Save writes through the window (nil when it failed) holds nowhere.
void CheckEveryTypedTextIsSaved(TSweptWindow Window, const std::function<vk::xml::DocumentPtr()> &Save);

} // namespace vktest
