#pragma once

// What the founding-document frames share: the red two-pixel outline of a
// frame-level rule, the label and info icon of a row, the Times New Roman
// fonts of the chapter layouts, and binding a control to a child handler that
// may be missing.

#include "framework/model/Uvk4Intf.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;
class TCRBase;
class TShape;
class TvkInfo;
class TvkLabel;

namespace lokit {

inline constexpr int CFrameWidth = 666;
inline constexpr TColor CRed = 0x0000FF;

QFont TimesFont(int PointSize, bool Bold = false, bool Italic = false);
// A hidden red outline (clear face, pen 2) around Around, grown by 2 pixels.
TShape *RedFrame(QWidget *Parent, const QRect &Around);
// Shows or hides it; nothing for none.
void ShowFrame(TShape *Frame, bool Visible);
TvkLabel *Label(QWidget *Parent, const QString &Caption, int X, int Y, int Width = -1);
TvkInfo *Info(QWidget *Parent, const QStringList &Lines, int X, int Y);
// Sizes an option to its caption: as wide as the caption and the box need, at
// most MaxWidth (0: no limit), and as tall as the wrapped caption, at least
// MinHeight. Gives the height, so that the row can grow with it.
int FitChoice(TCRBase *Button, int MaxWidth = 0, int MinHeight = 21);
// Binds Control to Handler when both are there.
void Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control);
// Releases the control of Handler when it is there.
void Unbind(IvkXMLHandlerComponent *Handler);
// Reports Handler as changed so that its state display is current.
void Touch(IvkXMLHandlerComponent *Handler);

} // namespace lokit
