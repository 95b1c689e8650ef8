/*
 * Turns a message request into a modal QMessageBox and its answer back into one of the program's
 * own buttons. One table serves both directions, so a new button needs a row there to be shown and
 * recognised.
 */
#include "MessageBoxPresenter.h"

#include "platform/widgets/ModalRunner.h"

#include <QPushButton>
#include <QApplication>
#include <QMessageBox>

namespace vk {

namespace {

QMessageBox::Icon toIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The buttons carry their Hungarian words themselves, so a box reads the same
// whether or not Qt's translations are installed.
struct ButtonMap { MessageButton ours; QMessageBox::StandardButton theirs; const char16_t *text; };
constexpr ButtonMap kButtons[] = {
    {Yes, QMessageBox::Yes, u"&Igen"},
    {No, QMessageBox::No, u"&Nem"},
    {Ok, QMessageBox::Ok, u"OK"},
    {Cancel, QMessageBox::Cancel, u"Mégse"},
};

} // namespace

MessageButton MessageBoxPresenter::present(const MessageRequest &request)
{
    // The box starts without buttons, so it shows just those the loop below adds.
    QMessageBox box(toIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const auto &b : kButtons) {
        // The flags are tested bit by bit: Yes | No is 0xC, which matches 0x4 and 0x8 and skips Ok
        // and Cancel.
        if (request.buttons & b.ours)
            box.addButton(b.theirs)->setText(QString::fromUtf16(b.text));
    }
    for (const auto &b : kButtons) {
        if (request.defaultButton == b.ours)
            box.setDefaultButton(b.theirs);
    }
    const int answer = runModal(box);
    for (const auto &b : kButtons) {
        if (answer == b.theirs)
            return b.ours;
    }
    // An answer that matches no row counts as Cancel if that was offered, otherwise as NoButton,
    // so callers must be ready for NoButton.
    return request.buttons & Cancel ? Cancel : NoButton;
}

} // namespace vk
