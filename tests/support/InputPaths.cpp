#include "InputPaths.h"

#include "EditSteps.h"
#include "WindowInput.h"

#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

namespace vktest {

vk::xml::Node BoundElement(TvkEdit *Edit)
{
    const TTextChangeNotificationList &Handlers = Edit->GetTextChangeNotificationList();
    for (int I = 0; I < Handlers.Count(); ++I)
        if (const vk::xml::Node Node = Handlers.Items(I)->GetXMLNode(); !Node.isNull() && Node.isElement())
            return Node;
    return {};
}

namespace {

void MiddleClick(TvkEdit *Edit)
{
    QWidget *Top = Edit->window();
    QTest::mouseClick(Top->windowHandle(), Qt::MiddleButton, Qt::NoModifier,
                      Edit->mapTo(Top, QPoint(Edit->width() / 2, Edit->height() / 2)));
    QApplication::processEvents();
}

} // namespace

QStringList CheckInputPaths(TvkEdit *Edit, const QString &Long, const std::function<QString()> &Written,
                            const QString &Name, const QString &Prefix)
{
    QStringList Faults;
    const int Limit = Edit->GetMaxLength();
    const QString Pasted = QStringLiteral("98") + QString(Long.size() + 2, u'7');
    const QString Want = Pasted.left(Limit);
    const auto Expect = [&](const QString &Step, const QString &Shown) {
        if (Edit->GetText() != Shown || Written() != Prefix + Shown)
            Faults << QStringLiteral("%1, %2: shows «%3», the document holds «%4», for «%5»")
                          .arg(Name, Step, Edit->GetText(), Written(), Shown);
    };
    const QPoint In(std::min(10, Edit->width() / 2), Edit->height() / 2);

    Edit->setFocus(Qt::OtherFocusReason);
    WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(Pasted);
    if (!ChooseFromContextMenu(Edit, In, QString::fromUtf16(SmiPaste)))
        Faults << Name + QStringLiteral(": its menu offers no «Beillesztés»");
    Expect(QStringLiteral("the menu's Beillesztés"), Want);
    if (!ChooseFromContextMenu(Edit, In, QString::fromUtf16(SmiUndo)))
        Faults << Name + QStringLiteral(": its menu offers no «Visszavonás» after the paste");
    Expect(QStringLiteral("the menu's Visszavonás"), Long);

    if (!QGuiApplication::clipboard()->supportsSelection())
        return Faults << QStringLiteral("no selection clipboard for a middle click");
    Edit->setFocus(Qt::OtherFocusReason);
    WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
    WindowKey(Edit, Qt::Key_Delete);
    QApplication::clipboard()->setText(Pasted, QClipboard::Selection);
    MiddleClick(Edit);
    Expect(QStringLiteral("a middle click"), Want);
    WindowKey(Edit, Qt::Key_Z, Qt::ControlModifier);
    WindowKey(Edit, Qt::Key_Z, Qt::ControlModifier);
    Expect(QStringLiteral("Ctrl+Z after the middle click"), Long);
    if (dynamic_cast<TvkNumEdit *>(Edit)) {
        WindowKey(Edit, Qt::Key_End);
        QApplication::clipboard()->setText(QStringLiteral("abc"), QClipboard::Selection);
        MiddleClick(Edit);
        Expect(QStringLiteral("letters by a middle click"), Long);
    }
    return Faults;
}

} // namespace vktest
