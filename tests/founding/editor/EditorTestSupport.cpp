#include "EditorTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

namespace lotest {

void TypeInto(QWidget *Control, const QString &Text)
{
    for (const QChar Ch : Text) {
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Control, &Press);
        QKeyEvent Release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Control, &Release);
    }
}

} // namespace lotest
