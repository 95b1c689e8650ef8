#pragma once

// Helpers of the bound-control tests: a shown, active window to put controls
// on, a document with named text elements, and simulated typing with one key
// event per character (so ő and ű arrive as the user types them).

#include "framework/model/Uvk4Document.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include <memory>

namespace controlstest {

QLocale Hungarian();

// A top-level window that is shown and active, so controls on it take the focus.
class TTestWindow : public QWidget
{
public:
    TTestWindow();
};

// <R> with one empty element per name, each with its handler (AutoChild order).
struct TTestDocument
{
    std::unique_ptr<TvkDocument> Document;
    std::vector<IvkXMLHandlerComponent *> Handlers;

    // Mandatory elements fail with Message when empty.
    TTestDocument(const QStringList &Names, bool Mandatory = false, const QString &Message = QString());
    IvkXMLHandlerComponent *operator[](int Index) const { return Handlers.at(static_cast<size_t>(Index)); }
    QString Text(int Index) const;
    // The node's state read anew, as the windows do after showing the document.
    TvkState Revalidate(int Index) const;
};

// One key press and release per character, to Target.
void TypeText(QWidget *Target, const QString &Text);
void PressKey(QWidget *Target, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, const QString &Text = {});

} // namespace controlstest
