#pragma once

#include <QString>

namespace vk {

enum class MessageIcon { Error, Warning, Information, Question };

enum MessageButton {
    NoButton = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
};

struct MessageRequest
{
    MessageIcon icon = MessageIcon::Information;
    QString caption;
    QString text;
    int buttons = Ok;                        // MessageButton flags
    MessageButton defaultButton = Ok;
};

// Shows message boxes. The application installs one over real dialogs; tests
// install one that answers from a script and fails on a prompt it did not expect.
class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;
    virtual MessageButton present(const MessageRequest &request) = 0;
};

// The current presenter. Until one is installed, prompts are refused: they raise
// an Exception naming the text (so a forgotten stub never blocks a headless run).
MessagePresenter *messagePresenter();
// Installs a presenter (not owned); null restores the refusing default.
void setMessagePresenter(MessagePresenter *presenter);

MessageButton showMessage(const MessageRequest &request);

} // namespace vk
