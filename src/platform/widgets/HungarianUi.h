#pragma once

class QCoreApplication;

namespace vk {

// Makes Qt's own dialogs and buttons (file and print dialogs, message boxes)
// Hungarian and sets the Hungarian regional settings as the default, whatever
// the system's language. Returns false when Qt's Hungarian translations are
// not installed (the program then still runs, with Qt's own words in English).
bool installHungarianUi(QCoreApplication &app);

} // namespace vk
