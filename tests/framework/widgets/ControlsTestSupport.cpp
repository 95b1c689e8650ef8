/*
 * Builds the window and the bound XML document that control tests work on, and turns text into key
 * events. TTestDocument parses generated markup and keeps one handler per element; its Text and
 * Revalidate go through those handlers. TypeText sends each character through KeyOf and PressKey
 * straight to the target widget, so window shortcuts handled ahead of the widget are not
 * simulated.
 */
#include "ControlsTestSupport.h"

#include "WidgetTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace controlstest {

QLocale Hungarian()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

TTestWindow::TTestWindow()
{
    resize(700, 500);
    show();
    QApplication::setActiveWindow(this);
}

TTestDocument::TTestDocument(const QStringList &Names, bool Mandatory, const QString &Message)
{
    // Names enter the markup unescaped, so they must be valid element names: A and B give
    // <R><A/><B/></R>.
    QString Xml = QStringLiteral("<R>");
    for (const QString &Name : Names)
        Xml += u'<' + Name + QStringLiteral("/>");
    Xml += QStringLiteral("</R>");
    Document = widgettest::LoadDocument(Xml);
    TvkNodeHandler *Root = Document->GetDocumentElementHandler();
    int Position = 0;
    for (const QString &Name : Names)
        Handlers.push_back(Root->AutoChild(Name, Position, Mandatory, {}, {}, true, Message));
}

QString TTestDocument::Text(int Index) const
{
    return (*this)[Index]->GetXMLNode().peekText();
}

TvkState TTestDocument::Revalidate(int Index) const
{
    static_cast<TvkNodeHandler *>((*this)[Index])->InvalidateState();
    return (*this)[Index]->GetState();
}

namespace {

// Maps c to Key_A + 2, which is Key_C. Letters outside ASCII, such as ő, give Key_unknown and are
// carried only by the event's text.
int KeyOf(QChar Ch)
{
    const char16_t C = Ch.unicode();
    if (C >= u'0' && C <= u'9')
        return Qt::Key_0 + (C - u'0');
    if (C >= u'a' && C <= u'z')
        return Qt::Key_A + (C - u'a');
    if (C >= u'A' && C <= u'Z')
        return Qt::Key_A + (C - u'A');
    if (C == u' ')
        return Qt::Key_Space;
    if (C == u',')
        return Qt::Key_Comma;
    if (C == u'.')
        return Qt::Key_Period;
    if (C == u'-')
        return Qt::Key_Minus;
    return Qt::Key_unknown;
}

} // namespace

void PressKey(QWidget *Target, int Key, Qt::KeyboardModifiers Modifiers, const QString &Text)
{
    QKeyEvent Press(QEvent::KeyPress, Key, Modifiers, Text);
    QApplication::sendEvent(Target, &Press);
    QKeyEvent Release(QEvent::KeyRelease, Key, Modifiers, Text);
    QApplication::sendEvent(Target, &Release);
}

void TypeText(QWidget *Target, const QString &Text)
{
    for (const QChar Ch : Text) {
        const Qt::KeyboardModifiers Modifiers = Ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        PressKey(Target, KeyOf(Ch), Modifiers, QString(Ch));
    }
}

} // namespace controlstest
