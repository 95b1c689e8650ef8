#include "EditorTestSupport.h"

#include "platform/widgets/FileDialogs.h"
#include "support/XmlTreeDifference.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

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

std::string SavedDifference(TvkVisualLODoc &Window, const QString &Expected, const QTemporaryDir &Dir)
{
    const QString Saved = Dir.filePath(QStringLiteral("saved.xml"));
    vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
    const bool Done = Window.SaveFileAs();
    vk::setSaveFileHook(nullptr);
    return Done ? vktest::FileTreeDifference(Expected, Saved) : "not saved";
}

} // namespace lotest
