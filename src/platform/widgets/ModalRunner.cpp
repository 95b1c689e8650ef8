/*
 * Keeps one process-wide hook that runModal() looks up on each call, so replacing it affects only
 * later dialogs.
 */
#include "ModalRunner.h"

#include <QDialog>

namespace vk {

namespace {
ModalHook g_hook;
}

int runModal(QDialog &dialog)
{
    if (g_hook)
        return g_hook(dialog);
    return dialog.exec();
}

void setModalHook(ModalHook hook)
{
    g_hook = std::move(hook);
}

ModalHook modalHook()
{
    return g_hook;
}

} // namespace vk
