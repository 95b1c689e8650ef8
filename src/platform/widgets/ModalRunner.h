#pragma once

#include <functional>

class QDialog;

namespace vk {

// Runs the program's modal windows. Normally QDialog::exec(); a test installs a
// hook that works the dialog's controls and returns its result instead, so no
// nested event loop waits for a user.
using ModalHook = std::function<int(QDialog &)>;

int runModal(QDialog &dialog);
// Installs a hook; an empty one restores exec().
void setModalHook(ModalHook hook);
ModalHook modalHook();

} // namespace vk
