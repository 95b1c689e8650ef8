#include "platform/widgets/HungarianUi.h"

#include "platform/HungarianLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace vk {

bool installHungarianUi(QCoreApplication &app)
{
    QLocale::setDefault(hungarianLocale());
    // One translator for the application's lifetime; installing twice keeps
    // the first.
    static QPointer<QTranslator> translator;
    if (translator)
        return true;
    auto *loaded = new QTranslator(&app);
    // "qt_hu" is the catalogue that pulls in qtbase_hu and its siblings.
    if (!loaded->load(hungarianLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}

} // namespace vk
