#include "MessageBoxPresenter.h"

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

struct ButtonMap { MessageButton ours; QMessageBox::StandardButton theirs; };
constexpr ButtonMap kButtons[] = {
    {Ok, QMessageBox::Ok}, {Cancel, QMessageBox::Cancel}, {Yes, QMessageBox::Yes}, {No, QMessageBox::No},
};

} // namespace

MessageButton MessageBoxPresenter::present(const MessageRequest &request)
{
    QMessageBox box(toIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const auto &b : kButtons) {
        if (request.buttons & b.ours)
            box.addButton(b.theirs);
    }
    for (const auto &b : kButtons) {
        if (request.defaultButton == b.ours)
            box.setDefaultButton(b.theirs);
    }
    const int answer = box.exec();
    for (const auto &b : kButtons) {
        if (answer == b.theirs)
            return b.ours;
    }
    return request.buttons & Cancel ? Cancel : NoButton;
}

} // namespace vk
