#include "AltKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// Alt held without Ctrl: Ctrl+Alt is AltGr, which types its characters
// (on a Hungarian keyboard "@" with V, "\" with Q).
bool IsAltCombination(const QKeyEvent &Key)
{
    const Qt::KeyboardModifiers Held = Key.modifiers();
    return (Held & Qt::AltModifier) && !(Held & Qt::ControlModifier);
}

// The text of a key event cannot be set from outside; a derived class may name
// the member, and the pointer to it then reaches any key event.
struct TKeyText : QKeyEvent
{
    static constexpr QString QKeyEvent::*Text = &TKeyText::m_text;
};

class TAltTextFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // Every control meets the key without its text: line edits, memos, spin
        // and combo boxes, and our own controls that type in their key handler.
        if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() && !qobject_cast<QMenu *>(Watched)
            && !qobject_cast<QMenuBar *>(Watched)) {
            auto *Key = static_cast<QKeyEvent *>(Event);
            if (IsAltCombination(*Key) && !Key->text().isEmpty())
                (Key->*TKeyText::Text).clear();
        }
        return false;
    }
};

} // namespace

void KeepAltCombinationsFromTyping()
{
    static QPointer<TAltTextFilter> Installed;
    if (Installed || !qApp)
        return;
    Installed = new TAltTextFilter(qApp);
    qApp->installEventFilter(Installed);
}
