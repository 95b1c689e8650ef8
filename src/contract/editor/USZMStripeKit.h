#pragma once

// Small helpers the chapter stripes build their fixed text with: printable
// Times New Roman labels, information icons, auto-height memos, and binding
// an input control to a handler only when both exist.

#include "framework/model/Uvk4Intf.h"

#include <QString>
#include <QStringList>

class QWidget;
class TvkInfo;
class TvkLabel;
class TvkMemo;

namespace szmkit {

inline constexpr int CPixelSize = 16;

// A printable label; Width 0 sizes it to its text.
TvkLabel *Label(QWidget *Parent, const QString &Text, int Left, int Top, int Width = 0, bool Bold = false,
                bool Wrap = false);
// An information icon with its lines (trailing blanks kept).
TvkInfo *Info(QWidget *Parent, const QStringList &Lines, int Left, int Top);
// An auto-height memo of the chapter font.
TvkMemo *Memo(QWidget *Parent, int Left, int Top, int Width);
// Draws a text of a highlighted passage (an edit, a label after the passage)
// bold or not. A label stays as high as its text in that weight: it first
// takes the free room right of it on its line, then wraps at its width and
// grows, moving what stands below it, and gives the room back when the bold
// ends.
void ShowBold(QWidget *Control, bool Bold);
// Binds (or with a null control unbinds) when the handler exists.
void Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control);
QString S(const char16_t *Text);

} // namespace szmkit
